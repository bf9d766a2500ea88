#!/usr/bin/env python3
"""The Python module's costs, medians: import, a 100 x 100 study's calculate() beside the same
model written in numpy, evaluate().

    PYTHONPATH=build-release/python python3 bench/python_bench.py

scripts/bench runs it after the engine's benchmark, whose "Calculate, 100 x 100 study in Both"
is the figure calculate() is held against. calculate() and the numpy script are timed in turns,
a round of each at a time, so that both medians are of the same minutes of the machine.
"""

import pathlib
import statistics
import subprocess
import sys
import time

import numpy as np

from numpy_model import numpy_study

EXAMPLES = pathlib.Path(__file__).resolve().parent.parent / "examples"


def median_seconds(action, repetitions):
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        action()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def side_by_side_medians(actions, rounds=41, repetitions=25):
    """The median time of each action over `rounds` rounds, each a run of `repetitions` calls of
    every action in turn."""
    times = [[] for _ in actions]
    for _ in range(rounds):
        for action, spent in zip(actions, times):
            spent.append(median_seconds(action, repetitions))
    return [statistics.median(spent) for spent in times]


def import_seconds(statement, repetitions=21):
    """A fresh interpreter's time for `statement`, less that of an empty one."""
    def run(code):
        return lambda: subprocess.run([sys.executable, "-c", code], check=True)
    return median_seconds(run(statement), repetitions) - median_seconds(run("pass"), repetitions)


def check_same_model(result, inputs):
    """The numpy script is the module's model: the same grid to rounding."""
    alpha, mach, grid, _ = numpy_study(inputs)
    assert np.allclose(alpha, result.alpha, rtol=1e-12) and np.allclose(mach, result.mach)
    for name, values in grid.items():
        assert np.allclose(values, result.grid[name], rtol=1e-9, atol=1e-12), name


def main():
    import orvan

    study = orvan.Study.load(str(EXAMPLES / "both-100x100.orvan"))
    inputs = study.to_dict()
    result = study.calculate()
    check_same_model(result, inputs)
    mach, alpha = result.mach[None, :], result.alpha[:, None]
    rng = np.random.default_rng(1)
    scattered = (rng.uniform(0, 1, 10_000), rng.uniform(0.3, 2.28, 10_000))

    module, script = side_by_side_medians([study.calculate, lambda: numpy_study(inputs)])
    rows = [
        ("import orvan (fresh interpreter, less an empty one)", import_seconds("import orvan")),
        ("study.calculate(), 100 x 100 in Both, arrays included", module),
        ("  the same model in numpy, timed in turns with it", script),
        ("study.calculate() with its grid's twelve arrays read",
         median_seconds(lambda: [a for a in study.calculate().grid.values()], 201)),
        ("evaluate over 10^4 points, 100 Mach numbers x 100 bypass ratios",
         median_seconds(lambda: orvan.evaluate(study, mach=mach, alpha=alpha), 201)),
        ("evaluate over 10^4 scattered points",
         median_seconds(lambda: orvan.evaluate(study, mach=scattered[0], alpha=scattered[1]), 51)),
        ("result.to_frame(), 10^4 grid points", median_seconds(result.to_frame, 51)),
    ]
    for name, seconds in rows:
        print(f"{name:70} {seconds * 1e3:8.3f} ms")
    print(f"{'calculate() over the numpy script':70} {module / script:8.2f}")


if __name__ == "__main__":
    main()
