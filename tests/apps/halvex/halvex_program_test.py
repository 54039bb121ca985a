"""The halvex program run as a user runs it, on copies of the sample installation."""

import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

PROGRAM = os.environ["HALVEX_PROGRAM"]
SAMPLE = os.environ["HALVEX_SAMPLE"]
# A program cross-built for Windows runs through the emulator (Wine), given as a ";"-list.
EMULATOR = [part for part in os.environ.get("HALVEX_EMULATOR", "").split(";") if part]
WINDOWS = bool(EMULATOR)


def native(path):
    """A path of this machine as the program takes and shows it: under Wine, drive Z: is /."""
    if not WINDOWS:
        return path
    return "Z:" + path.replace("/", "\\")


def shown_folder(base, *parts):
    """The folder base/parts... as the program prints it: native, ending in the separator."""
    separator = "\\" if WINDOWS else "/"
    return separator.join([native(base).rstrip(separator), *parts]) + separator


def command(program, args):
    """The command line that runs program: through the emulator, with this machine's paths
    converted, when cross-built."""
    if not WINDOWS:
        return [program, *args]
    return [*EMULATOR, program, *[native(a) if a.startswith("/") else a for a in args]]


def run(*args, env=None, cwd=None, program=None):
    full_env = dict(os.environ)
    full_env.pop("NO_COLOR", None)
    full_env.update(env or {})
    # Text mode reads the CRLF line ends of Windows programs as "\n".
    return subprocess.run(command(program or PROGRAM, args), capture_output=True, text=True, env=full_env,
                          timeout=120, cwd=cwd)


def tree_digest(folder):
    """Every file below folder by relative path, with a digest of its bytes."""
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, folder)] = hashlib.sha256(f.read()).hexdigest()
    return files


def read(path):
    with open(path, "rb") as f:
        return f.read()


class ScratchTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="halvex-test-")
        self.addCleanup(shutil.rmtree, self.tmp, True)

    def user_copy(self):
        user = os.path.join(self.tmp, "user")
        shutil.copytree(os.path.join(SAMPLE, "user"), user)
        return user

    def assertFails(self, result, text):
        self.assertNotEqual(result.returncode, 0, result.stdout)
        lines = [line for line in result.stderr.splitlines() if line.strip()]
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertIn(text, lines[0])


class Demo(ScratchTest):
    def test_the_demo_runs_the_whole_life_on_a_copy(self):
        before = tree_digest(SAMPLE)
        # From a working folder that has nothing to do with the program or the sample.
        result = run("demo", "--scratch", self.tmp, cwd="/")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        out = result.stdout
        self.assertIn("Application::Initialize    0", out)
        for level in ("error", "warning", "information", "normal", "debug"):
            self.assertRegex(out, r"(?m)^  %s +\S" % level)
        self.assertIn("identical file list and sizes", out)
        self.assertIn("wrong password             refused", out)
        self.assertNotIn("\033[", out)  # not a terminal: no colours
        self.assertIn("[host command] Main.LocalSettings|General|Undo", out)
        self.assertIn("(not a terminal: the default button)", out)
        # The changed setting reached the user's file at shut-down, and only in the copy.
        settings = read(os.path.join(self.tmp, "sample/user/Files/Settings.xml")).decode()
        self.assertIn('key="StaticSettings.UndoMaxCount" value="110"', settings)
        self.assertTrue(os.path.isdir(os.path.join(self.tmp, "sample/user/Files_Backup")))
        parameters = read(os.path.join(self.tmp, "sample/user/Files/Parameters.xml")).decode()
        self.assertIn('key="ResetableWindowBounds$OptionsDialog" value="120,80,480,360"', parameters)
        icons = os.path.join(self.tmp, "out/icons")
        self.assertIn("Open-16@144.png", os.listdir(icons))
        for name in os.listdir(icons):
            self.assertEqual(read(os.path.join(icons, name))[:8], b"\x89PNG\r\n\x1a\n", name)
        self.assertEqual(tree_digest(SAMPLE), before)

    def test_a_scratch_folder_in_use_is_refused(self):
        with open(os.path.join(self.tmp, "mine"), "w") as f:
            f.write("mine")
        self.assertFails(run("demo", "--scratch", self.tmp), "new or empty")
        self.assertEqual(os.listdir(self.tmp), ["mine"])

    def test_the_batch_run_shows_no_messages_and_saves_nothing(self):
        result = run("demo", "--batch", "--scratch", self.tmp)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotRegex(result.stdout, r"(?m)^  error +An error")
        self.assertEqual(read(os.path.join(self.tmp, "sample/user/Files/Settings.xml")),
                         read(os.path.join(SAMPLE, "user/Files/Settings.xml")))
        self.assertFalse(os.path.exists(os.path.join(self.tmp, "sample/user/Files_Backup")))


