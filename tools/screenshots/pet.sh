#!/bin/sh
# Screenshots of the pet game at 1280x720, written as pet-*.png into the current folder:
#   tools/screenshots/pet.sh /path/to/build/fenwold
# Each shot starts from a store set up for it (a fixed seed keeps the foods and the pet's walk the same).
set -e
exe=${1:-build/fenwold}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
store() { # FILE KEY KIND VALUE ...
  f=$1; shift
  while [ $# -ge 3 ]; do "$exe" store set "$1" "$2" "$3" --store "$f" >/dev/null; shift 3; done
}
run() { # STORE SCENE SCRIPT-TEXT [MORE-OPTIONS...]
  printf '%b' "$3" > "$tmp/script.txt"
  db=$1 scene=$2; shift 3
  xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --store "$db" --scene "$scene" --seed 5 --script "$tmp/script.txt" "$@" \
    2>&1 | grep -v "no sound device\|Platform not supported" || true
}
here=$(pwd)

store "$tmp/a.db" TotalDNA int 300 NowAlien int 2 FirstPlay int 1 NowDNA int 100
run "$tmp/a.db" Mutaria_Home "frames 10\nwait 2\nclick Feed\nclick Feed\nclick Feed\nclick Feed\nclick Feed\nclick Feed\nwait 0.6\nscreenshot $here/pet-home-feeding.png\nwait 8\nscreenshot $here/pet-home.png\nclick ShowDiary\nwait 0.6\nscreenshot $here/pet-diary-reached.png\nclick DiaryNextPage\nwait 0.3\nscreenshot $here/pet-diary-unreached.png\nquit\n"

store "$tmp/b.db" TotalDNA int 100 NowAlien int 5 FirstPlay int 1 NowDNA int 714
run "$tmp/b.db" Mutaria_Home "frames 10\nclick Feed\nwait 5\nscreenshot $here/pet-evolution-dark.png\nwait 4\nscreenshot $here/pet-evolution-bright.png\nwait 5\nscreenshot $here/pet-story.png\nquit\n"

store "$tmp/c.db" MyDate text "2020/01/01 00:00:00"
run "$tmp/c.db" Mutaria_Food "frames 10\nwait 2\nscreenshot $here/pet-farm-level0.png\nquit\n"

store "$tmp/d.db" TotalDNA int 400 NowAlien int 8 NowFarnLevel int 4 MyDate text "2020/01/01 00:00:00"
run "$tmp/d.db" Mutaria_Food "frames 10\nwait 2\nscreenshot $here/pet-farm-level4.png\nclick Upgrade\nwait 0.4\nscreenshot $here/pet-farm-upgrade.png\nwait 2\nscreenshot $here/pet-farm-level5.png\nquit\n"

printf 'ads.interstitial = house\n' > "$tmp/house.conf"
store "$tmp/e.db" FirstPlay int 1
run "$tmp/e.db" Mutaria_Home "frames 5\nclick Hunt\nwait 1\nclick Home\nwait 1\nclick Hunt\nwait 1\nclick Home\nwait 1\nclick Hunt\nwait 1.5\nscreenshot $here/pet-house-advert.png\nquit\n" \
  --settings "$tmp/house.conf"
