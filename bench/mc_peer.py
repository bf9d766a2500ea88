#!/usr/bin/env python3
"""orvan-study's Monte Carlo beside the same one in numpy (mc_numpy_peer.py), each timed as a
whole process from start to exit writing its CSV to a file, in turns, then the median of each
and their ratio. It builds nothing:

    python3 bench/mc_peer.py build-release/cli/orvan-study /usr/bin/python3

orvan-study runs on every core, as a user runs it; the same program held to one core
(sched_setaffinity, which its thread count does not follow) is timed in the same turns, since a
machine with fewer cores gives the peer's single thread more of a chance. The peer runs without
OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE, which slow a current numpy's BLAS: it calls none, but it
is timed as a user's machine runs it. Last, the percentiles of F/mo and S at every point of both
programs are held against each other in units of the standard error of their difference
(mc_numpy_peer.agreement): that the peer is the same model.
"""

import argparse
import json
import os
import pathlib
import statistics
import subprocess
import tempfile
import time

import numpy as np

import mc_numpy_peer

BENCH = pathlib.Path(__file__).resolve().parent
DEFAULT_STUDY = BENCH.parent / "examples" / "defaults.orvan"


def seconds(command, output, env=None, one_core=False):
    """The wall time of one whole process writing its standard output to `output`."""
    pin = (lambda: os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})) if one_core else None
    with open(output, "wb") as out:
        start = time.perf_counter()
        subprocess.run(command, stdout=out, check=True, env=env, preexec_fn=pin)
        return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n", maxsplit=1)[0])
    parser.add_argument("orvan_study", help="path of orvan-study")
    parser.add_argument("python", help="path of the interpreter that runs the numpy peer")
    parser.add_argument("--study", default=str(DEFAULT_STUDY))
    parser.add_argument("--samples", type=int, default=10000)
    parser.add_argument("--runs", type=int, default=7)
    arguments = parser.parse_args()

    program = [arguments.orvan_study, arguments.study, "--uncertainty", str(arguments.samples)]
    peer = [arguments.python, str(BENCH / "mc_numpy_peer.py"), arguments.study,
            "--samples", str(arguments.samples)]
    peer_env = {k: v for k, v in os.environ.items()
                if k not in ("OPENBLAS_CORETYPE", "OPENBLAS_L2_SIZE")}
    times = {"orvan-study": [], "orvan-study on one core": [], "numpy peer": []}
    with tempfile.TemporaryDirectory() as folder:
        output = pathlib.Path(folder) / "out.csv"
        for _ in range(arguments.runs):
            times["orvan-study"].append(seconds(program, output))
            times["numpy peer"].append(seconds(peer, output, env=peer_env))
            times["orvan-study on one core"].append(seconds(program, output, one_core=True))
    medians = {name: statistics.median(spent) for name, spent in times.items()}
    peer_seconds = medians["numpy peer"]
    print(f"Monte Carlo of {pathlib.Path(arguments.study).name}, {arguments.samples} samples, "
          f"whole process, median of {arguments.runs} in turns ({os.cpu_count()} cores)")
    for name, median in medians.items():
        ratio = "" if name == "numpy peer" else f"  numpy peer / this {peer_seconds / median:6.2f}"
        print(f"  {name:26} {median * 1e3:8.1f} ms{ratio}")

    document = json.loads(subprocess.run([*program, "--format", "json"], capture_output=True,
                                         check=True).stdout)
    with open(arguments.study, encoding="utf-8") as file:
        result = mc_numpy_peer.simulate(json.load(file), arguments.samples, seed=1)
    print("Same model: |numpy peer - orvan-study| over the standard error of the difference")
    for (part, quantity), z in mc_numpy_peer.agreement(result, document).items():
        worst = ", ".join(f"P{p:g} {value:.2f}" for p, value in
                          zip(mc_numpy_peer.PERCENTILES, z.max(axis=1)))
        print(f"  {part:5} {quantity:4} largest {worst}; beyond 3: {np.sum(z > 3)} of {z.size}")


if __name__ == "__main__":
    main()