class ReadOnly(ScratchTest):
    def test_commands_on_the_default_folders_never_write_the_sample(self):
        before = tree_digest(SAMPLE)
        for args in (["paths"], ["machine"], ["settings", "list"], ["settings", "diff"],
                     ["settings", "get", "StaticSettings.UndoMaxCount"],
                     ["icons", "sheet", "-o", os.path.join(self.tmp, "sheet.png")]):
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(tree_digest(SAMPLE), before)

    def test_the_machine_report_names_the_system(self):
        result = run("machine")
        self.assertRegex(result.stdout, r"MachineName +\S")
        self.assertIn("Private memory", result.stdout)


class Colour(unittest.TestCase):
    def setUp(self):
        if WINDOWS:
            # Wine puts its own console between the program and a pseudo-terminal, and that console
            # redraws the screen a character at a time with escape sequences of its own.
            self.skipTest("under Wine the console's redrawing hides what the program wrote to the terminal")

    def run_on_terminal(self, args, env):
        """Runs the program with its output on a pseudo-terminal and returns what it wrote."""
        import pty  # POSIX only

        full_env = dict(os.environ)
        full_env.pop("NO_COLOR", None)
        full_env.update(env)
        primary, secondary = pty.openpty()
        process = subprocess.Popen(command(PROGRAM, args), stdout=secondary, stderr=secondary,
                                   stdin=subprocess.DEVNULL, env=full_env)
        os.close(secondary)
        output = b""
        while True:
            try:
                chunk = os.read(primary, 65536)
            except OSError:
                break
            if not chunk:
                break
            output += chunk
        os.close(primary)
        self.assertEqual(process.wait(timeout=60), 0, output)
        return output.decode(errors="replace")

    def test_colours_only_on_a_terminal_unless_switched_off(self):
        cases = [([], {}, True), (["--no-color"], {}, False), ([], {"NO_COLOR": "1"}, False),
                 ([], {"NO_COLOR": ""}, True)]
        for extra, env, coloured in cases:
            with self.subTest(extra=extra, env=env):
                output = self.run_on_terminal(["paths", *extra], env)
                self.assertEqual("\033[" in output, coloured)
                self.assertIn("LocalDataFiles", output)


class Arguments(ScratchTest):
    def test_bad_arguments_fail_with_a_status(self):
        for args in (["frobnicate"], ["zip"], ["settings", "get"], ["icons", "render", "Open", "--size", "x"],
                     ["paths", "--bogus"], ["settings", "list", "--store", "elsewhere"]):
            with self.subTest(args=args):
                self.assertNotEqual(run(*args).returncode, 0)

    def test_every_subcommand_has_help(self):
        for args in (["demo"], ["paths"], ["settings"], ["settings", "set"], ["settings", "diff"], ["machine"],
                     ["backup"], ["restore"], ["zip"], ["unzip"], ["zlib", "decode"], ["icons", "render"],
                     ["icons", "sheet"]):
            with self.subTest(args=args):
                result = run(*args, "--help")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn("Usage: halvex " + " ".join(args), result.stdout)


