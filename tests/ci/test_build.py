"""The build script, on build folders as ./play, ./check and the fuzz preset leave them, with a stand-in for CMake."""

import shutil
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / ".ci/build"

CMAKE = """#!/bin/bash
echo "cmake $*" >> "$(dirname "$0")/../cmake.log"
"""
EVERYTHING = ["MARROWPINE_LIBRARY", "MARROWPINE_DESKTOP", "MARROWPINE_HARNESS", "BUILD_TESTING", "MARROWPINE_BENCH"]
# What each configuration writes of the options into the cache.
PLAYS = "MARROWPINE_DESKTOP:BOOL=ON\nMARROWPINE_FUZZ:BOOL=OFF\nMARROWPINE_HARNESS:BOOL=OFF\nMARROWPINE_LIBRARY:BOOL=OFF\n"
CHECKS = "".join(f"{option}:BOOL=ON\n" for option in sorted(EVERYTHING)) + "MARROWPINE_FUZZ:BOOL=OFF\n"
BUILDS = "cmake --build --preset release --parallel 3 --target all"


class Build(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.root / ".ci").mkdir()
        shutil.copy(BUILD, self.root / ".ci")
        self.bin = self.root / "bin"
        self.bin.mkdir()
        for tool in ["dirname", "grep"]:
            (self.bin / tool).symlink_to(shutil.which(tool))
        for path, text in [(self.root / ".ci/install", "#!/bin/bash\n"), (self.bin / "cmake", CMAKE)]:
            path.write_text(text)
            path.chmod(stat.S_IRWXU)

    def build(self, cache=None):
        """Builds the release preset, in a build folder configured before with this cache if one is given."""
        if cache is not None:
            (self.root / "build").mkdir()
            (self.root / "build/build.ninja").touch()
            (self.root / "build/CMakeCache.txt").write_text(f"CMAKE_BUILD_TYPE:STRING=Release\n{cache}")
        subprocess.run([self.root / ".ci/build", "release"], check=True,
                       env={"PATH": str(self.bin), "CMAKE_BUILD_PARALLEL_LEVEL": "3"})
        return (self.root / "cmake.log").read_text()

    def test_configures_only_a_folder_that_lacks_a_wanted_part(self):
        """A folder with every part is built as it is; otherwise it is configured first, with what it lacks."""
        without_bench = CHECKS.replace("BENCH:BOOL=ON", "BENCH:BOOL=OFF")
        for cache, lacking in [(None, EVERYTHING), (PLAYS, [option for option in EVERYTHING if "DESKTOP" not in option]),
                               (CHECKS, []), (without_bench, ["MARROWPINE_BENCH"])]:
            with self.subTest(cache=cache):
                shutil.rmtree(self.root / "build", ignore_errors=True)
                (self.root / "cmake.log").unlink(missing_ok=True)
                *configures, builds = self.build(cache).splitlines()
                self.assertEqual(builds, BUILDS)
                self.assertEqual(len(configures), 1 if lacking else 0)
                for line in configures:
                    self.assertEqual(line.split()[:3], ["cmake", "--preset", "release"])
                    self.assertLessEqual({f"-D{option}=ON" for option in lacking}, set(line.split()[3:]))


if __name__ == "__main__":
    unittest.main()
