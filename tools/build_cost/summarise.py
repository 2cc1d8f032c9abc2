#!/usr/bin/env python3
"""Sums the launcher's log per target: objects, CPU seconds, seconds per object, share, peak memory."""
import collections
import sys

# A step built again (a build resumed after a fix) counts once, with its last time.
steps = {}
for line in open(sys.argv[1], encoding="utf-8"):
    target, output, seconds, *peak = line.rstrip("\n").split("\t")
    steps[output] = (target, float(seconds), int(peak[0]) if peak else 0)

totals = collections.defaultdict(lambda: [0, 0.0, 0])
for target, seconds, peak in steps.values():
    totals[target][0] += 1
    totals[target][1] += seconds
    totals[target][2] = max(totals[target][2], peak)

overall = sum(seconds for _count, seconds, _peak in totals.values())
print("| target | steps | CPU s | s per step | share | largest step, MB |")
print("|---|---|---|---|---|---|")
for target, (count, seconds, peak) in sorted(totals.items(), key=lambda item: -item[1][1]):
    print(f"| `{target}` | {count} | {seconds:.0f} | {seconds / count:.1f} | {100 * seconds / overall:.1f}% | {peak} |")
print(f"| all compile and link steps | {sum(c for c, _s, _p in totals.values())} | {overall:.0f} | | | |")
output, (target, _seconds, peak) = max(steps.items(), key=lambda item: item[1][2])
print(f"largest step: {peak} MB resident, {output}")
