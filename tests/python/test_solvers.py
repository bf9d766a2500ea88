"""Study.goal_seek and Study.optimise hold the numbers of orvan-study --goal and --optimise, bit for
bit: the design point of the study so changed (JSON), the solved inputs (read back from the
report, whose numbers are the shortest texts that read back to the same doubles)."""

import json

import numpy as np
import orvan
import pytest

from conftest import EXAMPLES, cli_message, run_study

DEFAULTS = EXAMPLES / "defaults.orvan"


def same_bits(actual, expected):
    return np.array_equal(np.asarray(actual, dtype=np.float64).view(np.uint64),
                          np.asarray(expected, dtype=np.float64).view(np.uint64))


def cli_design(*arguments):
    """orvan-study's exit status, design figures by symbol and report lines for `arguments`."""
    status, out, err = run_study(DEFAULTS, "--format", "json", *arguments)
    lines = [cli_message(line + "\n") for line in err.splitlines()]
    design = {row["symbol"]: row["value"] for row in json.loads(out)["design"]} if out else {}
    return status, design, lines


def expect_design(study, design):
    figures = study.calculate().design
    assert design.keys() == figures.keys()
    for symbol, value in design.items():
        assert same_bits(figures[symbol], value), symbol


GOALS = {
    "found": (("F/mo", 35.0, "ealpha"), 0),
    "several": (("Etta_o", 0.105, "emo"), 0),
    "none": (("F/mo", 40.0, "ealpha"), 7),
}


@pytest.mark.parametrize("name", GOALS)
def test_goal_seek_is_the_clis(name):
    (figure, target, vary), expected_status = GOALS[name]
    result = orvan.Study.load(str(DEFAULTS)).goal_seek(figure, target, vary)
    status, design, lines = cli_design("--goal", f"{figure}={target!r}", "--vary", vary)
    assert status == expected_status
    assert lines == result.report
    if expected_status:
        assert result.status == "no solution" and result.study is None
        assert np.isnan(result.value) and result.lowest < target and not design
        return
    assert f"{vary} = {result.value!r} gives" in lines[0]
    assert result.study[vary] == result.value
    assert result.figures[figure] == result.figure
    assert abs(result.figure - target) <= 1e-10 * target
    assert (len(result.others) > 0) == (name == "several")
    expect_design(result.study, design)


def test_optimum_is_the_clis():
    study = orvan.Study.load(str(DEFAULTS))
    result = study.optimise(minimise="S", free={"ealpha": None, "lpt13": (20, 40)},
                            limits=["F/mo>=30", "M19<=1"])
    status, design, lines = cli_design("--optimise", "min S", "--free", "ealpha", "--free",
                                       "lpt13=20:40", "--limit", "F/mo>=30", "--limit", "M19<=1")
    assert status == 0 and result.status == "found"
    assert lines == result.report
    assert result.active == ["M19 ≤ 1"]
    assert result.ranges == {"ealpha": (0.3, 2.1), "lpt13": (20.0, 40.0)}
    for key, value in result.inputs.items():
        assert f"{key} = {value!r}" in lines[0]
        assert result.study[key] == value
    expect_design(result.study, design)
    assert 0 < len(result.history) <= result.evaluations


def test_infeasible_limits_are_named():
    result = orvan.Study.load(str(DEFAULTS)).optimise(minimise="S", free={"ealpha": None},
                                                      limits=["F/mo>=35", "S>=0.9"])
    assert result.status == "infeasible"
    assert result.conflicting == ["F/mo ≥ 35", "S ≥ 0.9"]


