#!/usr/bin/env python3
"""The Monte Carlo of `orvan-study STUDY --uncertainty N` as a user writes it in numpy: every
uncertain input drawn N times at once, the model (numpy_model.py) broadcast over samples x points,
then the 2.5, 50 and 97.5 % percentiles of every quantity at every point, written as CSV.

    python3 bench/mc_numpy_peer.py examples/defaults.orvan --samples 10000 > peer.csv

It draws its own deviates with numpy's default generator, not the program's stream, so its
percentiles agree with orvan-study's to within the Monte Carlo error only: agreement() measures
that, and tests/python/test_mc_numpy_peer.py keeps the two the same model. Studies in mode Mo
(grid and sweep) and Both (grid); the uncertainties are the study file's, else the program's
defaults. A sample fails where any figure it gives is not finite, which for data whose own figures
are all finite is where the program's checks fail it too.
"""

import argparse
import json
import sys
from types import SimpleNamespace

import numpy as np

from numpy_model import (GRID_QUANTITIES, SWEEP_QUANTITIES, component_figures, design_point,
                         mach_figures, point_figures, study_axes)

# The station values the model reads and the constants that may carry an uncertainty. The
# stations it does not read (Pt7, Tt7, Tt13) are not drawn: they would change no figure.
STATIONS = ("lpt2", "lpt25", "lpt3", "lpt4", "lpt6a", "lpt13",
            "ltt2", "ltt25", "ltt3", "ltt4", "ltt6a")
CONSTANTS = ("egamac", "egamat", "ecpc", "ecpt", "ehpr", "eettab", "epd", "epn", "epfn")
# An uncertainty is the half-width of a 95 % normal interval: this many standard deviations.
HALF_WIDTH_95 = 1.959963984540054
PERCENTILES = np.array([2.5, 50, 97.5])


def default_uncertainty(key, value):
    """±0.5 % of a pressure reading, ±2 F of a temperature, 0 for a constant."""
    if key.startswith("lpt"):
        return 0.005 * abs(value)
    return 2.0 if key.startswith("ltt") else 0.0


def drawn_inputs(study, samples, rng):
    """The study's inputs with each uncertain one drawn `samples` times, shaped (N, 1, 1) to
    broadcast against the (K, L) points."""
    x = dict(study)
    uncertainties = study.get("uncertainty", {})
    for key in STATIONS + CONSTANTS:
        half_width = uncertainties.get(key, default_uncertainty(key, study[key]))
        if half_width:
            deviates = rng.standard_normal((samples, 1, 1))
            x[key] = study[key] + half_width / HALF_WIDTH_95 * deviates
    return x


def design_figures(c, m0):
    """The design point's figures in orvan-study's order, then the polytropic efficiencies."""
    vo, tawr, po9, po19 = design_point(c, m0)
    return {"πcl": c.pcl, "τcl": c.tawcl, "πch": c.pch, "τch": c.tawch, "πb": c.pb, "τb": c.tawb,
            "πt": c.pt, "τt": c.tawt, "πf": c.pf, "τf": c.tawf, "a0": c.a0, "V0": vo,
            "τλ": c.tawlm, "τr": tawr, "P0/P9": po9, "P0/P19": po19, "ecl": c.ecl, "et": c.et}


def simulate(study, samples, seed):
    """Every figure of `samples` draws of the study: `grid` (S, K, L) and `sweep` (S, L) per
    quantity, `design` (S,) per figure, S the samples that succeeded."""
    if study["cmbCond"] not in ("Mo", "Both"):
        raise ValueError(f"study mode {study['cmbCond']}: only Mo and Both are written here")
    x = drawn_inputs(study, samples, np.random.default_rng(seed))
    alpha, mach = study_axes(study)
    with np.errstate(all="ignore"):
        c = component_figures(x)
        by_mach = mach_figures(c, mach)
        grid = point_figures(c, by_mach, alpha[:, None])
        sweep = {}
        if study["cmbCond"] == "Mo":
            sweep = point_figures(c, by_mach, study["ealpha"], efficiencies=False)
        design = design_figures(c, study["emo"])
    # Figures that no sample changes (a0 without an uncertain constant) are one number each.
    grid = {q: np.broadcast_to(v, (samples, len(alpha), len(mach))) for q, v in grid.items()}
    sweep = {q: np.broadcast_to(v, (samples, 1, len(mach)))[:, 0] for q, v in sweep.items()}
    design = {name: np.broadcast_to(v, (samples, 1, 1)).reshape(samples)
              for name, v in design.items()}
    succeeded = np.ones(samples, dtype=bool)
    for values in (*grid.values(), *sweep.values(), *design.values()):
        succeeded &= np.isfinite(values.reshape(samples, -1)).all(axis=1)
    return SimpleNamespace(
        samples=samples, succeeded=int(succeeded.sum()), alpha=alpha, mach=mach,
        grid={q: v[succeeded] for q, v in grid.items()},
        sweep={q: v[succeeded] for q, v in sweep.items()},
        design={name: v[succeeded] for name, v in design.items()},
        ealpha=study["ealpha"])


