"""A private desktop session for screen-reader tests: an X server, the AT-SPI bus, and Orca
speaking through speech-dispatcher into a null sound device, its spoken lines read from its
debug log.

Run inside a private session bus (dbus-run-session); everything started here is ended by
Session.close().
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from gi.repository import GLib

# Orca's debug line for each spoken line: the text, then (Orca 43) a flat or (Orca 48) a nested
# description of the voice.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s*\{.*\})?\s*$")


def wait_for(predicate, seconds, interval=0.02):
    """Runs the GLib loop (where AT-SPI events arrive) until predicate() or the time is up,
    asking predicate() every `interval` seconds."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    return predicate()


def orca_version():
    """The installed Orca's major version (43 on Debian 12, 48 on Debian 13), 0 when unknown."""
    said = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    match = re.search(r"(\d+)\.", said)
    return int(match.group(1)) if match else 0


def words_of_this_orca(table):
    """The row of `table` for the installed Orca, checked to be there; None when it is not."""
    version = orca_version()
    check(f"Orca {version} is one whose words this test knows", version in table)
    return table.get(version)


def other_orcas():
    """Whether a process named orca runs as this user anywhere on the machine, as Orca asks."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          stdout=subprocess.DEVNULL).returncode == 0


def free_display():
    for number in range(80, 120):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(
            f"/tmp/.X{number}-lock"
        ):
            return f":{number}"
    raise RuntimeError("no free X display number")


# Starts Orca with its debug log opened line by line, so that each spoken line can be read as
# soon as it is spoken (Orca opens the file with the default, block, buffering).
ORCA_LAUNCHER = """
import builtins, runpy, sys
log = sys.argv[1]
real_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, buffering=1)
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


