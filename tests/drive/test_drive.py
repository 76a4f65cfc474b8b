"""Talks to the harness on its pipe. Usage: test_drive.py PROGRAM"""

import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

PROGRAM = sys.argv.pop(1)
ANDROID_NOTES = Path(__file__).resolve().parents[2] / "docs/android.md"


def drive(*lines, options=()):
    """Gives the reply to each line."""
    result = subprocess.run([PROGRAM, *options], input="\n".join(lines) + "\n", capture_output=True, text=True,
                            check=True)
    return [json.loads(reply) for reply in result.stdout.splitlines()]


class Drive(unittest.TestCase):
    def test_plays_looks_and_listens(self):
        """The game starts from what was set, on the day and in the language asked for."""
        with tempfile.TemporaryDirectory() as folder:
            *_, coins, day, absent, events, look, stats, shot = drive(
                "set isRewardsOpenToday9 true", "step 310", "down 0 250 250", "step 1", "up 0 250 250", "step 40",
                "get TotalCoins", "get RewardDate", "get Tool1", "events", "look", "stats", f"shot {folder}/map.png",
                options=("--data-dir", folder, "--date", "2031-05-09", "--locale", "fr", "--seed", "7"))
            self.assertEqual(Path(folder, "map.png").read_bytes()[:4], b"\x89PNG")
        self.assertEqual((coins, day, absent), ({"value": 0, "saved": 0}, {"value": 9, "saved": 9},
                                                {"value": None, "saved": None}))
        self.assertEqual((events["host"][0], events["missing"], shot), ("call_multilang 1", [], {}))
        self.assertIn("play button.ogg", events["sounds"])
        self.assertEqual(look["screen"], "LevelScreen")
        self.assertEqual(look["nodes"][0], {"box": [0, 0, 1024, 768], "rotation": 0, "opacity": 255,
                                            "colour": [255, 255, 255], "picture": "LevelScreen_bg_part3.jpg"})
        self.assertGreater(stats["nodes"], len(look["nodes"]))

    def test_get_reads_a_value_as_the_game_does(self):
        """A stored " 250" is no number to the game, and so none to get."""
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "settings.xml").write_text('<settings><value key="TotalCoins"> 250</value>'
                                                    '<value key="isGameLaunchFirstTime">true</value></settings>')
            replies = drive("get TotalCoins", "get isGameLaunchFirstTime", "step 1", "get TotalCoins",
                            options=("--data-dir", folder))
        self.assertEqual(replies, [{"value": 0, "saved": 0}, {"value": True, "saved": True}, {},
                                   {"value": 0, "saved": 0}])

    def test_a_bad_line_is_an_error_and_the_next_is_obeyed(self):
        """Nothing that is typed ends the program."""
        *errors, last = drive("", "dance", "step", "step x", "step -1", "down 0 1", "set Key maybe", "tilt nan 0",
                              "step 1")
        self.assertEqual([list(reply) for reply in errors], [["error"]] * 8)
        self.assertEqual(last, {})


def write_as_an_app(folder, text):
    """Whole, under a new name first, as the notes ask."""
    Path(folder, "settings.xml.new").write_text(text, encoding="utf-8")
    os.replace(Path(folder, "settings.xml.new"), Path(folder, "settings.xml"))


class AndroidNotes(unittest.TestCase):
    def forced_language_example(self):
        section = ANDROID_NOTES.read_text().split("\n## The language\n")[1].split("\n## ")[0]
        examples = re.findall(r"^```xml\n(.*?)^```$", section, re.DOTALL | re.MULTILINE)
        self.assertEqual(len(examples), 1, "the notes give one settings file for a forced language")
        return examples[0]

    def launch_in_german(self, folder, *lines):
        _, *replies, events, look = drive("step 400", *lines, "events", "look",
                                       options=("--data-dir", folder, "--locale", "de"))
        languages = [call for call in events["host"] if call.startswith("call_multilang")]
        arabic = [node["text"] for node in look["nodes"] if re.search("[\u0600-\u06ff]", node.get("text", ""))]
        return replies, languages, arabic

    def test_the_example_file_forces_its_language(self):
        """Written as it stands, the file is read, kept and obeyed, on a first day as on a later one."""
        with tempfile.TemporaryDirectory() as folder:
            write_as_an_app(folder, self.forced_language_example())
            _, languages, arabic = self.launch_in_german(folder)
            self.assertEqual(languages, ["call_multilang 8"])
            self.assertTrue(arabic, "the daily bonus speaks Arabic")
            self.assertEqual(sorted(os.listdir(folder)), ["settings.xml"])

        with tempfile.TemporaryDirectory() as folder:
            drive("set isRewardsOpenToday10 true", "set TotalCoins 40", "step 1", options=("--data-dir", folder))
            played = ElementTree.parse(Path(folder, "settings.xml"))
            for value in ElementTree.fromstring(self.forced_language_example()):
                played.getroot().append(value)
            write_as_an_app(folder, ElementTree.tostring(played.getroot(), encoding="unicode"))
            (coins,), languages, _ = self.launch_in_german(folder, "get TotalCoins")
            self.assertEqual(languages, ["call_multilang 8"])
            self.assertEqual(coins, {"value": 40, "saved": 40})
            self.assertEqual(sorted(os.listdir(folder)), ["settings.xml"])


    def test_the_package_file_for_the_ndks_gles_is_one_that_pkg_config_reads(self):
        section = ANDROID_NOTES.read_text().split("\n## Building for devices\n")[1].split("\n## ")[0]
        files = re.findall(r"^```\n(Name: glesv2\n.*?)^```$", section, re.DOTALL | re.MULTILINE)
        self.assertEqual(len(files), 1, "the notes give the whole of glesv2.pc")
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "glesv2.pc").write_text(files[0])
            result = subprocess.run(["pkg-config", "--cflags", "--libs", "glesv2"], capture_output=True, text=True,
                                    env={**os.environ, "PKG_CONFIG_LIBDIR": folder, "PKG_CONFIG_PATH": ""})
        self.assertEqual((result.returncode, result.stdout.split(), result.stderr), (0, ["-lGLESv2"], ""))

if __name__ == "__main__":
    unittest.main()
