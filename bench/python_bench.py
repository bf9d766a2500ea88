#!/usr/bin/env python3
"""The Python module's costs, medians: import, a 100 x 100 study's calculate(), evaluate().

    PYTHONPATH=build-release/python python3 bench/python_bench.py

scripts/bench runs it after the engine's benchmark, whose "Calculate, 100 x 100 study in Both"
is the figure calculate() is held against.
"""

import pathlib
import statistics
import subprocess
import sys
import time

EXAMPLES = pathlib.Path(__file__).resolve().parent.parent / "examples"


def median_seconds(action, repetitions):
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        action()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def import_seconds(statement, repetitions=21):
    """A fresh interpreter's time for `statement`, less that of an empty one."""
    def run(code):
        return lambda: subprocess.run([sys.executable, "-c", code], check=True)
    return median_seconds(run(statement), repetitions) - median_seconds(run("pass"), repetitions)


def main():
    import numpy as np
    import orvan

    study = orvan.Study.load(str(EXAMPLES / "both-100x100.orvan"))
    result = study.calculate()
    arrays = [result.grid[name] for name in result.grid] + [result.sweep[name] for name in result.sweep]
    mach, alpha = result.mach[None, :], result.alpha[:, None]
    rng = np.random.default_rng(1)
    scattered = (rng.uniform(0, 1, 10_000), rng.uniform(0.3, 2.28, 10_000))

    rows = [
        ("import orvan (fresh interpreter, less an empty one)", import_seconds("import orvan")),
        ("study.calculate(), 100 x 100 in Both, arrays included",
         median_seconds(study.calculate, 201)),
        ("  (copying its grid and sweep arrays alone)",
         median_seconds(lambda: [a.copy() for a in arrays], 201)),
        ("evaluate over 10^4 points, 100 Mach numbers x 100 bypass ratios",
         median_seconds(lambda: orvan.evaluate(study, mach=mach, alpha=alpha), 201)),
        ("evaluate over 10^4 scattered points",
         median_seconds(lambda: orvan.evaluate(study, mach=scattered[0], alpha=scattered[1]), 51)),
    ]
    for name, seconds in rows:
        print(f"{name:70} {seconds * 1e3:8.3f} ms")


if __name__ == "__main__":
    main()
