"""The asset build, run on a copy of the tool with a few tiny sources."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
ART = PROJECT / "art"

TOOL = """
from kit.registry import asset
def note(name, words):
    asset(name, words, lambda path: path.write_text(words{}))
"""
# A picture, a tune and a spoken line, made by the tools that make the game's own.
DOTS = """
from kit import *
picture("dot.jpg", 16, 16, circle(5, RED, 8, 8))
sprite("dot.png", 16, 16, circle(5, RED))
"""
TUNE = "X:1\nT:Chime\nF:chime.ogg\nR:once\nM:2/4\nL:1/8\nQ:1/4=120\nK:C\nV:1\nCEGc |\n"
VOICE = "hello.ogg\ttell\tHello!\n"


class TinySources:
    """Writes a copy of the tool, and sources for it, into a test's own folder."""

    def copy_tool(self, folder):
        """Puts the tool into a folder, with no sources but the module that the others use."""
        shutil.copytree(ART / "kit", folder / "kit")
        shutil.copy(ART / "build.py", folder)
        (folder / "screens").mkdir()
        self.screens = folder / "screens"
        self.write("tool", TOOL.format(""))

    def write(self, module, source):
        """Adds or replaces a source module."""
        (self.screens / f"{module}.py").write_text(source)

    def notes(self, module, **files):
        """Writes a module that registers small text files."""
        self.write(module, "from screens.tool import note\n" + "".join(f"note{item!r}\n" for item in files.items()))


class AssetBuild(TinySources, unittest.TestCase):
    """Each test has a source tree, a cache and an output folder of its own."""

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "assets"
        self.copy_tool(self.root)

    def build(self, path=None):
        """Runs the build, with the tools of another path if one is given."""
        return subprocess.run([sys.executable, self.root / "build.py", "--out", self.out], capture_output=True,
                              text=True, env={**os.environ, "PATH": path} if path else None)

    def built(self):
        """What the output folder holds."""
        return {path.name: path.read_text() for path in self.out.iterdir()}

    def test_follows_recipes_and_tools_and_is_silent_otherwise(self):
        self.notes("pond", kept="a", changed="b", dropped="c")
        self.build()
        self.assertEqual(self.build().stdout, "")
        self.notes("pond", kept="a", changed="d")
        self.assertIn("1 updated, 1 removed", self.build().stdout)
        self.assertEqual(self.built(), {"kept": "a", "changed": "d"})
        self.write("tool", TOOL.format(".upper()"))
        self.build()
        self.assertEqual(self.built(), {"kept": "A", "changed": "D"})

    def test_removes_only_what_it_made(self):
        self.out.mkdir()
        (self.out / "notes").write_text("the player's own")
        self.notes("pond", kept="a", dropped="b")
        self.build()
        self.notes("pond", kept="a")
        self.assertIn("0 updated, 1 removed", self.build().stdout)
        self.assertEqual(self.built(), {"kept": "a", "notes": "the player's own"})

    def test_a_name_registered_twice_names_both_modules(self):
        self.notes("meadow", same="a")
        self.notes("pond", same="b")
        result = self.build()
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("screens.meadow and screens.pond", result.stderr)

    def path_without(self, hidden):
        """A folder with the programs on the path but the hidden ones; with hidden None, an empty one."""
        folder = self.root / "bin"
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir()
        for tools in os.environ["PATH"].split(os.pathsep):
            for tool in Path(tools).glob("*"):
                if hidden is not None and tool.name not in hidden and not (folder / tool.name).exists():
                    (folder / tool.name).symlink_to(tool)
        return str(folder)

    def test_missing_tools_are_named_in_one_line_before_anything_is_made(self):
        """By the packages that give them, which are among those that playing installs."""
        play = set((PROJECT / ".ci/packages/play.txt").read_text().split())
        self.notes("pond", kept="a")
        for hidden in [{"fluidsynth", "sox"}, None]:
            with self.subTest(hidden=hidden):
                result = self.build(self.path_without(hidden))
                self.assertEqual((result.returncode, result.stdout, len(result.stderr.splitlines())), (1, "", 1))
                named = result.stderr.split(": ")[-1].split()
                self.assertLessEqual({"fluidsynth", "sox"}, set(named))
                self.assertLessEqual(set(named), play)
                if hidden:
                    self.assertEqual(named, ["fluidsynth", "sox"])
                self.assertFalse(self.out.exists())

    def test_a_half_made_asset_fails_every_time_and_is_never_delivered(self):
        self.notes("pond", good="a")
        self.write("bad", "from kit.registry import asset\nasset('bad', '', lambda path: path.write_text('x') / 0)")
        for _ in range(2):
            self.assertNotEqual(self.build().returncode, 0)
            self.assertEqual(self.built(), {"good": "a"})

    def test_a_body_of_more_parts_than_the_game_takes_is_refused(self):
        """The game counts a body of more than 8 fixtures, or of an outline cut into more than 16 pieces, as missing."""
        def saw(teeth):
            return [(0, 0), *((100 - 100 * tooth / teeth - offset, -10 - 10 * (offset > 0))
                              for tooth in range(teeth) for offset in (0, 50 / teeth)), (0, -10)]
        for bodies, refused in [(f"circles=[(10, 0, 0)] * 7, outlines=[{saw(3)}]", None),
                                ("circles=[(10, 0, 0)] * 9", '"thing" has more fixtures'),
                                (f"outlines=[{saw(20)}]", '"thing" has more fixtures')]:
            with self.subTest(bodies):
                self.write("pond", f"from kit.bodies import shape_body\nshape_body('pond.plist', 'thing', {bodies})")
                result = self.build()
                if refused:
                    self.assertIn(refused, result.stderr)
                else:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertEqual(self.built()["pond.plist"].count("<key>fixture_type</key>"), 8)


