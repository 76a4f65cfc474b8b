"""Runs the desktop program as a player would, in a real window under Xvfb. Usage: program_test.py PROGRAM [SUITE]"""

import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = Path(sys.argv.pop(1)).resolve()
VERSION = re.search(r"project\(Marrowpine VERSION (\S+)", (Path(__file__).parents[2] / "CMakeLists.txt").read_text())[1]
PATIENCE_SECONDS = 60
# Design points, y upwards.
STAY, LEAVE, CORNER = (336, 356), (688, 356), (40, 400)
# The main screen's language button, and a bare place on its cloth.
GLOBE, FELT = (70, 714), (700, 400)


class ProgramTest(unittest.TestCase):
    def setUp(self):
        """Gives the program an empty home, no display and no sound device."""
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            "SDL_VIDEODRIVER": "x11,offscreen",
            "ALSOFT_DRIVERS": "alsa",
            "ALSA_CONFIG_PATH": str(self.home / "absent"),
            # The window system's and the graphics driver's libraries keep memory until the end.
            "ASAN_OPTIONS": "detect_leaks=0",
        }

    def run_to_end(self, *command):
        """Runs a command in the program's surroundings."""
        return subprocess.run([str(word) for word in command], env=self.environment, cwd=self.home,
                              capture_output=True, text=True, timeout=PATIENCE_SECONDS)


class Refusals(ProgramTest):
    def test_each_reason_is_one_clear_line(self):
        """A bad option, missing assets and a missing display each end the program, saying so."""
        without_assets = shutil.copy(PROGRAM, self.home)
        for command, reason in [([PROGRAM, "--loud"], "unknown option '--loud'"),
                                ([PROGRAM, "--data-dir"], "needs a folder"),
                                ([without_assets], "pictures and sounds are missing .*; in a build folder "
                                  rf"'cmake --build {re.escape(str(self.home))} --target assets' makes them, "
                                  "and an installed program needs 'cmake --install' again"),
                                ([PROGRAM], "no display")]:
            with self.subTest(reason):
                result = self.run_to_end(*command)
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertRegex(result.stderr, rf"\Amarrowpine: .*{reason}.*\n\Z")

    def test_help_and_version_need_no_display_nor_home(self):
        """They go to the standard output."""
        del self.environment["HOME"]
        for option, text in [("-h", "--fullscreen"), ("--help", "--data-dir=DIR"), ("--version", f"marrowpine {VERSION}\n")]:
            with self.subTest(option):
                result = self.run_to_end(PROGRAM, option)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertIn(text, result.stdout)


