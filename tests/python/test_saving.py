"""Study.save and Result.to_csv write as the window saves: through a link to its target, keeping
the target's mode, leaving other files alone, even when killed; what is no regular file is refused
unchanged. They and Study.load take a path as open() does."""

import json
import os
import pathlib
import random
import re
import signal
import stat
import time

import pytest

import orvan
from conftest import EXAMPLES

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


class PathLike:
    """A path object of a script's own: os.PathLike through __fspath__ alone."""

    def __init__(self, path):
        self.path = str(path)

    def __fspath__(self):
        return self.path


PATH_KINDS = [str, pathlib.Path, os.fsencode, PathLike]
PATH_KIND_IDS = ["str", "pathlib.Path", "bytes", "os.PathLike"]


@pytest.mark.parametrize("kind", PATH_KINDS, ids=PATH_KIND_IDS)
def test_save_takes_a_path_as_open_does(save, written, tmp_path, kind):
    path = tmp_path / "saved"
    save(kind(path))
    assert path.read_bytes() == written
    assert listing(tmp_path) == [("saved", "file")]


@pytest.mark.parametrize("kind", PATH_KINDS, ids=PATH_KIND_IDS)
def test_load_takes_a_path_as_open_does(tmp_path, kind):
    path = tmp_path / "study.orvan"
    changed = orvan.Study(emo=0.7)
    changed.save(str(path))
    assert orvan.Study.load(kind(path)) == changed


@pytest.mark.parametrize("not_a_path", [3.5, None, ["study.orvan"]], ids=["float", "None", "list"])
def test_what_is_no_path_raises_type_error_as_open_does(save, not_a_path):
    with pytest.raises(TypeError) as expected:
        open(not_a_path, encoding="utf-8")
    message = f"^{re.escape(str(expected.value))}$"
    with pytest.raises(TypeError, match=message):
        save(not_a_path)
    with pytest.raises(TypeError, match=message):
        orvan.Study.load(not_a_path)


@pytest.mark.parametrize("kind", [str, os.fsencode], ids=["str", "bytes"])
def test_load_refuses_a_path_with_a_nul_byte_as_open_does(tmp_path, kind):
    # A study stands where the path would end if it were cut short at its NUL.
    STUDY.save(str(tmp_path / "a"))
    path = kind(str(tmp_path / "a") + "\0b.orvan")
    with pytest.raises(ValueError, match="^embedded null byte$"):
        open(path, "rb")
    with pytest.raises(ValueError, match="^embedded null byte$") as raised:
        orvan.Study.load(path)
    assert type(raised.value) is ValueError


# 249 and 255 bytes, a name as long as a file system allows (NAME_MAX) and nearly so: the
# temporary file's name must fit beside it.
LONG_NAMES = ["a" * 245 + ".csv", "b" * 251 + ".csv"]


@pytest.mark.parametrize("name", LONG_NAMES, ids=["249", "255"])
@pytest.mark.parametrize("existing", [False, True], ids=["new", "replaced"])
def test_a_name_as_long_as_names_go_is_written(save, written, tmp_path, name, existing):
    path = tmp_path / name
    if existing:
        path.write_bytes(b"old")
    save(str(path))
    assert path.read_bytes() == written
    assert listing(tmp_path) == [(name, "file")]


@pytest.mark.parametrize("name", LONG_NAMES, ids=["249", "255"])
def test_a_study_of_a_name_as_long_as_names_go_loads(tmp_path, name):
    changed = orvan.Study(lpt25=70)
    changed.save(str(tmp_path / name))
    assert orvan.Study.load(str(tmp_path / name)) == changed


def test_a_name_of_bytes_that_are_no_utf8_is_written_read_and_shown(tmp_path):
    path = os.fsencode(tmp_path) + b"/\xff.orvan"
    STUDY.save(path)
    assert orvan.Study.load(path) == STUDY
    assert repr(orvan.Study.load(path)).startswith(f"<orvan.Study {tmp_path}/\\xff.orvan: ")
    with open(path, "w", encoding="utf-8") as file:
        file.write('{"version": 2}')
    with pytest.raises(orvan.StudyError) as raised:
        orvan.Study.load(path)
    assert str(raised.value) == (f'"{tmp_path}/\\xff.orvan": "version" must be 1, the version '
                                 'this program reads, not 2.')


def defaults_with(key, value):
    """The text of the defaults example with `key` set to `value`."""
    study = json.loads((EXAMPLES / "defaults.orvan").read_text(encoding="utf-8"))
    study[key] = value
    return json.dumps(study)


@pytest.mark.parametrize("text, problem", [
    (defaults_with("emo\0", 0.8), '"emo\\x00" is not a key of a study file.'),
    (defaults_with("emo\0x", 0.8), '"emo\\x00x" is not a key of a study file.'),
    (defaults_with("cmbCond", "Mo\0"),
     '"cmbCond" must be one of "Mo", "Alpha", "Both", not "Mo\\x00".'),
], ids=["key", "key before more", "text"])
def test_a_nul_in_the_file_is_shown_escaped_in_a_whole_message(tmp_path, text, problem):
    path = tmp_path / "bad.orvan"
    path.write_text(text, encoding="utf-8")
    with pytest.raises(orvan.StudyError) as raised:
        orvan.Study.load(path)
    assert str(raised.value) == f'"{path}": {problem}'


def test_a_killed_save_leaves_the_file_whole_and_seldom_a_whole_file_beside(save, written,
                                                                          tmp_path):
    """Saves killed at moments of their own, as a user ends a script that is saving. The file
    holds the old contents or the new ones whole. The temporary file has no name until it holds
    the new contents whole: only a kill between naming it and renaming it over the file (Linux
    has no call that links a file over another), some per cent of a save, leaves it beside."""
    path = tmp_path / "saved"
    path.write_bytes(b"old")
    moments = random.Random(2024)  # the same moments each run
    leaving_a_file = 0
    for kill in range(50):
        saver = os.fork()
        if saver == 0:
            try:
                while True:
                    save(str(path))
            finally:
                os._exit(1)
        time.sleep(moments.uniform(0, 0.01))
        os.kill(saver, signal.SIGKILL)
        _, status = os.waitpid(saver, 0)
        assert os.WIFSIGNALED(status), f"the saver failed on its own, kill {kill}"
        assert path.read_bytes() in (b"old", written), f"kill {kill}"
        left = [entry for entry in tmp_path.iterdir() if entry != path]
        for entry in left:
            assert entry.read_bytes() == written, f"kill {kill}: {entry.name} is not whole"
            entry.unlink()
        leaving_a_file += bool(left)
    assert leaving_a_file <= 10
