"""The arrays of a calculated study are the doubles orvan-study writes, bit for bit."""

import csv
import io

import numpy as np
import pytest
import orvan

from conftest import run_study


def csv_blocks(text):
    """The blocks of orvan-study's CSV, each a header and its records."""
    blocks = []
    for block in text.decode().split("\n\n"):
        rows = list(csv.reader(io.StringIO(block)))
        blocks.append((rows[0], rows[1:]))
    return blocks


def same_bits(actual, expected):
    """Equal as stored: the very bits, not-a-numbers and the sign of zero included."""
    actual = np.ascontiguousarray(actual, dtype=np.float64)
    expected = np.ascontiguousarray(expected, dtype=np.float64)
    return actual.shape == expected.shape and np.array_equal(actual.view(np.uint64),
                                                             expected.view(np.uint64))


def column_name(caption):
    return caption.split("(")[0].strip()


def check_table(table, header, records, shape):
    assert list(table) == [column_name(caption) for caption in header]
    for c, caption in enumerate(header):
        name = column_name(caption)
        expected = np.array([float(record[c]) for record in records]).reshape(shape)
        assert same_bits(table[name], expected), name
        unit = caption[len(name):].strip().strip("()")
        assert table.units[name] == unit


def test_arrays_are_the_doubles_of_orvan_studys_csv(study_file):
    status, out, _ = run_study(study_file, "--output", "all")
    assert status == 0
    (design_header, design), (sweep_header, sweep), (grid_header, grid) = csv_blocks(out)
    result = orvan.Study.load(str(study_file)).calculate()

    assert design_header == ["Symbol", "Value", "Unit"]
    assert list(result.design) == [record[0] for record in design]
    for symbol, value, unit in design:
        assert same_bits(result.design[symbol], float(value)), symbol
        assert result.design.units[symbol] == unit

    check_table(result.sweep, sweep_header, sweep, (len(sweep),))
    shape = (len(result.alpha), len(result.mach))
    if result.mode == "Alpha":
        shape = shape[::-1]
    check_table(result.grid, grid_header, grid, shape)
    # The axes are the grid's coordinates along its rows and columns.
    along_rows, along_columns = ("Mo", "Alpha") if result.mode == "Alpha" else ("Alpha", "Mo")
    rows_axis, columns_axis = ((result.mach, result.alpha) if result.mode == "Alpha" else
                               (result.alpha, result.mach))
    assert same_bits(result.grid[along_rows][:, 0], rows_axis)
    assert same_bits(result.grid[along_columns][0, :], columns_axis)


def test_to_csv_writes_orvan_studys_file(study_file, tmp_path):
    result = orvan.Study.load(str(study_file)).calculate()
    outputs = ["all", "design", "sweep", "grid"] + (["carpet"] if result.mode == "Both" else [])
    for output in outputs:
        path = tmp_path / (output + ".csv")
        result.to_csv(str(path), output=output)
        status, out, _ = run_study(study_file, "--output", output)
        assert status == 0
        assert path.read_bytes() == out, output


def test_a_changed_study_calculates_as_orvan_study_with_set(tmp_path):
    defaults = orvan.Study.defaults()
    defaults.set(emo=0.7, lpt25="70", cmbCond="Both", metric=True)
    path = tmp_path / "changed.csv"
    defaults.calculate().to_csv(str(path))
    source = tmp_path / "defaults.orvan"
    orvan.Study.defaults().save(str(source))
    status, out, _ = run_study(source, "--set", "emo=0.7", "--set", "lpt25=70", "--mode", "Both",
                               "--metric")
    assert status == 0
    assert path.read_bytes() == out


@pytest.mark.parametrize("model", ["cpg", "tpg"])
def test_a_study_of_a_sound_model_calculates_as_orvan_study_with_model(tmp_path, model):
    study = orvan.Study(model=model)
    changed = orvan.Study.defaults()
    changed.set(model=model)
    assert study["model"] == model and changed == study
    path = tmp_path / "sound.csv"
    study.calculate().to_csv(str(path))
    classic = tmp_path / "classic.csv"
    orvan.Study.defaults().calculate().to_csv(str(classic))
    source = tmp_path / "defaults.orvan"
    orvan.Study.defaults().save(str(source))
    status, out, _ = run_study(source, "--model", model)
    assert status == 0
    assert path.read_bytes() == out
    assert out != classic.read_bytes()