class AssetTarget(TinySources, unittest.TestCase):
    """The build's target, on a copy of the project with the tool and tiny sources."""

    def copy_project(self):
        """Lays out a new copy, with the tools that make pictures and sounds and a source for each of them."""
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name in ["CMakeLists.txt", "CMakePresets.json"]:
            shutil.copy(PROJECT / name, self.root)
        for name in ["engine", "Classes"]:
            shutil.copytree(PROJECT / name, self.root / name)
        self.copy_tool(self.root / "art")
        self.notes("pond", hello="a")
        self.write("dots", DOTS)
        (self.root / "art/sound").mkdir()
        for name in ["mastering.py", "music.py", "voice.py"]:
            shutil.copy(ART / "sound" / name, self.root / "art/sound")
        (self.root / "art/sound/tunes.abc").write_text(TUNE)
        (self.root / "art/sound/voice.tsv").write_text(VOICE)

    def files(self):
        """All that the copy of the project holds."""
        return {path.relative_to(self.root) for path in self.root.rglob("*")}

    def test_an_apps_build_writes_only_in_its_own_folder(self):
        """Plain or through the preset for the library (with nothing to compile here), the cache goes in it too, and
        no tool writes into the home folder or the temporary one."""
        plain = ["-S", ".", "-B", "elsewhere", "-G", "Ninja", "-DMARROWPINE_DESKTOP=OFF", "-DMARROWPINE_HARNESS=OFF"]
        for configure, folder in [(plain, "elsewhere"), (["--preset", "library"], "build-library")]:
            with self.subTest(configure[0]):
                self.copy_project()
                source = self.files()
                outside = Path(self.enterContext(tempfile.TemporaryDirectory()))
                environment = {name: value for name, value in os.environ.items() if not name.startswith("XDG_")}
                environment.update(HOME=str(outside / "home"), TMPDIR=str(outside / "tmp"))
                for name in ["home", "tmp"]:
                    (outside / name).mkdir()
                for command in [["cmake", *configure, "-DMARROWPINE_LIBRARY=OFF"],
                                ["cmake", "--build", folder, "--target", "assets"]]:
                    result = subprocess.run(command, cwd=self.root, capture_output=True, text=True, env=environment)
                    self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                built = self.root / folder / "assets"
                self.assertEqual((built / "hello").read_text(), "a")
                self.assertEqual({path.name for path in built.iterdir()},
                                 {"hello", "dot.jpg", "dot.png", "chime.ogg", "hello.ogg"})
                self.assertEqual({path for path in self.files() - source if path.parts[0] != folder}, set())
                self.assertEqual(set(outside.rglob("*")), {outside / "home", outside / "tmp"})


if __name__ == "__main__":
    unittest.main()
