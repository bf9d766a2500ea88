"""Result.to_frame: the result's tables as pandas DataFrames, in the CSV's rows and columns."""

import sys

import numpy as np
import orvan
import pytest

from test_results import same_bits


@pytest.mark.parametrize("output", ["grid", "sweep"])
def test_points_frame_is_the_table_row_by_row(study_file, output):
    result = orvan.Study.load(str(study_file)).calculate()
    table = getattr(result, output)
    frame = result.to_frame(output)
    assert list(frame.columns) == list(table)
    assert frame.attrs["units"] == dict(table.units)
    # The CSV's records run over the last index fastest: C order.
    for name, values in table.items():
        assert same_bits(frame[name].to_numpy(), np.ravel(values)), name
    # The frame holds copies: changing it leaves the result as it was.
    if len(frame):
        frame.iloc[0, 0] = -1.0
        assert table[frame.columns[0]].flat[0] != -1.0


def test_design_frame_is_the_design_records(study_file):
    result = orvan.Study.load(str(study_file)).calculate()
    frame = result.to_frame("design")
    assert frame.index.name == "Symbol" and list(frame.columns) == ["Value", "Unit"]
    assert list(frame.index) == list(result.design)
    for symbol, value in result.design.items():
        assert same_bits(frame.loc[symbol, "Value"], value), symbol
        assert frame.loc[symbol, "Unit"] == result.design.units[symbol]


def test_frame_refuses_an_unknown_output():
    with pytest.raises(ValueError, match="output must be grid, sweep or design, not 'carpet'"):
        orvan.Study.defaults().calculate().to_frame("carpet")


def test_frame_without_pandas_says_what_to_install(monkeypatch):
    result = orvan.Study.defaults().calculate()
    monkeypatch.setitem(sys.modules, "pandas", None)
    with pytest.raises(ImportError, match="python3-pandas") as raised:
        result.to_frame()
    assert isinstance(raised.value.__cause__, ImportError)
