"""Studies read, change and write as the window's study files."""

import pytest

import orvan

from conftest import EXAMPLES


def test_saving_a_loaded_study_writes_its_file_again(study_file, tmp_path):
    path = tmp_path / "again.orvan"
    orvan.Study.load(str(study_file)).save(str(path))
    assert path.read_bytes() == study_file.read_bytes()


def test_a_changed_study_reads_back_the_same(tmp_path):
    study = orvan.Study.defaults(metric=True)
    study.set(emo=0.1 + 0.2, lpt25=70, eto=-0.0, cmbCond="Both", chart2y="S", engine="Lab fan")
    study["ltt4"] = "1.7e3"
    path = tmp_path / "changed.orvan"
    study.save(str(path))
    again = orvan.Study.load(str(path))
    assert again == study
    assert again.to_dict() == study.to_dict()
    assert again["emo"] == 0.1 + 0.2 and again["ltt4"] == 1700 and again["engine"] == "Lab fan"
    assert again != orvan.Study.defaults(metric=True)


def test_defaults_are_the_window_as_it_opens():
    assert orvan.Study.defaults() == orvan.Study.load(str(EXAMPLES / "defaults.orvan"))
    metric = orvan.Study.defaults(metric=True)
    assert metric.metric and metric == orvan.Study(metric=True)
    for number in orvan.inputs():
        assert metric[number["key"]] == number["metric_default"]


def test_the_cycle_model_is_a_key_of_every_study(tmp_path):
    study = orvan.Study.defaults()
    assert study["model"] == "classic" and "model" in orvan.Study.keys()
    with pytest.raises(
        orvan.StudyError, match='"model" must be one of "classic", "cpg", "tpg", not "Classic"'
    ):
        study.set(model="Classic")
    study.set(model="classic")
    path = tmp_path / "classic.orvan"
    study.save(str(path))
    assert path.read_bytes() == (EXAMPLES / "defaults.orvan").read_bytes()
