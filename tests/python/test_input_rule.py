"""One rule for a study's inputs in the module, as in study files and orvan-study: set, save and
calculate refuse by key what the window's checks and the Engine data checks refuse, check=False
goes past the window's checks only, and what no study file can hold is never taken."""

import json
import math
import re

import pytest

import orvan

from conftest import EXAMPLES, cli_message, run_study

DEFAULTS = EXAMPLES / "defaults.orvan"

# key, value, the message after the study's name, and whether check=False still refuses it.
RULE_CASES = {
    "Mach number above 1": ("emo", 1.5, '"emo" must be a number from 0 to 1, not 1.5.', False),
    "altitude above its range": ("eto", 200, '"eto" must be an altitude from 0 to 180 kft, not '
                                 '200.', False),
    "range of more points than an axis holds": (
        "eloop1step", 0.001, '"eloop1step" must be a step above 0 that gives at most 100 points '
        'from 0.7 to 2.1 (the window would put 0.0141414141414141), not 0.001.', False),
    "equal compressor pressures": (
        "lpt25", 14.7, '"lpt25" fails the Engine data checks: Pt2.5 must differ from Pt2: equal '
        'pressures give the low-pressure compressor no efficiency.', True),
    "pressure of 0": ("lpt4", 0, '"lpt4" fails the Engine data checks: Pt4 must be above 0 psia, '
                      'not 0.', True),
}


def rule_message(study_name, problem):
    return f'"{study_name}": {problem}'


def file_with(tmp_path, key, value):
    """The defaults example with one value changed, written as a study file."""
    study = json.loads(DEFAULTS.read_text())
    study[key] = value
    path = tmp_path / "changed.orvan"
    path.write_text(json.dumps(study, indent=4))
    return path


@pytest.mark.parametrize("key, value, problem, refused_unchecked", RULE_CASES.values(),
                         ids=RULE_CASES.keys())
def test_file_setting_and_module_refuse_alike(key, value, problem, refused_unchecked, tmp_path):
    path = file_with(tmp_path, key, value)
    status, out, err = run_study(path)
    assert (status, out, cli_message(err)) == (2, b"", rule_message(path, problem))
    with pytest.raises(orvan.StudyError) as loading:
        orvan.Study.load(str(path))
    assert str(loading.value) == rule_message(path, problem)

    status, out, err = run_study(DEFAULTS, "--set", f"{key}={value}")
    assert (status, out, cli_message(err)) == (2, b"", rule_message(DEFAULTS, problem))
    loaded = orvan.Study.load(str(DEFAULTS))
    with pytest.raises(orvan.StudyError) as setting:
        loaded.set(**{key: value})
    assert str(setting.value) == rule_message(DEFAULTS, problem)

    study = orvan.Study.defaults()
    for refused in (lambda: study.set(**{key: value}), lambda: study.__setitem__(key, value),
                    lambda: orvan.Study(**{key: value})):
        with pytest.raises(orvan.StudyError) as raised:
            refused()
        assert str(raised.value) == rule_message("study", problem)
    assert study == orvan.Study.defaults()


@pytest.mark.parametrize("key, value, problem, refused_unchecked", RULE_CASES.values(),
                         ids=RULE_CASES.keys())
def test_unchecked_goes_past_the_windows_checks_only(key, value, problem, refused_unchecked,
                                                     tmp_path):
    if refused_unchecked:
        with pytest.raises(orvan.StudyError, match=re.escape(problem)):
            orvan.Study(check=False, **{key: value})
        status, _, err = run_study(DEFAULTS, "--unchecked", "--set", f"{key}={value}")
        assert (status, cli_message(err)) == (2, rule_message(DEFAULTS, problem))
        return
    study = orvan.Study(check=False, **{key: value})
    assert study[key] == value
    path = tmp_path / "unchecked.orvan"
    study.save(str(path), check=False)
    assert orvan.Study.load(str(path), check=False) == study
    status, out, err = run_study(path, "--unchecked", "--output", "design")
    unchecked = orvan.Study.load(str(DEFAULTS))
    unchecked.set(**{key: value}, check=False)
    try:
        csv = tmp_path / "design.csv"
        unchecked.calculate(check=False).to_csv(str(csv), output="design")
    except orvan.Error as calculating:
        # Calculate's own refusal, the same in both.
        assert status != 2 and cli_message(err) == str(calculating)
    else:
        assert status == 0 and csv.read_bytes() == out
    # Checked, the same study is refused everywhere.
    for refused in (study.check, study.calculate, lambda: study.save(str(tmp_path / "no.orvan"))):
        with pytest.raises(orvan.StudyError, match='^"study": '):
            refused()