class Paths(ScratchTest):
    def test_every_getter_is_resolved_from_the_given_folders(self):
        user = self.user_copy()
        result = run("paths", "--user", user)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"LocalDataFiles +%s\n" % re.escape(shown_folder(user, "Files")))
        self.assertRegex(result.stdout,
                         r"Parts::Program +%s\n" % re.escape(shown_folder(SAMPLE, "install", "PartsProgram_EN")))

    def test_folders_with_names_beyond_ascii_are_taken_and_shown_as_given(self):
        # Windows passes the command line as UTF-16 and its narrow code page cannot hold all of these.
        user = os.path.join(self.tmp, "B\u00e9n\u00e9dicte \u65e5\u672c \u0416", "user")
        shutil.copytree(os.path.join(SAMPLE, "user"), user)
        result = run("paths", "--user", user)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"LocalDataFiles +%s\n" % re.escape(shown_folder(user, "Files")))
        result = run("settings", "set", "StaticSettings.UndoMaxCount", "77", "--user", user)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(run("settings", "get", "StaticSettings.UndoMaxCount", "--user", user).stdout.strip(), "77")

    def test_a_missing_folder_is_one_line_and_a_failure(self):
        for option in ("--user", "--install", "--common"):
            with self.subTest(option=option):
                self.assertFails(run("paths", option, os.path.join(self.tmp, "missing")), "not found")

    def test_an_installation_without_files_is_refused(self):
        self.assertFails(run("paths", "--install", self.tmp), "not an installation tree")


