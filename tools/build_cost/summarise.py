#!/usr/bin/env python3
"""Sums the launcher's log per target: objects, CPU seconds, seconds per object, share."""
import collections
import sys

# A step built again (a build resumed after a fix) counts once, with its last time.
steps = {}
for line in open(sys.argv[1], encoding="utf-8"):
    target, output, seconds = line.rstrip("\n").split("\t")
    steps[output] = (target, float(seconds))

totals = collections.defaultdict(lambda: [0, 0.0])
for target, seconds in steps.values():
    totals[target][0] += 1
    totals[target][1] += seconds

overall = sum(seconds for _count, seconds in totals.values())
print("| target | steps | CPU s | s per step | share |")
print("|---|---|---|---|---|")
for target, (count, seconds) in sorted(totals.items(), key=lambda item: -item[1][1]):
    print(f"| `{target}` | {count} | {seconds:.0f} | {seconds / count:.1f} | {100 * seconds / overall:.1f}% |")
print(f"| all compile and link steps | {sum(c for c, _ in totals.values())} | {overall:.0f} | | |")