class WindowTest(ProgramTest):
    program = PROGRAM
    screen = "1280x1024"

    def setUp(self):
        """Starts an X server whose screen is a file."""
        super().setUp()
        server = self.spawn(["Xvfb", "-displayfd", "1", "-screen", "0", f"{self.screen}x24", "-fbdir", self.home,
                             "-nolisten", "tcp", "-noreset", *self.server_options()],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
        self.log = self.home / "log"

    def spawn(self, command, **streams):
        """Starts a process that ends with the test."""
        process = self.enterContext(subprocess.Popen(command, env=self.environment, cwd=self.home, **streams))
        self.addCleanup(process.terminate)
        return process

    def open_window(self, *options):
        """Starts the game and waits for its window."""
        game = self.spawn([self.program, *options], stderr=self.enterContext(self.log.open("w")))
        self.window = self.until("a window", lambda: self.xdotool("search", "--onlyvisible", "--name", "Marrowpine"))
        return game

    def start_game(self, *options):
        """Opens the game and stretches its window out of shape."""
        game = self.open_window(*options)
        self.size = (1200, 600)
        self.until("a first picture", lambda: self.brightness((512, 100)) > 0)
        self.xdotool("windowmove", self.window, 0, 0, "windowsize", self.window, *self.size, "windowfocus", self.window)
        self.until("the splash in the far corner", lambda: self.brightness((1000, 20)) > 0)
        return game

    def until(self, what, condition):
        """Waits for a condition and gives its value."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (value := condition()):
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}; log:\n{self.log.read_text()}")
            time.sleep(0.05)
        return value

    def xdotool(self, *words):
        """Works the mouse, the keys and the window."""
        return self.run_to_end("xdotool", *words).stdout.strip()

    def picture(self):
        """The place of the game's picture in the window, which keeps its shape between bars: x, y, width, height."""
        width, height = self.size
        if width * 768 > height * 1024:
            width = round(height * 1024 / 768)
        else:
            height = round(width * 768 / 1024)
        return (self.size[0] - width) // 2, (self.size[1] - height) // 2, width, height

    def to_pixel(self, point):
        """Finds a design point on the screen."""
        x, y, width, height = self.picture()
        return x + round(point[0] / 1024 * width), y + round((1 - point[1] / 768) * height)

    def brightness(self, point):
        """Reads the screen at a design point."""
        return self.screen_brightness(*self.to_pixel(point))

    def screen_brightness(self, x, y):
        """Reads the screen, which is in the X window dump format, at a pixel."""
        dump = (self.home / "Xvfb_screen0").read_bytes()
        header = struct.unpack_from(">25I", dump)
        header_bytes, row_bytes, colours = header[0], header[12], header[19]
        start = header_bytes + 12 * colours + y * row_bytes + 4 * x
        return sum(dump[start:start + 3])

    def click(self, point):
        """Clicks the left button at a design point."""
        self.xdotool("mousemove", *self.to_pixel(point), "click", 1)

    def server_options(self):
        """More options for the X server."""
        return []


class RealWindow(WindowTest):
    def test_plays_quietly_and_ends_on_a_signal(self):
        """Without a sound device or --verbose nothing is printed, and progress goes to the usual folder."""
        self.environment["XDG_DATA_HOME"] = str(self.home / "data")
        game = self.start_game()
        game.terminate()
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
        self.assertEqual(self.log.read_text(), "")
        self.assertIn("TotalCoins", (self.home / "data/marrowpine/settings.xml").read_text())

    def test_fills_the_screen_where_no_window_manager_runs(self):
        """Every corner of the game's picture shows on the screen, not just the middle."""
        self.open_window("--fullscreen")
        self.assertIn(f"Geometry: {self.screen}", self.xdotool("getwindowgeometry", self.window))
        self.size = tuple(map(int, self.screen.split("x")))
        for corner in [(2, 2), (1021, 2), (2, 765), (1021, 765)]:
            self.until(f"a picture at {corner}", lambda: self.brightness(corner) > 0)

    def test_says_at_once_when_progress_cannot_be_kept(self):
        """One line, and then the game goes on."""
        (self.home / "blocked").write_text("a file where the folder should be")
        self.start_game("--data-dir=blocked/saves")
        first_line = self.log.read_text().splitlines()[0]
        self.assertRegex(first_line, r"\Amarrowpine: cannot write in blocked/saves \(.+\), so progress will not be kept; "
                                     r"--data-dir=DIR keeps it elsewhere\Z")

    def test_from_the_splash_to_goodbye(self):
        """The game survives being hidden, and asks before it leaves."""
        (self.home / "saves").mkdir()
        (self.home / "saves/settings.xml").write_text(
            '<settings><value key="isGameLaunchFirstTime">true</value></settings>')  # so no daily bonus is due
        game = self.start_game("--verbose", "--data-dir", "saves")
        self.xdotool("windowunmap", self.window)
        self.until("the background", lambda: "background" in self.log.read_text())
        self.xdotool("windowmap", "--sync", self.window, "windowfocus", self.window)
        splash = self.until("the splash again", lambda: self.brightness(CORNER))
        self.until("the main screen", lambda: "Mainscreen True" in self.log.read_text())
        bright = self.until("its picture", lambda: self.brightness(CORNER) != splash and self.brightness(CORNER))

        def ask():
            """Opens the question, which dims the screen."""
            self.xdotool("key", "Escape")
            self.until("the question", lambda: self.brightness(CORNER) < 0.8 * bright)

        for stay in (lambda: self.click(STAY), lambda: self.xdotool("key", "Escape")):
            ask()
            stay()
            self.until("the game again", lambda: self.brightness(CORNER) > 0.8 * bright)
        ask()
        self.click(LEAVE)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
        self.assertIn("isMainScreen", (self.home / "saves/settings.xml").read_text())


class WideScreen(RealWindow):
    screen = "1920x1080"

    def window_rows(self):
        """Reads the window at the top left of the screen, a row at a time, as bytes of blue, green, red and nothing."""
        dump = (self.home / "Xvfb_screen0").read_bytes()
        header = struct.unpack_from(">25I", dump)
        header_bytes, row_bytes, colours = header[0], header[12], header[19]
        start = header_bytes + 12 * colours
        return [dump[start + y * row_bytes:start + y * row_bytes + 4 * self.size[0]] for y in range(self.size[1])]

    def framed(self, place):
        """Whether the game's picture fills that place in the window, between black bars that fill the rest."""
        x, y, width, height = place
        rows = self.window_rows()

        def painted(row, column):
            return any(row[4 * column:4 * column + 3])

        bars = [row[:4 * x] + row[4 * (x + width):] for row in rows[y:y + height]] + rows[:y] + rows[y + height:]
        edges = [sum(painted(row, column) for row in rows[y:y + height]) / height for column in [x, x + width - 1]]
        edges += [sum(painted(rows[row], column) for column in range(x, x + width)) / width
                  for row in [y, y + height - 1]]
        return not any(any(row) for row in bars) and min(edges) > 0.9

    def assert_framed(self, place):
        """The picture takes that place, and shows there."""
        self.assertEqual(self.picture(), place)
        self.until(f"the picture at {place} between plain bars", lambda: self.framed(place))

    def open_main_screen(self):
        """Opens the game full-screen on its main screen, with no daily bonus due, and waits for its picture."""
        (self.home / "saves").mkdir()
        (self.home / "saves/settings.xml").write_text(
            '<settings><value key="isGameLaunchFirstTime">true</value></settings>')
        self.open_window("--fullscreen", "--verbose", "--data-dir", "saves")
        self.size = (1920, 1080)
        self.until("the main screen", lambda: "Mainscreen True" in self.log.read_text())
        self.until("its picture", lambda: self.brightness(GLOBE) > 0)

    def test_keeps_the_games_shape_between_plain_bars(self):
        """At 4:3, as large as fits and centred; a click on a bar touches nothing, and one in the picture plays."""
        self.open_main_screen()
        self.assert_framed((240, 0, 1440, 1080))

        # Where the globe would be if the game were stretched over the whole screen, and the other bar.
        for pixel in [(round(GLOBE[0] / 1024 * 1920), self.to_pixel(GLOBE)[1]), (1800, 540)]:
            self.xdotool("mousemove", *pixel, "click", 1)
        time.sleep(1)
        self.assertNotRegex(self.log.read_text(), "Began|Hide More")
        self.click(FELT)
        touch = self.until("a touch", lambda: re.search(r"BeganX =(\S+)\n.*BeganY =(\S+)\n", self.log.read_text()))
        for axis in range(2):
            self.assertAlmostEqual(float(touch[axis + 1]), FELT[axis], delta=1)
        self.click(GLOBE)
        self.until("the languages", lambda: "Hide More" in self.log.read_text())

    def test_drags_follow_the_picture_and_a_right_click_on_a_bar_lets_go(self):
        """A left drag moves and ends where the picture has its points. A right drag's finger stays down after it
        until the next right click, even one on a bar."""
        self.open_main_screen()
        aside = (800, 300)

        def touches(phase):
            """The design points of the touches of that phase so far, as the main screen logs them."""
            return re.findall(rf"{phase}X =(\S+)\n.*{phase}Y =(\S+)\n", self.log.read_text())

        def assert_near(logged, point):
            self.assertEqual([round(float(axis)) for axis in logged], list(point))

        for button in (1, 3):
            moves = len(touches("Moved"))
            self.xdotool("mousemove", *self.to_pixel(FELT), "mousedown", button, "mousemove", *self.to_pixel(aside),
                         "mouseup", button)
            assert_near(self.until("a move", lambda: touches("Moved")[moves:])[-1], aside)
            if button == 1:
                assert_near(self.until("its end", lambda: touches("Ended"))[-1], aside)
        time.sleep(1)
        self.assertEqual(len(touches("Ended")), 1, "the parked finger stays down")
        self.xdotool("mousemove", 100, 540, "click", 3)
        assert_near(self.until("the parked finger's end", lambda: touches("Ended")[1:])[-1], aside)

    def test_a_window_of_another_shape_frames_the_game(self):
        """Tall or wide, the window shows the whole game at its shape."""
        self.open_window()
        for self.size, place in [((600, 901), (0, 225, 600, 450)), ((1500, 500), (416, 0, 667, 500))]:
            with self.subTest(self.size):
                self.xdotool("windowmove", self.window, 0, 0, "windowsize", "--sync", self.window, *self.size)
                self.assert_framed(place)


class OneProgramPerFolder(WindowTest):
    def server_options(self):
        """Gives the server a font of the kind that message boxes ask for, with blank letters, as it has none."""
        fonts = self.home / "fonts"
        fonts.mkdir()
        name = "-test-blank-medium-r-normal--16-120-100-100-c-80-iso8859-1"
        letters = "".join(f"STARTCHAR c{code}\nENCODING {code}\nSWIDTH 480 0\nDWIDTH 8 0\nBBX 8 16 0 -4\nBITMAP\n"
                          + "00\n" * 16 + "ENDCHAR\n" for code in range(32, 127))
        (fonts / "blank.bdf").write_text(f"STARTFONT 2.1\nFONT {name}\nSIZE 12 100 100\nFONTBOUNDINGBOX 8 16 0 -4\n"
                                         "STARTPROPERTIES 2\nFONT_ASCENT 12\nFONT_DESCENT 4\nENDPROPERTIES\n"
                                         f"CHARS 95\n{letters}ENDFONT\n")
        (fonts / "fonts.dir").write_text(f"1\nblank.bdf {name}\n")
        return ["-fp", f"built-ins,{fonts}"]

    def windows(self):
        """Every window on the screen. A message box's name is one that a search by name does not read."""
        return set(self.xdotool("search", "--onlyvisible", ".*").split())

    def folder_now(self, folder):
        """Every file of a folder, with what it holds and when it last changed."""
        return {path.name: (path.read_bytes(), path.stat().st_mtime_ns) for path in folder.iterdir()}

    def test_a_second_program_on_the_folder_writes_nothing_until_the_first_has_ended_however(self):
        """The second one says so once, in a box and a line, and ends; after the first is killed, a third plays."""
        saves = self.home / "saves"
        first = self.start_game("--verbose", "--data-dir", saves)
        self.until("the main screen", lambda: "Mainscreen True" in self.log.read_text())
        # Held still, so that whatever changes in the folder is the second one's doing.
        first.send_signal(signal.SIGSTOP)
        self.addCleanup(first.kill)
        before, windows = self.folder_now(saves), self.windows()
        self.assertIn("settings.xml", before)

        second = self.spawn([self.program, "--verbose", "--data-dir", saves], stderr=subprocess.PIPE, text=True)
        box = self.until("a box", lambda: self.windows() - windows)
        self.assertIsNone(second.poll(), "the box waits for the player")
        self.xdotool("windowfocus", "--sync", box.pop(), "key", "Return")
        self.assertEqual(second.wait(PATIENCE_SECONDS), 1)
        self.assertEqual(second.stderr.read(),
                         f"marrowpine: Marrowpine is already open with the progress in {saves}, so this one ends\n")
        self.assertEqual(self.folder_now(saves), before)

        first.kill()
        first.wait(PATIENCE_SECONDS)
        self.until("the first window to go", lambda: self.windows() < windows)
        third = self.start_game("--verbose", "--data-dir", saves)
        self.until("the main screen again", lambda: "Mainscreen True" in self.log.read_text())
        third.terminate()
        self.assertEqual(third.wait(PATIENCE_SECONDS), 0)
        self.assertNotIn("already open", self.log.read_text())


class Installed(RealWindow):
    def setUp(self):
        """Installs the build into the empty home's own ~/.local."""
        super().setUp()
        self.prefix = self.home / ".local"
        result = self.run_to_end("cmake", "--install", PROGRAM.parent, "--prefix", self.prefix)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.program = self.prefix / "bin/marrowpine"

    def test_finds_its_assets_and_has_a_menu_entry(self):
        """The program, its assets, its menu entry and icon, and the library go where the desktop looks for them."""
        for path in ["share/games/marrowpine/MainScreen_Play.png", "share/icons/hicolor/48x48/apps/marrowpine.png",
                     "share/icons/hicolor/256x256/apps/marrowpine.png", "lib/libmarrowpine.so"]:
            self.assertTrue((self.prefix / path).is_file(), path)
        entry = (self.prefix / "share/applications/marrowpine.desktop").read_text()
        for line in ["Exec=marrowpine", "Icon=marrowpine", "Categories=Game;KidsGame;"]:
            self.assertIn(f"\n{line}\n", entry)

        game = self.start_game("--verbose", "--data-dir", "saves")
        self.until("the main screen", lambda: "Mainscreen True" in self.log.read_text())
        game.terminate()
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
        self.assertNotIn("Missing", self.log.read_text())

    def test_progress_outlives_removing_what_was_installed(self):
        """Progress kept in ~/.local/share/marrowpine before this install is found there, and nothing installed is in
        its folder, so that removing the installed files, and the folders they leave empty, keeps it."""
        progress = self.prefix / "share/marrowpine/settings.xml"
        progress.parent.mkdir(parents=True, exist_ok=True)
        progress.write_text('<settings><value key="isGameLaunchFirstTime">true</value>'
                            '<value key="TotalCoins">4321</value></settings>')
        game = self.start_game("--verbose")
        self.until("the main screen", lambda: "Mainscreen True" in self.log.read_text())
        game.terminate()
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
        self.assertIn("isMainScreen", progress.read_text())

        installed = [Path(line) for line in (PROGRAM.parent / "install_manifest.txt").read_text().splitlines()]
        self.assertEqual([path for path in installed if progress.parent in path.parents], [])
        for path in installed:
            path.unlink()
            for folder in path.parents:
                if folder == self.prefix or any(folder.iterdir()):
                    break
                folder.rmdir()
        self.assertRegex(progress.read_text(), r'<value key="TotalCoins">4321</value>')
        self.assertEqual(sorted(path for path in self.prefix.rglob("*") if path.is_file()),
                         [progress.parent / "marrowpine.lock", progress])


if __name__ == "__main__":
    unittest.main()
