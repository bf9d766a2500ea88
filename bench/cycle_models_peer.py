#!/usr/bin/env python3
"""The sound cycle models' grid in numpy (cycle_models_numpy.py) beside the program's C++ cores
(bench/RealGasCycleBench.cpp): the window's engine (examples/defaults.orvan) at 100 Mach numbers
from 0 to 1 by 100 bypass ratios from 0.3 to 2.1, 30 kft, British units, for `cpg` and `tpg`.
Both time the same work: each model's flight condition once per Mach number and its point once
per cell, the component stage from the measured stations done before. The numpy figure is the
median of many runs after a warm-up (time.perf_counter), the C++ figure the median of
bench_real_gas_cycle's repetitions, if its path is given; then both side by side and their ratio.

    python3 bench/cycle_models_peer.py [build-release/bench/bench_real_gas_cycle]

scripts/bench runs it after the solvers' peer. Both run on one core.
"""

import argparse
import json
import pathlib
import statistics
import subprocess
import time

import numpy as np

import cycle_models_numpy as models

STUDY = pathlib.Path(__file__).resolve().parent.parent / "examples" / "defaults.orvan"
SIDE = 100
ALTITUDE_KFT = 30
ROUNDS = 51
# bench_real_gas_cycle's benchmark of each model.
PROGRAM_BENCHMARKS = {"tpg": "BM_RealGasGrid", "cpg": "BM_TextbookGrid"}


def numpy_medians_ms():
    """The median time of each model's grid in numpy, ms, after checking that every point of it
    has an answer (as the design has it over the window's ranges)."""
    engines = models.study_engines(json.loads(STUDY.read_text(encoding="utf-8")))
    T0 = models.standard_t0(ALTITUDE_KFT, False)
    M0 = np.arange(SIDE) / (SIDE - 1)
    alpha = (0.3 + 1.8 * np.arange(SIDE) / (SIDE - 1))[:, None]
    medians = {}
    for model, (held, _) in engines.items():
        warm_up = models.grid(model, held, M0, T0, alpha)
        assert np.isfinite(warm_up.F_m0).all() and warm_up.F_m0.shape == (SIDE, SIDE), model
        times = []
        for _ in range(ROUNDS):
            start = time.perf_counter()
            models.grid(model, held, M0, T0, alpha)
            times.append((time.perf_counter() - start) * 1e3)
        medians[model] = statistics.median(times)
    return medians


def program_medians_ms(bench):
    """The median of bench_real_gas_cycle's repetitions of each model's grid, ms."""
    run = subprocess.run([bench, "--benchmark_repetitions=5",
                          "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                         capture_output=True, check=True, text=True)
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    found = {b["run_name"]: b["real_time"] * scale[b["time_unit"]]
             for b in json.loads(run.stdout)["benchmarks"] if b.get("aggregate_name") == "median"}
    return {model: found[name] for model, name in PROGRAM_BENCHMARKS.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("bench", nargs="?", help="build/bench/bench_real_gas_cycle")
    bench = parser.parse_args().bench
    ours = numpy_medians_ms()
    program = program_medians_ms(bench) if bench else {}
    cells = SIDE * SIDE
    print(f"{SIDE} x {SIDE} grid, M0 0-1 x alpha 0.3-2.1, {ALTITUDE_KFT} kft, British, "
          f"{STUDY.name}: medians, ms (ns per cell)")
    print(f"{'model':6} {'numpy':>16} {'C++':>16} {'numpy/C++':>10}")
    for model in ("cpg", "tpg"):
        line = f"{model:6} {ours[model]:8.3f} ({ours[model] * 1e6 / cells:5.0f})"
        if model in program:
            line += (f" {program[model]:8.3f} ({program[model] * 1e6 / cells:5.0f})"
                     f" {ours[model] / program[model]:10.2f}")
        print(line)


if __name__ == "__main__":
    main()
