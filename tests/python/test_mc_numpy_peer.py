"""The Monte Carlo written in numpy beside orvan-study's (bench/mc_numpy_peer.py, which the
benchmark times against the program) stays the program's model: its 2.5, 50 and 97.5 %
percentiles of F/mo and S agree with orvan-study --uncertainty's at every point of the grid and
the sweep to within the Monte Carlo error.

The tolerance comes from N: each percentile difference over its standard error,
sqrt(p (1 - p) (1/n1 + 1/n2)) / f(q_p) (mc_numpy_peer.agreement), is about standard normal, and
chance exceeds 6 of them with a probability of 2e-9 each, 2e-6 over the 1,134 differences of a
study, 6e-5 were the density f that 4,000 samples give 10 % too high. Both draws are seeded
besides, so a run repeats; only a new stream could draw differently. 4,000 samples rather than
fewer, so that the same tolerance tells a Tt4 half a degree apart, a quarter of its uncertainty.
"""

import json
import pathlib
import sys

import numpy
import pytest

from conftest import EXAMPLES, run_study

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "bench"))
import mc_numpy_peer  # noqa: E402  (the peer lives with the benchmarks)

SAMPLES = 4000
LIMIT = 6


def defaults():
    return json.loads((EXAMPLES / "defaults.orvan").read_text(encoding="utf-8"))


def worst_disagreement(study, path, *settings):
    """The largest difference of the peer's percentiles from orvan-study's, in standard errors,
    orvan-study given `settings` (--set) on top of the study file at `path`."""
    status, out, err = run_study(path, "--uncertainty", SAMPLES, "--format", "json",
                                 *[a for s in settings for a in ("--set", s)])
    assert status == 0, err
    document = json.loads(out)
    result = mc_numpy_peer.simulate(study, SAMPLES, seed=5)
    assert result.succeeded == document["uncertainty"]["succeeded"] == SAMPLES
    z = mc_numpy_peer.agreement(result, document)
    assert {part for part, _ in z} == ({"grid", "sweep"} if study["cmbCond"] == "Mo" else {"grid"})
    return max(float(numpy.max(values)) for values in z.values())


def both_with_uncertainties():
    """Mode Both (a grid, no sweep), with a station's uncertainty and a constant's set."""
    study = defaults()
    study.update(cmbCond="Both", uncertainty={"lpt25": 0.9, "ecpt": 0.004})
    return study


@pytest.mark.parametrize("make_study", [defaults, both_with_uncertainties],
                         ids=["defaults", "both-with-uncertainties"])
def test_peer_percentiles_agree_with_orvan_study(tmp_path, make_study):
    study = make_study()
    path = tmp_path / "study.orvan"
    path.write_text(json.dumps(study), encoding="utf-8")
    assert worst_disagreement(study, path) < LIMIT


def test_tolerance_tells_an_engine_a_degree_hotter():
    # Tt4 one degree above the peer's, half its own uncertainty: the tolerance is no wider than
    # the differences a changed model makes (about 13 standard errors here).
    assert worst_disagreement(defaults(), EXAMPLES / "defaults.orvan", "ltt4=1721") > LIMIT
