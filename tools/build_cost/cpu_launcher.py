#!/usr/bin/env python3
"""Compiler and linker launcher that records the CPU time of each build step.

Appends "<target>\t<output>\t<cpu seconds>\t<peak resident MB>" to the file named by
TAVRIMO_BUILD_COST_LOG (the peak of the largest process the step started, cc1plus for a compile).
"""
import os
import resource
import subprocess
import sys


def target_of(output: str) -> str:
    parts = output.split("/")
    for part in reversed(parts):
        if part.endswith(".dir") and part != ".dir":
            return part[: -len(".dir")]
    return os.path.basename(output)


def main() -> int:
    command = sys.argv[1:]
    status = subprocess.call(command)
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    output = command[command.index("-o") + 1] if "-o" in command else "?"
    log = os.environ.get("TAVRIMO_BUILD_COST_LOG")
    # A failed step is built again once fixed; only the successful run counts.
    if log and status == 0:
        with open(log, "a", encoding="utf-8") as stream:
            cpu = usage.ru_utime + usage.ru_stime
            stream.write(f"{target_of(output)}\t{output}\t{cpu:.3f}\t{usage.ru_maxrss / 1024:.0f}\n")
    return status


if __name__ == "__main__":
    sys.exit(main())
