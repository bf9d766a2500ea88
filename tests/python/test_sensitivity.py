"""study.sensitivity() holds the numbers of orvan-study --output sensitivity, bit for bit."""

import json

import numpy as np
import orvan
import pytest

from conftest import EXAMPLES, run_study


def same_bits(actual, expected):
    """The very bits where a number stands; not-a-number (null in JSON) at the same places."""
    actual = np.asarray(actual, dtype=np.float64)
    expected = np.asarray(expected, dtype=np.float64)
    nan = np.isnan(expected)
    return (actual.shape == expected.shape and np.array_equal(np.isnan(actual), nan)
            and np.array_equal(actual[~nan].view(np.uint64), expected[~nan].view(np.uint64)))


def as_float(value):
    return np.nan if value is None else value


def nozzle_at_edge():
    """The defaults with the core nozzle at the edge of choking: pn times the choked P0/P9."""
    study = orvan.Study.load(str(EXAMPLES / "defaults.orvan"))
    choked = study.calculate().design["P0/P9"]
    assert choked < 1
    return {"epn": study["epn"] * choked}


CASES = {
    "defaults": ("defaults.orvan", {}),
    "metric_at_rest": ("metric.orvan", {"emo": 0, "eto": 0}),
    "nozzle_at_edge": ("defaults.orvan", nozzle_at_edge()),
}


@pytest.mark.parametrize("name", CASES)
def test_sensitivity_is_the_clis(name):
    example, settings = CASES[name]
    study = orvan.Study.load(str(EXAMPLES / example))
    study.set(**settings)
    result = study.sensitivity()
    arguments = [part for key, value in settings.items() for part in ("--set", f"{key}={value!r}")]
    status, out, err = run_study(EXAMPLES / example, *arguments, "--output", "sensitivity",
                                 "--format", "json")
    assert status == 0, err
    document = json.loads(out)

    inputs = document["inputs"]
    assert result.inputs == [row["key"] for row in inputs]
    assert result.captions == [row["caption"] for row in inputs]
    assert result.sides == [row["sides"] for row in inputs]
    assert list(result.per_unit) == [row["measure"] == "per unit" for row in inputs]
    assert same_bits(result.steps, [row["step"] for row in inputs])
    assert result.figures == [figure["name"] for figure in document["figures"]]
    assert same_bits(result.figure_values, [as_float(f["value"]) for f in document["figures"]])
    assert result.values.shape == (len(inputs), len(result.figures))
    assert same_bits(result.values, [[as_float(v) for v in row["values"]] for row in inputs])

    kinks = [(row["key"], row["figure"]) for row in document["kinks"]]
    rows, columns = np.nonzero(result.kinks)
    assert kinks == [(result.inputs[i], result.figures[j]) for i, j in zip(rows, columns)]
    assert same_bits(result.below[rows, columns], [as_float(k["below"]) for k in document["kinks"]])
    assert same_bits(result.above[rows, columns], [as_float(k["above"]) for k in document["kinks"]])
    assert (len(kinks) > 0) == (name == "nozzle_at_edge")
    # Away from the kinks both one-sided arrays are the values themselves.
    smooth = ~result.kinks
    assert same_bits(result.below[smooth], result.values[smooth])
    assert same_bits(result.above[smooth], result.values[smooth])


def test_arrays_view_the_result_and_keep_it():
    values = orvan.Study.load(str(EXAMPLES / "defaults.orvan")).sensitivity().values
    expected = values.copy()
    assert not values.flags.writeable
    assert same_bits(values, expected)


def test_refused_study_raises_as_calculate_does():
    study = orvan.Study.load(str(EXAMPLES / "defaults.orvan"))
    study.set(ehpr=0)
    with pytest.raises(orvan.FloatingPointFault) as calculated:
        study.calculate()
    with pytest.raises(orvan.FloatingPointFault) as sensitivity:
        study.sensitivity()
    assert str(sensitivity.value) == str(calculated.value)