@pytest.mark.parametrize("call, error", [
    (lambda s: s.goal_seek("G", 1), ValueError),
    (lambda s: s.goal_seek("S", 1, "eettam"), ValueError),
    (lambda s: s.goal_seek("F/mo", 40, range=(0.3, 3)), orvan.StudyError),
    (lambda s: s.optimise(free={"emo": None}), ValueError),
    (lambda s: s.optimise(minimise="S", maximise="S", free={"emo": None}), ValueError),
    (lambda s: s.optimise(minimise="S", free={}), ValueError),
])
def test_refusals(call, error):
    with pytest.raises(error):
        call(orvan.Study.load(str(DEFAULTS)))


def test_no_point_with_a_value_is_said_as_the_cli_says_it():
    """S has no value at Mach 0 with Pt13 of 14.8 psia, whatever the bypass ratio."""
    study = orvan.Study.load(str(DEFAULTS))
    study.set(emo=0, lpt13=14.8)
    result = study.optimise(minimise="S", free={"ealpha": None})
    status, design, lines = cli_design("--set", "emo=0", "--set", "lpt13=14.8", "--optimise",
                                       "min S", "--free", "ealpha")
    assert status == 7 and not design
    assert result.status == "no value"
    assert result.inputs == {} and result.study is None
    assert np.isnan(result.figures["S"])
    assert lines == result.report
    assert result.report[0].startswith("optimum: the checks refuse the study or the model has "
                                       "no answer at every point tried")


def test_history_is_every_evaluation_marked_by_the_limits():
    result = orvan.Study.load(str(DEFAULTS)).optimise(
        minimise="S", free={"ealpha": None, "lpt13": (20, 40)}, limits=["F/mo>=30", "M19<=1"])
    assert len(result.history) == len(result.history_keeps_limits) == result.evaluations
    kept = [s for s, keeps in zip(result.history, result.history_keeps_limits) if keeps]
    assert min(kept) == result.figures["S"]


BAD_RANGES = [0.0, 5, "ab", b"xy", bytearray(b"xy"), (1,), (1, 2, 3), (None, None), ("a", 2),
              {1, 2}]


@pytest.mark.parametrize("bad", BAD_RANGES, ids=repr)
def test_a_range_that_is_not_two_numbers_is_a_type_error(bad):
    study = orvan.Study.load(str(DEFAULTS))
    with pytest.raises(TypeError, match=r"^range must be None or \(low, high\)"):
        study.goal_seek("F/mo", 35, range=bad)
    with pytest.raises(TypeError, match=r"^free\['ealpha'\] must be None or \(low, high\)"):
        study.optimise(minimise="S", free={"ealpha": bad})


def test_a_range_of_numbers_of_any_kind_is_taken():
    study = orvan.Study.load(str(DEFAULTS))
    for numbers in ([1, 2], np.array([1.0, 2.0]), (np.float32(1), np.int64(2))):
        assert study.goal_seek("F/mo", 35, range=numbers).range == (1.0, 2.0)


INF = float("inf")


@pytest.mark.parametrize("call, message", [
    (lambda s: s.goal_seek("F/mo", INF), "the target of F/mo must be a finite number, not INF"),
    (lambda s: s.goal_seek("F/mo", float("nan")), "must be a finite number, not NAN"),
    (lambda s: s.goal_seek("F/mo", 35, "lpt13", range=(20, INF), check=False),
     "the range of 'lpt13' runs from 20 to INF: its ends must be finite numbers"),
    (lambda s: s.goal_seek("F/mo", 35, range=(2, 1)),
     "the range of 'ealpha' runs from 2 to 1: its low end must lie below its high end"),
    (lambda s: s.optimise(minimise="S", free={"lpt13": (-INF, 40)}, check=False),
     "its ends must be finite numbers"),
    (lambda s: s.optimise(minimise="S", free={"ealpha": (2, 1)}),
     "its low end must lie below its high end"),
], ids=["infinite target", "target nan", "infinite end", "ends reversed", "infinite free end",
        "free ends reversed"])
def test_what_no_solver_can_take_is_a_value_error(call, message):
    with pytest.raises(ValueError, match=message):
        call(orvan.Study.load(str(DEFAULTS)))
