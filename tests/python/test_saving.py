"""Study.save and Result.to_csv write as the window saves: through a link to its target, keeping
the target's mode, leaving other files alone; what is no regular file is refused unchanged."""

import os
import re
import stat

import pytest

import orvan

STUDY = orvan.Study.defaults()
RESULT = STUDY.calculate()


@pytest.fixture(params=["save", "to_csv"])
def save(request):
    """Writes the study file, or the result's CSV, to a path."""
    if request.param == "save":
        return STUDY.save
    return RESULT.to_csv


@pytest.fixture
def written(save, tmp_path_factory):
    """The bytes `save` writes, taken from a fresh file of its own."""
    path = tmp_path_factory.mktemp("fresh") / "fresh"
    save(str(path))
    return path.read_bytes()


@pytest.fixture
def umask_027():
    """The process's umask set to 027 for the test, so that a new file's mode is known."""
    old = os.umask(0o027)
    yield
    os.umask(old)


def mode(path):
    return stat.S_IMODE(os.stat(path, follow_symlinks=False).st_mode)


def listing(folder):
    """Each entry of `folder`: its name, its kind (and a link's target)."""
    def kind(entry):
        if entry.is_symlink():
            return "link to " + os.readlink(entry)
        if entry.is_dir():
            return "folder"
        if stat.S_ISFIFO(entry.stat(follow_symlinks=False).st_mode):
            return "FIFO"
        return "file"

    return sorted((entry.name, kind(entry)) for entry in folder.iterdir())


def test_a_new_file_takes_the_mode_open_would_give(save, written, tmp_path, umask_027):
    path = tmp_path / "new"
    save(str(path))
    assert path.read_bytes() == written
    assert mode(path) == 0o640


def test_a_file_keeps_its_mode(save, written, tmp_path):
    path = tmp_path / "private"
    path.write_bytes(b"old")
    path.chmod(0o600)
    save(str(path))
    assert path.read_bytes() == written
    assert mode(path) == 0o600


def test_a_link_is_written_through_to_its_target(save, written, tmp_path):
    (tmp_path / "kept").mkdir()
    target = tmp_path / "kept" / "target"
    target.write_bytes(b"old")
    target.chmod(0o600)
    link = tmp_path / "link"
    link.symlink_to("kept/target")
    save(str(link))
    assert os.readlink(link) == "kept/target"
    assert target.read_bytes() == written
    assert mode(target) == 0o600
    assert listing(tmp_path) == [("kept", "folder"), ("link", "link to kept/target")]


def test_a_file_named_like_a_temporary_one_is_left_alone(save, written, tmp_path):
    path = tmp_path / "study"
    part = tmp_path / "study.part"
    part.write_bytes(b"another program's")
    save(str(path))
    assert path.read_bytes() == written
    assert part.read_bytes() == b"another program's"
    assert listing(tmp_path) == [("study", "file"), ("study.part", "file")]


@pytest.mark.parametrize("through_link", [False, True], ids=["fifo", "link to a fifo"])
def test_a_fifo_is_refused_with_nothing_changed(save, tmp_path, through_link):
    # Made here, never one of the machine's devices: a faulty save must have nothing to replace.
    fifo = tmp_path / "pipe"
    os.mkfifo(fifo)
    path = fifo
    if through_link:
        path = tmp_path / "link"
        path.symlink_to("pipe")
    before = listing(tmp_path)
    with pytest.raises(OSError, match=f"^cannot write {re.escape(str(path))}: not a regular file$"):
        save(str(path))
    assert listing(tmp_path) == before


def test_a_path_with_a_nul_byte_raises_value_error_as_open_does(save, tmp_path):
    path = tmp_path / "study"
    with pytest.raises(ValueError, match="embedded null byte"):
        open(str(path) + "\0x", "w")
    with pytest.raises(ValueError, match="embedded null byte"):
        save(str(path) + "\0x")
    assert listing(tmp_path) == []