class Settings(ScratchTest):
    def settings_file(self, user):
        return os.path.join(user, "Files/Settings.xml")

    def test_get_reads_the_users_value_over_the_default(self):
        cases = [("StaticSettings.UndoMaxCount", "local", "100"),  # the user's
                 ("StaticSettings.ZoomRatio", "local", "1.5")]  # the default's
        for key, store, value in cases:
            with self.subTest(key=key):
                result = run("settings", "get", key, "--store", store)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout.strip(), value)

    def test_set_writes_the_users_file_and_keeps_its_other_keys(self):
        user = self.user_copy()
        before = read(self.settings_file(user)).decode()
        result = run("settings", "set", "StaticSettings.UndoMaxCount", "64", "--user", user)
        self.assertEqual(result.returncode, 0, result.stderr)
        after = read(self.settings_file(user)).decode()
        self.assertIn('key="StaticSettings.UndoMaxCount" value="64"', after)
        self.assertEqual(before.count("<Item "), after.count("<Item "))
        self.assertEqual(run("settings", "get", "StaticSettings.UndoMaxCount", "--user", user).stdout.strip(), "64")
        self.assertEqual([n for n in os.listdir(os.path.join(user, "Files")) if ".tmp-" in n], [])

    def test_set_refuses_a_value_of_the_wrong_type(self):
        user = self.user_copy()
        before = read(self.settings_file(user))
        for key, value in (("StaticSettings.UndoMaxCount", "many"), ("StaticSettings.UndoMaxCount", "1.5"),
                           ("StaticSettings.ZoomRatio", "large"), ("StaticSettings.PerformZoomByScroll", "2")):
            with self.subTest(key=key, value=value):
                self.assertFails(run("settings", "set", key, value, "--user", user), "does not read as")
        self.assertEqual(read(self.settings_file(user)), before)

    def test_set_checks_the_keys_own_type_not_the_defaults_text(self):
        # The installation writes these decimals as "1" and "0"; they are decimals all the same.
        user = self.user_copy()
        for key, value in (("DrawingSettings.PenWidthScale", "1.5"), ("TextFormatSettings.Spacing", "0.5")):
            with self.subTest(key=key):
                result = run("settings", "set", key, value, "--user", user)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(run("settings", "get", key, "--user", user).stdout.strip(), value)

    def test_a_refused_value_names_the_users_value_and_the_range(self):
        user = self.user_copy()
        before = read(self.settings_file(user))
        cases = [("DrawingSettings.PenWidthScale", "wide", '(now "1.25" in the user\'s file): "wide" does not read as'),
                 ("DrawingSettings.DivideLevel", "9", 'from 1 to 5 (now "3" from the defaults): "9" is outside 1 to 5'),
                 ("ShadingSettings.AlphaMode", "7", "is none of 0 (None), 1 (Blend), 2 (ScreenDoor)")]
        for key, value, message in cases:
            with self.subTest(key=key):
                self.assertFails(run("settings", "set", key, value, "--user", user), message)
        self.assertEqual(read(self.settings_file(user)), before)

    def test_an_unknown_key_is_stored_only_with_new(self):
        user = self.user_copy()
        before = read(self.settings_file(user))
        self.assertFails(run("settings", "set", "No.Such.Key", "5", "--user", user), "no such key")
        self.assertEqual(read(self.settings_file(user)), before)
        result = run("settings", "set", "No.Such.Key", "5", "--new", "--user", user)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn('key="No.Such.Key" value="5"', read(self.settings_file(user)).decode())

    def test_list_long_shows_type_and_default(self):
        result = run("settings", "list", "DrawingSettings.", "--long")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"DrawingSettings\.PenWidthScale = 1\.25 .*\[decimal, default 1\]")
        self.assertRegex(result.stdout, r"DrawingSettings\.DivideLevel = 3 .*\[integer from 1 to 5, default 3\]")
        plain = run("settings", "list", "DrawingSettings.").stdout
        self.assertNotIn("[decimal", plain)

    def test_diff_compares_values_of_the_keys_type(self):
        user = self.user_copy()
        for key, value in (("DrawingSettings.PenWidthScale", "1.0"), ("StaticSettings.ShowScrollBar", "true")):
            with open(self.settings_file(user)) as f:
                text = f.read()
            text = re.sub(r'(<Item key="%s" value=")[^"]*(")' % re.escape(key), r"\g<1>%s\g<2>" % value, text)
            if key not in text:
                text = text.replace("</Settings>", '  <Item key="%s" value="%s" />\n</Settings>' % (key, value))
            with open(self.settings_file(user), "w") as f:
                f.write(text)
        diff = run("settings", "diff", "--user", user).stdout
        self.assertNotIn("DrawingSettings.PenWidthScale", diff)
        self.assertNotIn("StaticSettings.ShowScrollBar", diff)
        self.assertIn("StaticSettings.UndoMaxCount", diff)

    def test_writing_needs_an_explicit_folder_outside_the_sample(self):
        before = tree_digest(SAMPLE)
        self.assertFails(run("settings", "set", "StaticSettings.UndoMaxCount", "5"), "--user")
        self.assertFails(run("settings", "set", "StaticSettings.UndoMaxCount", "5", "--user",
                             os.path.join(SAMPLE, "user")), "refusing")
        if WINDOWS:
            # Names there are found whatever their case, and either separator will do.
            for other in (native(os.path.join(SAMPLE, "user")).upper(), native(SAMPLE).replace("\\", "/") + "/User"):
                with self.subTest(user=other):
                    self.assertFails(run("settings", "set", "StaticSettings.UndoMaxCount", "5", "--user", other),
                                     "refusing")
        self.assertEqual(tree_digest(SAMPLE), before)

    def test_reset_brings_back_the_defaults_of_a_prefix(self):
        user = self.user_copy()
        result = run("settings", "reset", "StaticSettings.*", "--user", user)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(run("settings", "get", "StaticSettings.UndoMaxCount", "--user", user).stdout.strip(), "50")
        diff = run("settings", "diff", "--user", user).stdout
        self.assertNotIn("StaticSettings.", diff)
        self.assertIn("TextFormatSettings.FontName", diff)

    def test_unset_removes_only_the_named_key(self):
        user = self.user_copy()
        self.assertEqual(run("settings", "unset", "TextFormatSettings.FontName", "--user", user).returncode, 0)
        after = read(self.settings_file(user)).decode()
        self.assertNotIn("TextFormatSettings.FontName", after)
        self.assertIn("StaticSettings.UndoMaxCount", after)

    def test_diff_shows_the_users_keys_that_differ(self):
        result = run("settings", "diff")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn('TextFormatSettings.FontName default "Arial", user "DejaVu Sans"', result.stdout)
        self.assertIn('SubSetSettings.LastSubSet only the user\'s: "Steel pipe screwed"', result.stdout)

    def test_the_parameters_store_is_listed_by_prefix(self):
        result = run("settings", "list", "--store", "parameters")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertGreater(len(result.stdout.splitlines()), 1)
        self.assertFails(run("settings", "list", "No.Such.Prefix"), "no key begins")

    def test_a_damaged_settings_file_is_reported_and_left_alone(self):
        user = self.user_copy()
        with open(self.settings_file(user), "w") as f:
            f.write("<Settings format=\"1\"><Item key=")
        damaged = read(self.settings_file(user))
        for args in (["list"], ["get", "StaticSettings.UndoMaxCount"], ["set", "StaticSettings.UndoMaxCount", "3"]):
            with self.subTest(args=args):
                self.assertFails(run("settings", *args, "--user", user), "cannot be read")
        self.assertEqual(read(self.settings_file(user)), damaged)


