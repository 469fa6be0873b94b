#!/usr/bin/env python3
# Writes tools/pet_to_form3.txt: plays the pet game step by step with --seed 7, reading the dump after each
# farm round to tap exactly the foods that are there, so the script taps only what exists. Run it again after
# a change that alters the random draws:  python3 tools/make_pet_to_form3.py build/fenwold
import subprocess, json, os
import sys
EXE=sys.argv[1] if len(sys.argv) > 1 else 'build/fenwold'
OUT=os.path.join(os.path.dirname(os.path.abspath(__file__)), 'pet_to_form3.txt')
head=["# The pet game from a new store to form 3, through its buttons and taps only. Foods are born at random, so",
"# the taps below fit the run with --seed 7 (tests/app/pet_game_test.cpp plays it; tools/make_pet_to_form3.py",
"# writes this file):",
"#   build/fenwold --headless --store /tmp/pet.db --seed 7 --scene Mutaria_Home --script tools/pet_to_form3.txt",
"frames 10",
"click CloseDescriptionEvol"]
L=list(head)
def run(lines):
    open('/tmp/pet_gen.txt','w').write("\n".join(lines+["dump","quit"])+"\n")
    if os.path.exists('/tmp/pet_gen.db'): os.remove('/tmp/pet_gen.db')
    r=subprocess.run([EXE,'--headless','--store','/tmp/pet_gen.db','--seed','7','--scene','Mutaria_Home','--script','/tmp/pet_gen.txt'],capture_output=True,text=True)
    ds=[json.loads(l) for l in r.stdout.splitlines() if l.startswith('{')]
    if r.returncode!=0: print(r.stderr); raise SystemExit(1)
    return ds[-1]
def evolve_cost(form): return 20*(form+1)**2
form=0
prices=[25,60,105]
while form<3:
    # farm trip
    d=run(L)
    home=d['pet']['homeCount']
    L+=["click Hunt","wait 2.5"]
    need=evolve_cost(form)-int(d['pet']['nowDNA'])  # DNA to feed (cost per feed = form+1 -> total = remaining)
    if home%3==0:
        L+=["click MoreDNA"]
    while True:
        d=run(L)
        p=d['pet']; level=p['farmLevel']
        n,s=p['countFood'],p['countSpecialFood']
        L+=["tap NormalFood"]*n+["tap SpecialFood"]*s
        d=run(L); p=d['pet']
        total=p['totalDNA']
        if level<form and total>=prices[level]:
            L+=["click Upgrade","wait 0.5"]
            d=run(L); p=d['pet']; total=p['totalDNA']; level=p['farmLevel']
        if total>=need and level>=form: break
        L+=["wait 100"]
    L+=["click Home","wait 2"]
    d=run(L)
    p=d['pet']
    feeds=min(p['totalDNA']//(form+1), (evolve_cost(form)-int(p['nowDNA']))//(form+1))
    for i in range(feeds):
        L.append("click Feed")
        if i%8==7: L.append("wait 8")
    L+=["wait 30"]
    d=run(L); p=d['pet']
    if p['nowMonster']>form:
        L+=["wait 12","click CloseDescriptionEvol"]
        form=p['nowMonster']
        print('reached',form, 'lines', len(L))
    else:
        print('form',form,'nowDNA',p['nowDNA'],'morsels',p['morsels'])
L+=["dump","quit"]
open(OUT,'w').write("\n".join(L)+"\n")
