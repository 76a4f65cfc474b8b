"""The asset build, run on a copy of the tool with a few tiny sources."""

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

    def build(self):
        """Runs the build."""
        return subprocess.run([sys.executable, self.root / "build.py", "--out", self.out], capture_output=True,
                              text=True)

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

    def test_a_half_made_asset_fails_every_time_and_is_never_delivered(self):
        self.notes("pond", good="a")
        self.write("bad", "from kit.registry import asset\nasset('bad', '', lambda path: path.write_text('x') / 0)")
        for _ in range(2):
            self.assertNotEqual(self.build().returncode, 0)
            self.assertEqual(self.built(), {"good": "a"})


class AssetTarget(TinySources, unittest.TestCase):
    """The build's target, on a copy of the project with the tool and one tiny source."""

    def copy_project(self):
        """Lays out a new copy."""
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name in ["CMakeLists.txt", "CMakePresets.json"]:
            shutil.copy(PROJECT / name, self.root)
        for name in ["engine", "Classes"]:
            shutil.copytree(PROJECT / name, self.root / name)
        self.copy_tool(self.root / "art")
        self.notes("pond", hello="a")

    def files(self):
        """All that the copy of the project holds."""
        return {path.relative_to(self.root) for path in self.root.rglob("*")}

    def test_an_apps_build_writes_only_in_its_own_folder(self):
        """Plain or through the preset for the library (with nothing to compile here), the cache goes in it too."""
        plain = ["-S", ".", "-B", "elsewhere", "-DMARROWPINE_DESKTOP=OFF", "-DMARROWPINE_HARNESS=OFF"]
        for configure, folder in [(plain, "elsewhere"), (["--preset", "library"], "build-library")]:
            with self.subTest(configure[0]):
                self.copy_project()
                source = self.files()
                for command in [["cmake", *configure, "-DMARROWPINE_LIBRARY=OFF"],
                                ["cmake", "--build", folder, "--target", "assets"]]:
                    result = subprocess.run(command, cwd=self.root, capture_output=True, text=True)
                    self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertEqual((self.root / folder / "assets/hello").read_text(), "a")
                self.assertEqual({path for path in self.files() - source if path.parts[0] != folder}, set())


if __name__ == "__main__":
    unittest.main()