def percentile_bands(values):
    """The 2.5, 50 and 97.5 % percentiles over the samples, numpy's linear interpolation as the
    program's: shape (3, ...) of a point's."""
    return np.percentile(values, PERCENTILES, axis=0)


def percentile_standard_errors(values, h=0.01):
    """The standard error of each of percentile_bands(values): sqrt(p (1 - p) / n) / f(q_p), the
    large-sample spread of a sample's p-quantile, with 1/f(q_p), the reciprocal of the density
    there, estimated from the same samples as (q_{p+h} - q_{p-h}) / 2h."""
    p = (PERCENTILES / 100).reshape(-1, *[1] * (values.ndim - 1))
    sparsity = (np.percentile(values, 100 * (p.ravel() + h), axis=0) -
                np.percentile(values, 100 * (p.ravel() - h), axis=0)) / (2 * h)
    return np.sqrt(p * (1 - p) / len(values)) * sparsity


def point_coordinates(result, part):
    """The (bypass ratio, Mach number) of each point of the grid or the sweep, in the order of
    orvan-study's rows: the grid's bypass ratio outer, its Mach number inner."""
    if part == "sweep":
        return np.column_stack([np.full_like(result.mach, result.ealpha), result.mach])
    alpha, mach = np.meshgrid(result.alpha, result.mach, indexing="ij")
    return np.column_stack([alpha.ravel(), mach.ravel()])


def write_table(out, header, points, bands):
    """One CSV block: the points' coordinates, then the three percentiles of each quantity."""
    out.write(",".join(header) + "\n")
    columns = [points] + [np.moveaxis(b.reshape(3, -1), 0, -1) for b in bands]
    np.savetxt(out, np.hstack(columns), delimiter=",", fmt="%.17g")
    out.write("\n")


def write_csv(result, out):
    out.write(f"Samples,Succeeded,Failed\n{result.samples},{result.succeeded},"
              f"{result.samples - result.succeeded}\n\nSymbol,P2.5,P50,P97.5\n")
    for name, values in result.design.items():
        out.write(name + "," + ",".join(f"{v:.17g}" for v in percentile_bands(values)) + "\n")
    out.write("\n")
    bands = [f"{q} P{p:g}" for q in GRID_QUANTITIES for p in PERCENTILES]
    if result.sweep:
        write_table(out, ["Alpha", "Mo", *bands[:3 * len(SWEEP_QUANTITIES)]],
                    point_coordinates(result, "sweep"),
                    [percentile_bands(result.sweep[q]) for q in SWEEP_QUANTITIES])
    write_table(out, ["Alpha", "Mo", *bands], point_coordinates(result, "grid"),
                [percentile_bands(result.grid[q]) for q in GRID_QUANTITIES])


def agreement(result, document, quantities=("F/mo", "S")):
    """For each of `quantities` in the grid and the sweep: |peer - program| at each percentile of
    each point over the standard error of that difference, shape (3, points). The program's bands
    are orvan-study --format json's `document`. Both estimate one percentile of one distribution
    from independent samples, n1 the peer's and n2 the program's, so the difference has the
    standard error sqrt(p (1 - p) (1/n1 + 1/n2)) / f(q_p): the peer's own standard error times
    sqrt(1 + n1/n2)."""
    scale = np.sqrt(1 + result.succeeded / document["uncertainty"]["succeeded"])
    z = {}
    for part in ("grid", "sweep"):
        table, peer = document[part], getattr(result, part)
        if not table["rows"]:
            continue
        rows = np.array(table["rows"], dtype=float)
        if not np.allclose(rows[:, :2], point_coordinates(result, part), rtol=1e-12):
            raise ValueError(f"the {part}'s points are not orvan-study's")
        names = [column.split()[0] for column in table["columns"]]
        for q in quantities:
            values = peer[q].reshape(result.succeeded, -1)
            first = names.index(q)
            program = rows[:, first:first + 3].T
            error = scale * percentile_standard_errors(values)
            # A percentile without spread is met to rounding.
            error = np.maximum(error, 1e-12 * np.abs(program))
            z[part, q] = np.abs(percentile_bands(values) - program) / error
    return z


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("study", help="study file (.orvan)")
    parser.add_argument("--samples", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=20270102)
    arguments = parser.parse_args()
    with open(arguments.study, encoding="utf-8") as file:
        study = json.load(file)
    write_csv(simulate(study, arguments.samples, arguments.seed), sys.stdout)


if __name__ == "__main__":
    main()
