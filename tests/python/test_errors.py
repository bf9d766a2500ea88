"""Faults raise the module's classes with orvan-study's messages, which are the window's."""

import pytest

import orvan

from conftest import EXAMPLES, cli_message, run_study

# orvan-study's exit status for each kind of failure.
CLASS_OF_STATUS = {
    2: orvan.StudyError,
    3: orvan.InvalidNumberError,
    4: orvan.FloatingPointFault,
    5: orvan.RangeRefusedError,
}

CALCULATION_CASES = {
    "no number": {"emo": "0,7x"},
    "not a number": {"ealpha": "nan"},
    "division by zero": {"ehpr": "0"},
    "step of 0": {"eloop1step": "0"},
    "too many points": {"eloop2step": "0.001"},
}


@pytest.mark.parametrize("settings", CALCULATION_CASES.values(), ids=CALCULATION_CASES.keys())
def test_calculation_faults_raise_the_class_and_message_of_orvan_study(settings):
    defaults = EXAMPLES / "defaults.orvan"
    status, _, err = run_study(defaults, *[f"--set={key}={value}" for key, value in settings.items()])
    expected = CLASS_OF_STATUS[status]
    with pytest.raises(expected) as raised:
        study = orvan.Study.load(str(defaults))
        study.set(**settings)
        study.calculate()
    assert str(raised.value) == cli_message(err)
    assert type(raised.value) is expected and isinstance(raised.value, orvan.Error)


CHECK_CASES = {
    "single value": {"emo": 1.5},
    "altitude": {"eto": 400},
    "range start": {"eloop2min": -1},
    "range step": {"eloop1step": 0.001},
}


@pytest.mark.parametrize("settings", CHECK_CASES.values(), ids=CHECK_CASES.keys())
def test_check_and_load_raise_the_study_file_message(settings, tmp_path):
    study = orvan.Study(check=False, **settings)
    path = tmp_path / "refused.orvan"
    study.save(str(path), check=False)  # past the window's checks only when asked
    status, _, err = run_study(path)
    assert status == 2
    with pytest.raises(orvan.StudyError) as loading:
        orvan.Study.load(str(path))
    assert str(loading.value) == cli_message(err)
    with pytest.raises(orvan.StudyError) as checking:
        study.check()
    assert str(checking.value) == cli_message(err).replace(f'"{path}"', '"study"', 1)


def test_a_file_that_is_no_study_raises_the_study_file_message(tmp_path):
    path = tmp_path / "broken.orvan"
    path.write_text('{"version": 1,')
    status, _, err = run_study(path)
    assert status == 2
    with pytest.raises(orvan.StudyError) as raised:
        orvan.Study.load(str(path))
    assert str(raised.value) == cli_message(err)


def test_what_no_study_holds_is_refused_when_set():
    study = orvan.Study.defaults()
    with pytest.raises(KeyError):
        study.set(nozzle=0.9)
    with pytest.raises(orvan.StudyError, match='"cmbCond" must be one of "Mo", "Alpha", "Both"'):
        study.set(cmbCond="Beta")
    with pytest.raises(orvan.InvalidNumberError, match="'x' is not a valid floating point value"):
        study.set(emo="x")
    assert study == orvan.Study.defaults()


def test_a_file_that_cannot_be_written_raises_os_error(tmp_path):
    with pytest.raises(OSError):
        orvan.Study.defaults().save(str(tmp_path / "no such folder" / "study.orvan"))
    with pytest.raises(OSError):
        orvan.Study.defaults().calculate().to_csv(str(tmp_path))
