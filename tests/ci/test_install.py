"""The installer of packages, run as a user who is not root on a tiny list, with stand-ins for sudo and the package
database."""

import os
import shutil
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

INSTALL = Path(__file__).resolve().parents[2] / ".ci/install"
# Nobody, where the tests run as root; anyone else is not root already.
AS_ANOTHER = [shutil.which("setpriv"), "--reuid=65534", "--regid=65534", "--clear-groups"] if os.geteuid() == 0 else []

DPKG_QUERY = """#!/bin/bash
[[ ${@: -1} == tool-b ]] && echo -n "installed "
"""
SUDO = """#!/bin/bash
[[ $1 == -v ]] && exit {answer}
echo "$*" >> "$(dirname "$0")/../sudo.log"
"""


class Install(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.root.chmod(0o755)
        (self.root / ".ci/packages").mkdir(parents=True)
        shutil.copy(INSTALL, self.root / ".ci")
        (self.root / ".ci/packages/play.txt").write_text("# Two are missing\ntool-a tool-b\ntool-c  # and this\n")
        self.bin = self.root / "bin"
        self.bin.mkdir()
        for tool in ["dirname", "echo", "env", "sed", "xargs"]:
            (self.bin / tool).symlink_to(shutil.which(tool))
        self.tool("dpkg-query", DPKG_QUERY)
        (self.root / "sudo.log").touch()
        (self.root / "sudo.log").chmod(0o666)

    def tool(self, name, text):
        """Puts a stand-in on the path."""
        (self.bin / name).write_text(text)
        (self.bin / name).chmod(stat.S_IRWXU | stat.S_IRGRP | stat.S_IXGRP | stat.S_IROTH | stat.S_IXOTH)

    def install(self):
        """Installs what playing needs, with only the stand-ins and a few plain tools on the path."""
        return subprocess.run([*AS_ANOTHER, self.root / ".ci/install", "play"], capture_output=True, text=True,
                              env={"PATH": str(self.bin)})

    def test_a_user_who_may_not_install_gets_one_line(self):
        """Without sudo, or where sudo refuses, one line says what an administrator must run, and nothing is run."""
        command = "apt-get update && {0}apt-get install --no-install-recommends tool-a tool-c"
        for sudo, prefix in [(None, ""), ("1", "sudo ")]:
            with self.subTest(sudo=sudo):
                if sudo:
                    self.tool("sudo", SUDO.format(answer=sudo))
                result = self.install()
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertEqual(result.stderr, "Packages are missing; an administrator must run: "
                                                f"{prefix}{command.format(prefix)}\n")
                self.assertEqual((self.root / "sudo.log").read_text(), "")

    def install(self):
        """Installs what playing needs, with only the stand-ins and a few plain tools on the path."""
        return subprocess.run([*AS_ANOTHER, self.root / ".ci/install", "play"], capture_output=True, text=True,
                              env={"PATH": str(self.bin)})

    def test_a_user_whom_sudo_lets_install_installs_what_is_missing(self):
        """Through sudo, saying so first."""
        self.tool("sudo", SUDO.format(answer=0))
        result = self.install()
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (0, "Installing through sudo: tool-a tool-c\n", ""))
        self.assertEqual((self.root / "sudo.log").read_text(), "apt-get update\nenv DEBIAN_FRONTEND=noninteractive "
                         "apt-get install -y --no-install-recommends tool-a tool-c\n")


if __name__ == "__main__":
    unittest.main()
