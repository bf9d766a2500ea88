#!/usr/bin/env python3
"""The goal seek and the optimum within limits of the module beside scipy's own solvers on the
same model, as a user writes them over orvan.evaluate: the same answers within 1e-8 relative
(absolute, in the inputs scaled to their ranges, for an input at 0), and the medians of both.

    PYTHONPATH=build-release/python python3 bench/solver_peer.py

orvan.evaluate gives the grid's figures at the study's design point, the very doubles the solvers
read (figuresAtDesignPoint). A bypass ratio or a Mach number is an argument of evaluate; a station
value (Pt13) is set on a copy of the study, whose checks then run, as a user's set() would.
"""

import pathlib
import statistics
import time

import numpy as np
import orvan
from scipy.optimize import brentq, minimize

EXAMPLES = pathlib.Path(__file__).resolve().parent.parent / "examples"
STUDY = orvan.Study.load(str(EXAMPLES / "defaults.orvan"))
EPS = np.finfo(float).eps

FREE = {"ealpha": (0.3, 2.1), "lpt13": (20.0, 40.0), "emo": (0.0, 1.0)}
LIMITS = ["F/mo>=30", "M19<=1"]


def median_ms(run, rounds=7):
    times = []
    for _ in range(rounds):
        start = time.perf_counter()
        run()
        times.append((time.perf_counter() - start) * 1e3)
    return statistics.median(times)


def scipy_goal_seek():
    return brentq(lambda a: orvan.evaluate(STUDY, alpha=a)["F/mo"] - 35.0, 0.3, 2.1,
                  xtol=1e-15, rtol=4 * EPS)


def figures_at(u):
    """S, F/mo and M19 at scaled inputs u (held within 0 to 1: COBYLA's bounds are constraints
    it may step past by a little)."""
    x = [low + min(max(ui, 0.0), 1.0) * (high - low) for ui, (low, high) in zip(u, FREE.values())]
    study = STUDY.copy()
    study.set(lpt13=x[1])
    return orvan.evaluate(study, mach=x[2], alpha=x[0])


def scipy_optimum():
    """COBYLA from the module's five starts, the best that keeps both limits; the same scaling."""
    s_own = figures_at([(STUDY[k] - lo) / (hi - lo) for k, (lo, hi) in FREE.items()])["S"]
    limits = [{"type": "ineq", "fun": lambda u: figures_at(u)["F/mo"] / 30.0 - 1.0},
              {"type": "ineq", "fun": lambda u: 1.0 - figures_at(u)["M19"]}]
    for i in range(3):
        limits += [{"type": "ineq", "fun": lambda u, i=i: u[i]},
                   {"type": "ineq", "fun": lambda u, i=i: 1.0 - u[i]}]
    own = [min(max((STUDY[k] - lo) / (hi - lo), 0.0), 1.0) for k, (lo, hi) in FREE.items()]
    starts = [own, [0.5] * 3, [0.25] * 3, [0.75] * 3, [0.25, 0.75, 0.25]]
    best = None
    for start in starts:
        found = minimize(lambda u: figures_at(u)["S"] / s_own, start, method="COBYLA",
                         constraints=limits, options={"rhobeg": 0.1, "tol": 1e-10,
                                                      "maxiter": 1000})
        u = np.clip(found.x, 0.0, 1.0)
        f = figures_at(u)
        if f["F/mo"] >= 30 * (1 - 1e-11) and f["M19"] <= 1 + 1e-11 and (
                best is None or f["S"] < best[1]):
            best = (u, f["S"])
    return best


def main():
    ours = STUDY.goal_seek("F/mo", 35.0)
    theirs = scipy_goal_seek()
    print(f"goal seek F/mo=35 by ealpha: orvan {ours.value!r} ({ours.evaluations} evaluations), "
          f"scipy brentq {theirs!r}, relative difference {abs(ours.value - theirs) / theirs:.1e}")
    assert abs(ours.value - theirs) <= 1e-8 * theirs
    print(f"  medians: orvan goal_seek {median_ms(lambda: STUDY.goal_seek('F/mo', 35.0)):.3f} ms,"
          f" scipy brentq over evaluate {median_ms(scipy_goal_seek):.3f} ms")

    optimum = STUDY.optimise(minimise="S", free=FREE, limits=LIMITS)
    u_ours = [(optimum.inputs[k] - lo) / (hi - lo) for k, (lo, hi) in FREE.items()]
    u_theirs, s_theirs = scipy_optimum()
    print(f"optimum min S over {', '.join(FREE)} with {', '.join(LIMITS)}: orvan "
          f"{optimum.inputs} S {optimum.figures['S']!r} ({optimum.evaluations} evaluations), "
          f"scipy COBYLA {dict(zip(FREE, [lo + u * (hi - lo) for u, (lo, hi) in zip(u_theirs, FREE.values())]))}"
          f" S {s_theirs!r}")
    difference = max(abs(a - b) for a, b in zip(u_ours, u_theirs))
    print(f"  largest difference of the scaled inputs {difference:.1e}, of S "
          f"{abs(optimum.figures['S'] - s_theirs) / s_theirs:.1e} relative")
    assert difference <= 1e-8 and abs(optimum.figures["S"] - s_theirs) <= 1e-8 * s_theirs
    print(f"  medians: orvan optimise "
          f"{median_ms(lambda: STUDY.optimise(minimise='S', free=FREE, limits=LIMITS)):.1f} ms, "
          f"scipy COBYLA over evaluate {median_ms(scipy_optimum, rounds=3):.1f} ms")


if __name__ == "__main__":
    main()