class Backup(ScratchTest):
    def test_restore_puts_the_backup_back(self):
        user = self.user_copy()
        result = run("backup", "--user", user)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(tree_digest(os.path.join(user, "Files_Backup")), tree_digest(os.path.join(user, "Files")))
        good = read(os.path.join(user, "Files/Settings.xml"))
        with open(os.path.join(user, "Files/Settings.xml"), "w") as f:
            f.write("damaged")
        result = run("restore", "--user", user)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(read(os.path.join(user, "Files/Settings.xml")), good)
        self.assertEqual(read(os.path.join(user, "Files_ErrorBackup/Settings.xml")), b"damaged")

    def test_restore_without_a_backup_fails_and_changes_nothing(self):
        user = self.user_copy()
        before = tree_digest(user)
        self.assertFails(run("restore", "--user", user), "no backup")
        self.assertEqual(tree_digest(user), before)

    def test_backup_needs_an_explicit_folder(self):
        self.assertFails(run("backup"), "--user")

    def test_a_backup_that_cannot_be_made_fails_with_the_reason_and_keeps_the_old_one(self):
        user = self.user_copy()
        self.assertEqual(run("backup", "--user", user).returncode, 0)
        before = tree_digest(os.path.join(user, "Files_Backup"))
        with open(os.path.join(user, "Files/Settings.xml"), "a") as f:
            f.write("<!-- changed -->")
        # A restore an earlier start could not finish is pending: this backup must wait (root too).
        with open(os.path.join(user, "Files_Restore.journal"), "w") as f:
            f.write("pending\n")
        self.assertFails(run("backup", "--user", user), "pending")
        self.assertEqual(tree_digest(os.path.join(user, "Files_Backup")), before)
        os.remove(os.path.join(user, "Files_Restore.journal"))
        if os.name == "nt" or os.geteuid() == 0:
            return  # a read-only folder stops neither Windows' owner nor root
        os.chmod(user, 0o555)
        try:
            self.assertFails(run("backup", "--user", user), "could not be made")
        finally:
            os.chmod(user, 0o755)
        self.assertEqual(tree_digest(os.path.join(user, "Files_Backup")), before)


