#!/usr/bin/env python3
"""Builds the one summary table of a `make bench` run from the JSON files its benchmarks wrote
(--benchmark_out): each figure, its goal and whether it holds. Every figure comes from that run's files;
a benchmark that did not run or failed shows as "not measured"."""
import json
import os
import sys


def load(folder):
    runs = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        try:
            with open(os.path.join(folder, name)) as f:
                data = json.load(f)
        except (OSError, ValueError):
            continue
        for b in data.get("benchmarks", []):
            if b.get("error_occurred"):
                continue
            key = b.get("run_name", b["name"]).split("/")[0]
            if b.get("run_type") == "aggregate":
                if b.get("aggregate_name") == "median":
                    runs.setdefault(key, {})["median_real_time"] = b["real_time"]
                continue
            entry = runs.setdefault(key, {})
            entry.update({k: v for k, v in b.items() if isinstance(v, (int, float))})
    return runs


def main():
    runs = load(sys.argv[1])

    def get(bench, counter):
        return runs.get(bench, {}).get(counter)

    rows = []

    def row(figure, value, unit, goal_text, holds):
        if value is None:
            rows.append((figure, "not measured", goal_text, "?"))
            return
        text = f"{value:.2f}{unit}" if isinstance(value, float) else f"{value}{unit}"
        verdict = "-" if holds is None else ("yes" if holds(value) else "NO")
        rows.append((figure, text, goal_text, verdict))

    def detail(figure, text, *values):
        """A reported line of several figures at once, shown only when all of them were measured."""
        if None not in values:
            rows.append((figure, text.format(*values), "reported", "-"))

    def frames(bench, label, name):
        ratio, p99, mean, empty = (get(bench, k) for k in ("ratio", f"{label}_p99_ms", f"{label}_ms", "empty_ms"))
        row(f"{name} frame / empty frame", ratio, "x", "reported", None)
        detail(f"  {name} mean, p99 / empty (ms)", "{:.1f}, {:.1f} / {:.1f}", mean, p99, empty)

    frames("BM_BattleFrames", "battle", "battle")
    frames("BM_HomeFrames", "home", "Home")
    frames("BM_SceneFrames", "showcase", "showcase")
    row("first Home frame / empty window", get("BM_StartUp", "home_ratio"), "x", "<= 2", lambda v: v <= 2.0)
    detail("  first Home frame / empty window (ms)", "{:.1f} / {:.1f}", get("BM_StartUp", "home_first_frame_ms"),
           get("BM_StartUp", "empty_window_ms"))
    row("  whole runs, teardown included", get("BM_StartUp", "home_whole_ratio"), "x", "reported", None)
    row("headless start / empty window", get("BM_StartUp", "headless_ratio"), "x", "<= 1", lambda v: v <= 1.0)
    row("Home -> battle, longest frame (first)", get("BM_SceneChanges", "to_battle_first_longest_ms"), " ms",
        "<= 100 ms", lambda v: v <= 100.0)
    row("Home -> battle, longest frame (later)", get("BM_SceneChanges", "to_battle_longest_ms"), " ms",
        "<= 100 ms", lambda v: v <= 100.0)
    row("battle -> Home, longest frame", get("BM_SceneChanges", "to_home_longest_ms"), " ms", "<= 100 ms",
        lambda v: v <= 100.0)
    row("headless frame's own / Bullet + Detour", get("BM_MissionPlaysHeadless", "own_ratio"), "x", "<= 0.5",
        lambda v: v <= 0.5)
    detail("  own s (Bullet rays in it) / Bullet, Detour s", "{:.3f} ({:.3f}) / {:.3f}, {:.3f}",
           *(get("BM_MissionPlaysHeadless", k) for k in ("own_s", "own_bullet_rays_s", "bullet_s", "detour_s")))
    row("  headless game s per wall s", get("BM_MissionPlaysHeadless", "game_s_per_wall_s"), "", "reported", None)
    row("200 / 11 opponents, one step", get("BM_BattleStep", "ratio"), "x", "<= 25", lambda v: v <= 25.0)
    store, raw = get("StoreSetFloat", "median_real_time"), get("RawSqliteSetFloat", "median_real_time")
    row("store write / raw SQLite (medians)", store / raw if store and raw else None, "x", "<= 1.25",
        lambda v: v <= 1.25)
    row("ray / raw Bullet", get("BM_RayRatio", "ratio"), "x", "<= 1.2", lambda v: v <= 1.2)
    row("windowed battle, peak resident", get("BM_MemoryByScene", "battle_peak_mb"), " MB", "<= 150 MB",
        lambda v: v <= 150.0)
    row("  of it held for the GL driver", get("BM_MemoryByScene", "battle_gl_mb"), " MB", "reported", None)
    row("  heap in use", get("BM_MemoryByScene", "battle_heap_mb"), " MB", "reported", None)
    row("empty GL window, peak resident", get("BM_MemoryByScene", "empty_window_peak_mb"), " MB", "reported", None)
    row("Home, peak resident", get("BM_MemoryByScene", "home_peak_mb"), " MB", "reported", None)
    row("  of it held for the GL driver", get("BM_MemoryByScene", "home_gl_mb"), " MB", "reported", None)
    row("  heap in use", get("BM_MemoryByScene", "home_heap_mb"), " MB", "reported", None)
    row("headless battle, peak resident", get("BM_MemoryByScene", "headless_battle_peak_mb"), " MB", "<= 40 MB",
        lambda v: v <= 40.0)
    row("  heap in use", get("BM_MemoryByScene", "headless_battle_heap_mb"), " MB", "reported", None)
    row("heap growth, minute 1 to 30 (headless)", get("BM_HeapOverLongPlay", "heap_growth_pct"), " %", "<= 5 %",
        lambda v: v <= 5.0)

    widths = [max(len(r[i]) for r in rows + [("figure", "measured", "goal", "holds")]) for i in range(4)]
    line = lambda r: "| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |"
    print(line(("figure", "measured", "goal", "holds")))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))
    return 0


if __name__ == "__main__":
    sys.exit(main())