class Session:
    def __init__(self, width=600, height=900):
        self.home = tempfile.mkdtemp(prefix="quillharbor-a11y-")
        self.display = free_display()
        self.processes = []
        runtime = os.path.join(self.home, "run")
        config = os.path.join(self.home, "config")
        os.makedirs(runtime, mode=0o700)
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        # Speech goes to ALSA's null device: spoken, but heard by nobody.
        with open(os.path.join(self.home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "alsa"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n'
                    f'LogDir "{self.home}"\nLogLevel 2\n')
        self.env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=config, XDG_DATA_HOME=os.path.join(self.home, "data"),
                        XDG_CACHE_HOME=os.path.join(self.home, "cache"), DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.orca_log = os.path.join(self.home, "orca.log")
        # Without auto-repeat: on a loaded machine a key's release can come late enough for
        # the server to repeat the key (a Tab would move the focus twice).
        self.start(["Xvfb", self.display, "-nolisten", "tcp", "-r", "-screen", "0",
                    f"{width}x{height}x24"])
        if not wait_for(lambda: os.path.exists(f"/tmp/.X11-unix/X{self.display[1:]}"), 10):
            raise RuntimeError("the private X server did not start")
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        if not wait_for(self.accessibility_bus_answers, 10):
            raise RuntimeError("the AT-SPI bus did not start")

    def accessibility_bus_answers(self):
        """Whether the AT-SPI bus launcher started here owns its name on the session bus. Asked
        of the bus itself: a call to the launcher would start a second one by activation, which
        races the first for the name."""
        asked = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            env=self.env, capture_output=True, text=True, timeout=5)
        return asked.returncode == 0 and "boolean true" in asked.stdout

    def start(self, command, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(command, env=kwargs.pop("env", self.env), **kwargs)
        self.processes.append(process)
        return process

    def start_program(self, program):
        """Starts quillharbor on this session's X server, its accessibility on."""
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        return self.start([program, "--appearance", "light", "--size", "390x700"], env=env)

    def start_orca(self):
        """Starts speech-dispatcher, then Orca, and waits until Orca has spoken its first line."""
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0"])
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        if not wait_for(lambda: os.path.exists(socket), 10):
            raise RuntimeError("speech-dispatcher did not start")
        # Orca will not start while another Orca of the same user runs anywhere on the machine
        # (it asks pgrep, across sessions): it says so and ends. On a shared machine another
        # project's screen-reader test may hold one for a while; it is waited for, within bounds.
        deadline = time.monotonic() + 120
        while True:
            # Asked twice a second: each look starts a pgrep.
            if not wait_for(lambda: not other_orcas(), max(0.0, deadline - time.monotonic()),
                            interval=0.5):
                raise RuntimeError("another Orca of this user has run on this machine for 120 s "
                                   "(pgrep -x orca); Orca will not start beside it")
            said = os.path.join(self.home, "orca.out")
            with open(said, "w") as output:
                orca = self.start(["/usr/bin/python3", "-c", ORCA_LAUNCHER, self.orca_log],
                                  stdout=output, stderr=subprocess.STDOUT)
            # Orca's start takes well under a second on a quiet machine.
            wait_for(lambda: self.spoken() or orca.poll() is not None, 60)
            if self.spoken():
                return
            if orca.poll() is None:
                raise RuntimeError("Orca did not start speaking in 60 s; its log ends: "
                                   + repr(self.orca_log_tail()))
            # It ended without a word: another Orca came between the look above and its own.
            with open(said, encoding="utf-8", errors="replace") as f:
                why = f.read().strip()
            if not other_orcas() or time.monotonic() >= deadline:
                raise RuntimeError(f"Orca ended before it spoke (status {orca.returncode}): "
                                   + repr(why))

    def orca_log_tail(self):
        """The last line of Orca's debug log, or what kept it from being read."""
        try:
            with open(self.orca_log, encoding="utf-8", errors="replace") as f:
                lines = f.read().splitlines()
        except OSError as error:
            return str(error)
        return lines[-1] if lines else "(empty)"

    def spoken(self):
        """Every line Orca has spoken so far, key echoes left out."""
        try:
            with open(self.orca_log, encoding="utf-8", errors="replace") as f:
                lines = [m.group(1) for m in map(SPOKEN.search, f) if m]
        except FileNotFoundError:
            return []
        return [line for line in lines if not line.endswith(" ")]  # key echoes: 'tab '

    def spoken_after(self, action, expected, settle=1.0, seconds=10):
        """Runs action() and returns what Orca says after it: until `expected` has been said (a
        line, or a test of the lines said), then for `settle` seconds more, so that a
        repetition is heard too."""
        heard = expected if callable(expected) else (lambda lines: expected in lines)
        before = len(self.spoken())
        action()
        wait_for(lambda: heard(self.spoken()[before:]), seconds)
        wait_for(lambda: False, settle)
        return self.spoken()[before:]

    def open_site_in_chromium(self, site, server_script):
        """Serves `site` and opens it in Chromium, its accessibility on, as an app window; returns
        whether Orca said the page had loaded."""
        server = self.start(["node", server_script, site, "0"], stdout=subprocess.PIPE)
        url = re.search(r"http://127\.0\.0\.1:\d+/", server.stdout.readline().decode()).group(0)
        self.start(["chromium", "--no-sandbox", "--force-renderer-accessibility", "--no-first-run",
                    "--disable-gpu", "--user-data-dir=" + os.path.join(self.home, "chromium"),
                    "--window-size=420,860", "--window-position=0,0",
                    "--disable-background-networking", "--disable-component-update",
                    "--disable-sync", "--app=" + url])
        return wait_for(lambda: any(line.startswith("Page has") for line in self.spoken()), 40)

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
        for process in self.processes:
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.home, ignore_errors=True)


results = []


def check(name, ok, detail=""):
    """One line per check: ok, or FAIL with what was seen."""
    results.append(ok)
    print(("ok    " if ok else "FAIL  ") + name + ("" if ok or not detail else f": {detail}"))


def run(label, main, width=600, height=900):
    """Runs main(session) in a new session, a broken run counting as a failed check; prints
    "LABEL: N passed, N failed" and exits 1 on any failure (or when nothing was checked)."""
    session = None
    try:
        session = Session(width, height)
        main(session)
    except Exception as error:  # a broken run is a failed check, reported as such
        check("the run completes", False, repr(error))
    finally:
        if session:
            session.close()
    failed = results.count(False)
    print(f"{label}: {len(results) - failed} passed, {failed} failed")
    sys.exit(1 if failed or not results else 0)