class Zip(ScratchTest):
    def test_a_folder_round_trips_with_and_without_password_and_zip64(self):
        source = os.path.join(SAMPLE, "install")
        for extra in ([], ["--password", "pw"], ["--zip64"]):
            with self.subTest(extra=extra):
                archive = os.path.join(self.tmp, "a%d.zip" % len(extra))
                target = os.path.join(self.tmp, "x%d" % len(extra))
                self.assertEqual(run("zip", source, "-o", archive, *extra).returncode, 0)
                password = extra if extra[:1] == ["--password"] else []
                result = run("unzip", archive, "-o", target, *password)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(tree_digest(target), tree_digest(source))

    def test_names_beyond_ascii_round_trip(self):
        source = os.path.join(self.tmp, "donn\u00e9es \u65e5\u672c")
        os.makedirs(os.path.join(source, "\u0444\u0430\u0439\u043b\u044b"))
        for name, data in (("\u30d5\u30a1\u30a4\u30eb.txt", b"one"), ("\u0444\u0430\u0439\u043b\u044b/r\u00e9sum\u00e9.bin", b"two")):
            with open(os.path.join(source, name), "wb") as f:
                f.write(data)
        archive = os.path.join(self.tmp, "archiv\u00e9 \u0416.zip")
        result = run("zip", source, "-o", archive)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(os.path.isfile(archive))
        target = os.path.join(self.tmp, "sortie \u00e0 \u4e2d")
        result = run("unzip", archive, "-o", target)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(tree_digest(target), tree_digest(source))

    def test_the_password_may_come_from_a_file(self):
        secret = os.path.join(self.tmp, "secret")
        with open(secret, "w") as f:
            f.write("from-a-file\n")
        archive = os.path.join(self.tmp, "locked.zip")
        result = run("zip", os.path.join(SAMPLE, "user"), "-o", archive, "--password-file", secret)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertFails(run("unzip", archive, "-o", os.path.join(self.tmp, "a")), "password")
        result = run("unzip", archive, "-o", os.path.join(self.tmp, "b"), "--password", "from-a-file")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(tree_digest(os.path.join(self.tmp, "b")), tree_digest(os.path.join(SAMPLE, "user")))

    def test_a_wrong_password_leaves_no_output(self):
        archive = os.path.join(self.tmp, "locked.zip")
        run("zip", os.path.join(SAMPLE, "user"), "-o", archive, "--password", "right")
        for password in ([], ["--password", "wrong"]):
            with self.subTest(password=password):
                self.assertFails(run("unzip", archive, "-o", os.path.join(self.tmp, "out"), *password), "password")
                self.assertEqual(sorted(os.listdir(self.tmp)), ["locked.zip"])

    def test_existing_output_is_kept_without_force(self):
        archive = os.path.join(self.tmp, "a.zip")
        with open(archive, "w") as f:
            f.write("keep me")
        self.assertFails(run("zip", os.path.join(SAMPLE, "user"), "-o", archive), "--force")
        self.assertEqual(read(archive), b"keep me")
        target = os.path.join(self.tmp, "full")
        os.makedirs(target)
        with open(os.path.join(target, "mine"), "w") as f:
            f.write("mine")
        self.assertEqual(run("zip", os.path.join(SAMPLE, "user"), "-o", archive, "--force").returncode, 0)
        self.assertFails(run("unzip", archive, "-o", target), "not an empty folder")
        self.assertEqual(os.listdir(target), ["mine"])

    def test_zlib_text_round_trips_and_rejects_what_is_not_base64(self):
        source = os.path.join(SAMPLE, "user/Files/Settings.xml")
        text = os.path.join(self.tmp, "s.b64")
        back = os.path.join(self.tmp, "s.xml")
        self.assertEqual(run("zlib", "encode", source, "-o", text).returncode, 0)
        self.assertEqual(run("zlib", "decode", text, "-o", back).returncode, 0)
        self.assertEqual(read(back), read(source))
        with open(text, "w") as f:
            f.write("not base64 at all!")
        self.assertFails(run("zlib", "decode", text, "-o", os.path.join(self.tmp, "n")), "Base-64")
        self.assertFalse(os.path.exists(os.path.join(self.tmp, "n")))


