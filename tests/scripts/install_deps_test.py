"""scripts/install-deps.sh as root, as a user with and without sudo, with packages present
and missing: it looks before it asks for privileges, installs only what is missing of the
groups asked for, and says what to run when it cannot."""

import os
import shutil
import stat
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.environ["HALVEX_SOURCE"], "scripts", "install-deps.sh")

STUBS = {
    # Installed: the packages named in STUB_INSTALLED.
    "dpkg-query": 'for p; do :; done; case " $STUB_INSTALLED " in *" $p "*) echo "install ok installed";; '
                  '*) exit 1;; esac',
    "id": 'echo "$STUB_UID"',
    "apt-get": 'echo "apt-get $*" >>"$STUB_LOG"',
    # nopass: sudo -n works; password: it needs a password (no terminal here to ask on).
    # Logged when it runs a command for the script, not when asked whether it could (-n).
    "sudo": 'if [ "$1" = -n ]; then [ "$STUB_SUDO" = nopass ] || exit 1; shift; exec "$@"; fi; '
            '[ "$STUB_SUDO" = nopass ] || { echo "sudo: a password is required" >&2; exit 1; }; '
            'echo "sudo" >>"$STUB_LOG"; "$@"',
}


class InstallDeps(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="install-deps-")
        self.addCleanup(shutil.rmtree, self.tmp, True)
        self.log = os.path.join(self.tmp, "log")

    def run_script(self, args, uid, sudo, installed):
        """Runs the script with only the stand-ins and a few real tools on its PATH."""
        bin_dir = os.path.join(self.tmp, "bin-%s-%s" % (uid, sudo))
        shutil.rmtree(bin_dir, True)
        os.makedirs(bin_dir)
        for tool in ("grep", "sed", "env", "cat", "true"):
            os.symlink(shutil.which(tool), os.path.join(bin_dir, tool))
        for name, body in STUBS.items():
            if name == "sudo" and sudo == "none":
                continue
            path = os.path.join(bin_dir, name)
            with open(path, "w") as f:
                f.write("#!/bin/sh\n" + body + "\n")
            os.chmod(path, stat.S_IRWXU)
        if os.path.exists(self.log):
            os.remove(self.log)
        env = {"PATH": bin_dir, "STUB_UID": str(uid), "STUB_SUDO": sudo, "STUB_LOG": self.log,
               "STUB_INSTALLED": " ".join(installed)}
        result = subprocess.run(["/bin/bash", SCRIPT, *args], capture_output=True, text=True, env=env,
                                stdin=subprocess.DEVNULL, timeout=60)
        calls = []
        if os.path.exists(self.log):
            with open(self.log) as f:
                calls = f.read().splitlines()
        return result, calls

    def groups(self):
        """The packages of each group, as --all installs them: asked of a root with nothing."""
        _, calls = self.run_script(["--all"], 0, "none", [])
        return calls[-1].split()[5:]  # apt-get install -y -q --no-install-recommends ...

    def test_nothing_is_asked_when_everything_is_there(self):
        everything = self.groups()
        for uid, sudo in ((0, "none"), (1000, "none"), (1000, "password"), (1000, "nopass")):
            with self.subTest(uid=uid, sudo=sudo):
                result, calls = self.run_script([], uid, sudo, everything)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(calls, [])

    def test_missing_packages_are_installed_with_the_privileges_at_hand(self):
        cases = [(0, "none", ["apt-get update -q"]), (1000, "nopass", ["sudo", "apt-get update -q", "sudo"])]
        for uid, sudo, before in cases:
            with self.subTest(uid=uid, sudo=sudo):
                installed = [p for p in self.groups() if p != "cmake"]
                result, calls = self.run_script([], uid, sudo, installed)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(calls, before + ["apt-get install -y -q --no-install-recommends cmake"])

    def test_without_privileges_it_prints_what_to_run(self):
        for sudo in ("none", "password"):
            with self.subTest(sudo=sudo):
                result, calls = self.run_script(["build"], 1000, sudo, [])
                self.assertEqual(result.returncode, 1)
                self.assertEqual(calls, [])
                line = [l for l in result.stderr.splitlines() if "apt-get install" in l]
                self.assertEqual(len(line), 1, result.stderr)
                self.assertIn("--no-install-recommends build-essential cmake", line[0])
                self.assertNotIn("wine", line[0])

    def test_groups_choose_the_packages(self):
        everything = self.groups()
        for args, present, absent in ((["build"], {"cmake", "libcli11-dev"}, {"libgtest-dev", "wine"}),
                                      ([], {"cmake", "libgtest-dev"}, {"wine", "clang-14", "doxygen"}),
                                      (["windows", "fuzz"], {"wine", "clang-14"}, {"cmake"}),
                                      (["docs"], {"doxygen"}, {"wine"})):
            with self.subTest(args=args):
                _, calls = self.run_script(args, 0, "none", [])
                wanted = set(calls[-1].split()[5:])
                self.assertLessEqual(present, wanted)
                self.assertFalse(absent & wanted)
                self.assertLessEqual(wanted, set(everything))
        result, calls = self.run_script(["bogus"], 0, "none", [])
        self.assertEqual((result.returncode, calls), (2, []))


if __name__ == "__main__":
    unittest.main()