@pytest.mark.parametrize("key, value, problem, refused_unchecked",
                         [case for case in RULE_CASES.values() if not case[3]],
                         ids=[name for name, case in RULE_CASES.items() if not case[3]])
def test_save_of_a_refused_value_creates_no_file(key, value, problem, refused_unchecked,
                                                 tmp_path):
    study = orvan.Study(check=False, **{key: value})
    path = tmp_path / "refused.orvan"
    with pytest.raises(orvan.StudyError) as saving:
        study.save(str(path))
    assert str(saving.value) == rule_message("study", problem)
    assert list(tmp_path.iterdir()) == []


NEVER_TAKEN = {
    "infinity": ("lpt25", math.inf, '"lpt25" must be a finite number, not INF.'),
    "minus infinity": ("ehpr", -math.inf, '"ehpr" must be a finite number, not -INF.'),
    "not a number": ("emo", math.nan, '"emo" must be a finite number, not NAN.'),
    "empty engine name": ("engine", "", '"engine" must name the engine in a text, not "".'),
}


@pytest.mark.parametrize("key, value, problem", NEVER_TAKEN.values(), ids=NEVER_TAKEN.keys())
@pytest.mark.parametrize("check", [True, False])
def test_what_no_study_file_holds_is_never_taken(key, value, problem, check):
    study = orvan.Study.defaults()
    with pytest.raises(orvan.StudyError) as raised:
        study.set(**{key: value}, check=check)
    assert str(raised.value) == rule_message("study", problem)
    assert study == orvan.Study.defaults()


def test_set_is_all_or_nothing():
    study = orvan.Study.defaults()
    with pytest.raises(KeyError):
        study.set(emo=0.5, emx=1)
    with pytest.raises(orvan.StudyError):
        study.set(emo=0.5, lpt25=14.7)
    with pytest.raises(TypeError):
        study.set(emo=0.5, engine=5)
    assert study == orvan.Study.defaults()
    # Inputs that pass only together are taken together.
    study.set(cmbCond="Alpha", eloop1min=0, eloop1max=1, eloop1step=0.1, eloop2min=0.3,
              eloop2max=2.1, eloop2step=0.2)
    assert study.mode == "Alpha"


WRONG_TYPES = {
    "list for a number": lambda s: s.set(emo=[1, 2]),
    "None for a number": lambda s: s.set(emo=None),
    "bool for a number": lambda s: s.set(emo=True),
    "complex number": lambda s: s.set(emo=1 + 2j),
    "bytes for a number": lambda s: s.set(lpt25=b"70"),
    "number for the engine": lambda s: s.set(engine=5),
    "number for a box": lambda s: s.set(cmbCond=1),
    "text for metric": lambda s: s.set(metric="x"),
    "number for metric": lambda s: s.set(metric=1),
    "text for metric when made": lambda s: orvan.Study(metric="x"),
    "None for metric of the defaults": lambda s: orvan.Study.defaults(metric=None),
    "item of a wrong type": lambda s: s.__setitem__("emo", {}),
    "check that is no bool": lambda s: s.set(emo=0.7, check="no"),
    "check of None": lambda s: s.calculate(check=None),
}


@pytest.mark.parametrize("call", WRONG_TYPES.values(), ids=WRONG_TYPES.keys())
def test_a_value_of_a_wrong_type_raises_type_error(call):
    study = orvan.Study.defaults()
    with pytest.raises(TypeError):
        call(study)
    assert study == orvan.Study.defaults()


def test_type_error_names_the_key_and_what_it_takes():
    with pytest.raises(TypeError, match='^"emo" takes a number or a text as typed in the window, '
                       'not list.$'):
        orvan.Study.defaults().set(emo=[1, 2])
    with pytest.raises(TypeError, match='^"engine" takes a text, not int.$'):
        orvan.Study.defaults().set(engine=5)