class Interrupt(ScratchTest):
    def setUp(self):
        super().setUp()
        self.source = os.path.join(self.tmp, "big")
        os.makedirs(self.source)
        # Incompressible data, so the work lasts well beyond the first progress step.
        for i in range(48):
            with open(os.path.join(self.source, "f%02d.bin" % i), "wb") as f:
                f.write(os.urandom(1 << 20))

    def interrupt(self, args, step):
        """Runs the program, presses Ctrl+C at its first progress step and returns what it wrote."""
        process = subprocess.Popen(command(PROGRAM, [*args, "--progress-lines"]), stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        self.assertIn(step, process.stdout.readline())
        process.send_signal(signal.SIGINT)
        out, err = process.communicate(timeout=120)
        self.assertEqual(process.returncode, 130, out + err)
        self.assertIn("cancelled", err)

    def test_ctrl_c_stops_zip_and_leaves_no_archive(self):
        self.interrupt(["zip", self.source, "-o", os.path.join(self.tmp, "big.zip")], "Compressing")
        self.assertEqual(sorted(os.listdir(self.tmp)), ["big"])

    def test_ctrl_c_stops_unzip_and_leaves_no_folder(self):
        archive = os.path.join(self.tmp, "big.zip")
        self.assertEqual(run("zip", self.source, "-o", archive).returncode, 0)
        self.interrupt(["unzip", archive, "-o", os.path.join(self.tmp, "out")], "Extracting")
        self.assertEqual(sorted(os.listdir(self.tmp)), ["big", "big.zip"])


class Icons(ScratchTest):
    def test_one_icon_is_rendered_at_its_pixel_size(self):
        for size, dpi, pixels in ((16, 96, 16), (16, 144, 24), (32, 120, 40)):
            with self.subTest(size=size, dpi=dpi):
                path = os.path.join(self.tmp, "open-%d-%d.png" % (size, dpi))
                result = run("icons", "render", "Open", "--size", str(size), "--dpi", str(dpi), "-o", path)
                self.assertEqual(result.returncode, 0, result.stderr)
                data = read(path)
                self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n")
                self.assertEqual(int.from_bytes(data[16:20], "big"), pixels)

    def test_an_unknown_key_is_an_error(self):
        path = os.path.join(self.tmp, "none.png")
        self.assertFails(run("icons", "render", "NoSuchIcon", "-o", path), "NoSuchIcon")
        self.assertFalse(os.path.exists(path))

    def test_the_sheet_holds_every_icon_at_three_resolutions(self):
        path = os.path.join(self.tmp, "sheet.png")
        result = run("icons", "sheet", "-o", path)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(read(path)[:8], b"\x89PNG\r\n\x1a\n")
        keys = set()
        for size in os.listdir(os.path.join(SAMPLE, "install/Images/Icons")):
            keys |= {n[:-4] for n in os.listdir(os.path.join(SAMPLE, "install/Images/Icons", size))}
        for key in ("Open", "file_dwg", "checkbox(Checked)"):
            self.assertIn(key, result.stdout)
        self.assertIn("%d stored icons" % len(keys), result.stdout)


class Installed(ScratchTest):
    def test_the_installed_program_finds_its_sample_from_anywhere(self):
        prefix = os.path.join(self.tmp, "prefix")
        subprocess.run([os.environ["HALVEX_CMAKE"], "--install", os.environ["HALVEX_BUILD_DIR"], "--prefix", prefix],
                       check=True, capture_output=True)
        program = os.path.join(prefix, "bin", os.path.basename(PROGRAM))
        result = run("paths", program=program, cwd="/")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout,
                         r"Startup +%s\n" % re.escape(shown_folder(prefix, "share", "halvex", "sample", "install")))
        scratch = os.path.join(self.tmp, "demo")
        result = run("demo", "--scratch", scratch, program=program, cwd="/")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        shipped = tree_digest(SAMPLE)
        shipped.pop("README.md")  # the notes on how the sample is made stay in the repository
        self.assertEqual(tree_digest(os.path.join(prefix, "share/halvex/sample")), shipped)


if __name__ == "__main__":
    unittest.main()
