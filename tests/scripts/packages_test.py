#!/usr/bin/env python3
"""What the scripts say and run where Debian packages are missing, on a copy of scripts/common.sh with a package list of
its own and stand-ins for apt-get, dpkg-query, df and sudo."""
import pathlib
import shutil
import subprocess
import tempfile
import unittest

SCRIPTS = pathlib.Path(__file__).resolve().parents[2] / "scripts"
# What common.sh and the stand-ins run of the system's own.
TOOLS = "awk bash cat comm dirname env grep mkdir nproc sed seq sort tail".split()

APT_GET = """#!/bin/sh
echo "$*" >>"$CALLS"
case "$*" in
  *--assume-no*)
    echo "0 upgraded, 370 newly installed, 0 to remove and 0 not upgraded."
    echo "Need to get 353 MB of archives."
    echo "After this operation, 1,315 MB of additional disk space will be used."
    echo "Abort." ;;
  *install*)
    seq 2000 | sed 's/^/Setting up package /'
    [ -z "$APT_FAILS" ] || { echo "E: Sub-process /usr/bin/dpkg returned an error code (1)"; exit 100; } ;;
esac
"""


class MissingPackages(unittest.TestCase):
    def run_prepare(self, sudo, free_mb=60000, apt_fails=False):
        """Runs `prepare release` as a user other than root; sudo is None, "refuses" or "runs"."""
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "scripts").mkdir()
            shutil.copy(SCRIPTS / "common.sh", root / "scripts")
            (root / "scripts/packages.txt").write_text("# Planted\npkg-a\n\npkg-b\nthere-already\n")
            tools = root / "tools"
            tools.mkdir()
            for tool in TOOLS:
                (tools / tool).symlink_to(shutil.which(tool))
            stand_ins = {
                "apt-get": APT_GET,
                "dpkg-query": "#!/bin/sh\necho 'installed there-already'\necho 'not-installed pkg-a'\n",
                # The build and the packages share a disk.
                "stat": "#!/bin/sh\necho 1\n",
                "df": f"#!/bin/sh\necho 'Filesystem 1M-blocks Used Available Use% Mounted on'\n"
                f"echo 'planted 100000 0 {free_mb} 0% /'\n",
            }
            if sudo:
                stand_ins["sudo"] = '#!/bin/sh\n[ "$1" = true ] && exit 0\nexec "$@"\n' if sudo == "runs" else "exit 1"
            for name, text in stand_ins.items():
                (tools / name).write_text(text if text.startswith("#!") else "#!/bin/sh\n" + text + "\n")
                (tools / name).chmod(0o755)
            calls = root / "calls"
            calls.touch()
            environment = {"PATH": str(tools), "CALLS": str(calls), "CMAKE_BUILD_PARALLEL_LEVEL": "4"}
            if apt_fails:
                environment["APT_FAILS"] = "1"
            # Not root, whoever runs the test.
            command = "source scripts/common.sh; is_root() { false; }; prepare release"
            done = subprocess.run([shutil.which("bash"), "-c", command], cwd=root, env=environment, capture_output=True,
                                  text=True)
            installs = [line for line in calls.read_text().splitlines() if "install" in line and "--assume-no" not in line]
            return done, installs

    def test_a_user_without_sudo_is_given_the_line_that_sudo_would_run(self):
        _, sudo_installs = self.run_prepare("runs")
        self.assertEqual(len(sudo_installs), 1)
        for sudo in (None, "refuses"):
            with self.subTest(sudo=sudo):
                done, installs = self.run_prepare(sudo)
                self.assertEqual(done.returncode, 1)
                self.assertEqual(installs, [])
                # It says what is missing before it finds that it may not install it, and never that it installs.
                self.assertIn("The Debian packages pkg-a pkg-b are missing", done.stderr.splitlines()[0])
                self.assertNotIn("Installing", done.stderr)
                self.assertEqual("sudo" in done.stderr.splitlines()[1], sudo == "refuses")
                line = done.stderr.splitlines()[-1].strip()
                self.assertEqual(line, "apt-get update && apt-get install --no-install-recommends pkg-a pkg-b")
                # The same packages, and only those, as sudo's install picks.
                chosen = line.split("&& apt-get ")[1].split()
                self.assertEqual([word for word in sudo_installs[0].split() if not word.startswith("-q") and
                                  word not in ("-y", "-o", "Dpkg::Use-Pty=0")], chosen)

    def test_the_install_says_what_it_takes_in_a_few_lines_and_shows_apt_only_when_it_fails(self):
        done, installs = self.run_prepare("runs")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(len(installs), 1)
        lines = done.stderr.splitlines()
        self.assertEqual(len(lines), 4, done.stderr)
        self.assertIn("The Debian packages pkg-a pkg-b are missing", lines[0])
        self.assertIn("Asking sudo to install them", lines[1])
        self.assertRegex(lines[2], r"370 packages with what they need: 353 MB to fetch and 1\.3 GB of disk, some \d+ "
                                   r"minutes; then the first build of build/release: some \d+ minutes with 4 jobs")
        self.assertIn("60.0 GB of disk is free", lines[2])
        self.assertIn("Installed them in", lines[3])

        done, _ = self.run_prepare("runs", apt_fails=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn("Setting up package 2000\nE: Sub-process", done.stderr)
        self.assertNotIn("Setting up package 1980\n", done.stderr)
        self.assertIn("build/packages.log has all that apt said", done.stderr)

    def test_a_disk_too_small_for_the_packages_and_the_build_is_told_before_anything_is_installed(self):
        # The packages' 1,315 MB alone would fit.
        done, installs = self.run_prepare("runs", free_mb=1400)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(installs, [])
        self.assertRegex(done.stderr, r"It needs some 1\.[6-9] GB of disk where \S+ has 1\.4 GB free: free [0-9]+ MB more, "
                                      r"then run")


if __name__ == "__main__":
    unittest.main()
