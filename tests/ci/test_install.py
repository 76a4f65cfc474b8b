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
# Answers as sudo does, first asked not to ask for a password, then asked to.
SUDO = """#!/bin/bash
case "$*" in
  "-n -v") {quietly} ;;
  -v) echo -n "[sudo] password for nobody: "; {asking} ;;
  *) echo "$*" >> "$(dirname "$0")/../sudo.log" ;;
esac
"""
NEEDS_A_PASSWORD = 'echo "sudo: a password is required" >&2; exit 1'
WANTED = ("Installing the Debian packages for building and playing the game that are missing, through sudo: "
          "tool-a tool-c\n")
ASKING = WANTED + "sudo asks for your password to install them as the administrator.\n[sudo] password for nobody: "
INSTALLED = ("apt-get update\n"
             "env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends tool-a tool-c\n")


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

    def sudo(self, quietly, asking="exit 1"):
        """Puts a stand-in for sudo on the path."""
        self.tool("sudo", SUDO.format(quietly=quietly, asking=asking))

    def test_a_user_who_may_not_install_gets_one_line(self):
        """Without sudo, or where sudo refuses before any password, one line says what an administrator must run, after
        sudo's own reason, and nothing is run."""
        command = "apt-get update && {0}apt-get install --no-install-recommends tool-a tool-c"
        refusal = "Sorry, user nobody may not run sudo on host."
        for refuses, before, prefix in [(False, "", ""), (True, refusal + "\n", "sudo ")]:
            with self.subTest(refuses=refuses):
                if refuses:
                    self.sudo(f'echo "{refusal}" >&2; exit 1')
                result = self.install()
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertEqual(result.stderr, f"{before}Packages are missing; an administrator must run: "
                                                f"{prefix}{command.format(prefix)}\n")
                self.assertEqual((self.root / "sudo.log").read_text(), "")

    def test_wrong_passwords_end_with_sudos_own_failure(self):
        """What is to be installed, and why the password is asked, come before the question."""
        self.sudo(NEEDS_A_PASSWORD, 'echo "sudo: 3 incorrect password attempts" >&2; exit 1')
        result = self.install()
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (1, ASKING, "sudo: 3 incorrect password attempts\n"))
        self.assertEqual((self.root / "sudo.log").read_text(), "")

    def test_a_user_whom_sudo_lets_install_installs_what_is_missing(self):
        """Through sudo, saying first what, and why a password is asked if one is."""
        for quietly, said in [("exit 0", WANTED), (NEEDS_A_PASSWORD, ASKING)]:
            with self.subTest(quietly=quietly):
                self.sudo(quietly, asking="exit 0")
                (self.root / "sudo.log").write_text("")
                result = self.install()
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, said, ""))
                self.assertEqual((self.root / "sudo.log").read_text(), INSTALLED)


if __name__ == "__main__":
    unittest.main()
