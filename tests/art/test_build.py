"""The asset build, run on a copy of the tool with a few tiny sources."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"

TOOL = """
from kit.registry import asset
def note(name, words):
    asset(name, words, lambda path: path.write_text(words{}))
"""


class AssetBuild(unittest.TestCase):
    """Each test has a source tree, a cache and an output folder of its own."""

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "assets"
        shutil.copytree(ART / "kit", self.root / "kit")
        shutil.copy(ART / "build.py", self.root)
        (self.root / "screens").mkdir()
        self.write("tool", TOOL.format(""))

    def write(self, module, source):
        """Adds or replaces a source module."""
        (self.root / "screens" / f"{module}.py").write_text(source)

    def notes(self, module, **files):
        """Writes a module that registers small text files."""
        self.write(module, "from screens.tool import note\n" + "".join(f"note{item!r}\n" for item in files.items()))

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


if __name__ == "__main__":
    unittest.main()
