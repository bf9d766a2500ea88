"""evaluate gives, at any point, the doubles Calculate stores at that point of the grid."""

import subprocess
import sys
from fractions import Fraction

import numpy as np
import pytest

import orvan

from conftest import EXAMPLES
from test_results import same_bits

QUANTITIES = ["F/mo", "Fc/mc", "Ff/mf", "M9", "M19", "f", "S", "Etta_p", "Etta_t", "Etta_o"]


def test_evaluate_at_the_grid_points_gives_the_grid(study_file):
    study = orvan.Study.load(str(study_file))
    grid = study.calculate().grid
    figures = orvan.evaluate(study, mach=grid["Mo"], alpha=grid["Alpha"])
    assert list(figures) == QUANTITIES
    for name in QUANTITIES:
        assert same_bits(figures[name], grid[name]), name
        assert figures.units[name] == grid.units[name]


def test_axes_broadcast_to_the_grid_and_a_scalar_gives_floats():
    study = orvan.Study.load(str(EXAMPLES / "both-100x100.orvan"))
    result = study.calculate()
    # The 100 x 100 grid is more points than one pass of the engine takes.
    figures = orvan.evaluate(study, mach=result.mach[None, :], alpha=result.alpha[:, None])
    twice = orvan.evaluate(study, mach=np.tile(result.mach, 3), alpha=np.repeat(result.alpha[:3], 100))
    for name in QUANTITIES:
        assert same_bits(figures[name], result.grid[name]), name
        assert same_bits(twice[name], result.grid[name][:3].ravel()), name
    point = orvan.evaluate(study, mach=float(result.mach[7]), alpha=float(result.alpha[3]))
    assert isinstance(point["S"], float)
    assert same_bits(point["S"], result.grid["S"][3, 7])


def test_evaluate_defaults_to_the_design_point_mach_and_bypass_ratio():
    study = orvan.Study(cmbCond="Both", eloop1min=1.1, eloop1max=1.1, eloop2min=0.8, eloop2max=0.8,
                        check=False)
    grid = study.calculate(check=False).grid
    assert same_bits(orvan.evaluate(study)["F/mo"], grid["F/mo"][0, 0])


def test_a_fault_at_a_point_raises_as_calculate_does_there():
    study = orvan.Study(eloop1min=-2, eloop1max=0, eloop1step=0.5, check=False)
    with pytest.raises(orvan.FloatingPointFault) as calculating:
        study.calculate(check=False)
    with pytest.raises(orvan.FloatingPointFault) as evaluating:
        orvan.evaluate(study, mach=[0.5, 0.6], alpha=[0.5, -1])
    assert str(evaluating.value) == str(calculating.value)


# Each argument in a process of its own: a crash must fail its case, not end the test run.
EVALUATE_AND_REPORT = """
import datetime, sys
import numpy as np
import orvan
try:
    orvan.evaluate(orvan.Study.defaults(), {arguments})
except TypeError as error:
    print(error)
else:
    print("no error")
"""


@pytest.mark.parametrize("arguments, message", [
    ("mach='abc'", "mach must hold real numbers only, not str"),
    ("mach=object()", "mach must hold real numbers only, not object"),
    ("mach={}", "mach must hold real numbers only, not dict"),
    ("alpha='x'", "alpha must hold real numbers only, not str"),
    ("mach=[0.5, None]", "mach must hold real numbers only, not NoneType"),
    ("alpha=[[1.0], [None]]", "alpha must hold real numbers only, not NoneType"),
    ("mach=datetime.datetime(2024, 5, 1)", "mach must hold real numbers only, not datetime"),
    ("mach=np.datetime64('2024-05-01')", "mach must hold real numbers only, not datetime64"),
    ("alpha=1 + 2j", "alpha must hold real numbers only, not complex"),
    ("alpha=np.array([1.0, 2j])", "alpha must hold real numbers only, not complex128"),
    ("mach=['0.5', '0.6']", "mach must hold real numbers only, not str96"),
])
def test_an_argument_that_is_no_real_number_raises_type_error(arguments, message):
    run = subprocess.run([sys.executable, "-c", EVALUATE_AND_REPORT.format(arguments=arguments)],
                         capture_output=True, text=True, check=False)
    assert (run.returncode, run.stdout) == (0, message + "\n"), run.stderr


def test_real_numbers_of_any_kind_give_the_figures_of_floats():
    study = orvan.Study.defaults()
    floats = orvan.evaluate(study, mach=[0.5, 0.75], alpha=[1.0, 2.0])
    others = [
        orvan.evaluate(study, mach=[Fraction(1, 2), np.float32(0.75)], alpha=[1, 2]),
        orvan.evaluate(study, mach=np.array([0.5, 0.75], dtype=object),
                       alpha=np.array([1, 2], dtype=np.uint8)),
    ]
    for figures in others:
        for name in QUANTITIES:
            assert same_bits(figures[name], floats[name]), name
