"""A result's arrays are read-only views of the record Calculate filled, which they keep alive."""

import gc

import numpy as np
import orvan
import pytest

from conftest import EXAMPLES
from test_results import same_bits


def arrays_of(result):
    return ([result.mach, result.alpha] + list(result.grid.values()) +
            list(result.sweep.values()))


def test_arrays_view_one_record_and_refuse_writes(study_file):
    result = orvan.Study.load(str(study_file)).calculate()
    arrays = arrays_of(result)
    assert len({id(array.base) for array in arrays}) == 1
    for array in arrays:
        assert array.dtype == np.float64 and not array.flags.owndata
        assert not array.flags.writeable
        with pytest.raises(ValueError, match="read-only"):
            array[...] = 0
    # A grid's coordinates are its axes, repeated: the same doubles, not copies of them.
    assert np.shares_memory(result.grid["Alpha"], result.alpha)
    assert np.shares_memory(result.grid["Mo"], result.mach)


def test_arrays_outlive_their_result_and_keep_their_values():
    study = orvan.Study.load(str(EXAMPLES / "both-100x100.orvan"))
    result = study.calculate()
    kept = {name: result.grid[name] for name in result.grid}
    expected = {name: values.copy() for name, values in kept.items()}
    del result
    gc.collect()
    # Later calculations take the records no result holds; a kept array holds its own.
    study.set(emo=0.5, lpt25=70)
    later = [study.calculate() for _ in range(3)]
    for name, values in kept.items():
        assert same_bits(values, expected[name]), name
        assert not any(np.shares_memory(values, other.grid[name]) for other in later), name


def test_a_result_keeps_its_figures_while_the_next_ones_are_calculated():
    study = orvan.Study.load(str(EXAMPLES / "metric.orvan"))
    first = study.calculate()
    expected = [array.copy() for array in arrays_of(first)]
    study.set(lpt25=70)
    for _ in range(3):
        again = study.calculate()
        assert not np.shares_memory(again.grid["S"], first.grid["S"])
    assert not same_bits(again.grid["S"], first.grid["S"])
    assert all(same_bits(a, b) for a, b in zip(arrays_of(first), expected))
