"""Uses the real program on Wayland under a real desktop's compositor, as a
user of that desktop meets it: GNOME's gnome-shell, headless, or Plasma's
kwin_wayland in its X11-windowed backend on the Xvfb of DISPLAY. The
compositor runs in a process group of its own, which is stopped at the end
however the check ends. At each scale of SCALES the program's window must
come up 451 x 272 pixels in the compositor's coordinates and dark under the
Dark style the caller has set in dconf (colour-scheme prefer-dark, the GTK
theme Adwaita), and its formula picture must be, pixel for pixel, the
program's own drawing for that scale (a picture smoothed on the way to the
screen fails). At the last scale, keys typed through the compositor convert
a numeral, an invalid digit brings the error box, Return closes it and the
keyboard is back in the window; every run ends with Alt+B and exit status 0.
The window's text is read through the AT-SPI bus that the caller has
started; everything the compositor shows is read from its screenshots.

Usage: desktop_check.py gnome|kwin PROGRAM PICTURES SCALE... [--shots DIR]

PICTURES is the folder of the program's drawings (formula_1_5x.xpm, ...);
with --shots each screenshot checked is kept as DIR/<desktop>-<scale>.png.
"""

import math
import os
import re
import signal
import struct
import subprocess
import sys
import time
import zlib

# Nothing is written into the source tree.
sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(here, "..", "a11y"), os.path.join(here, "..")]
from at_spi_check import applications_of, fail, fields_of, text  # noqa: E402
import png_pixels  # noqa: E402

from gi.repository import Atspi, Gio, GLib  # noqa: E402

WAIT_SECONDS = 20
DESIGN = (451, 272)
# The formula picture's control: its place and size in the window.
IMAGE1 = (176, 16, 97, 73)


def wait_until(what, probe):
    """Polls probe() until it gives something other than None or False, and
    returns that; fails naming what when it has not after WAIT_SECONDS."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        value = probe()
        if value not in (None, False):
            return value
        if time.monotonic() > deadline:
            fail(f"{what} (after {WAIT_SECONDS} s)")
        time.sleep(0.1)


class Image:
    """Pixels as rows of (r, g, b), read from a PNG or a binary PPM."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i : i + 3])

    @staticmethod
    def from_png(data):
        try:
            width, height, channels, rows = png_pixels.decode(data)
        except ValueError as error:
            fail(f"a screenshot that is no PNG of a kind read here: {error}")
        rgb = bytearray()
        for line in rows:
            if channels == 3:
                rgb += line
            else:
                for x in range(width):
                    rgb += line[4 * x : 4 * x + 3]
        return Image(width, height, rgb)

    @staticmethod
    def from_ppm(data):
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        if not match:
            fail("a screenshot that is no PPM")
        width, height = int(match.group(1)), int(match.group(2))
        return Image(width, height, data[match.end() :])

    def png(self):
        rows = b"".join(
            b"\x00" + bytes(self.rgb[3 * y * self.width : 3 * (y + 1) * self.width])
            for y in range(self.height)
        )

        def chunk(kind, body):
            return (
                struct.pack(">I", len(body))
                + kind
                + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
            )

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (
            b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b"")
        )


def drawings(pictures):
    """The formula's drawings in the folder, by the scale each is drawn for:
    formula.xpm for 1, formula_1_5x.xpm for 1.5, formula_2x.xpm for 2."""
    found = {}
    for name in os.listdir(pictures):
        match = re.fullmatch(r"formula(?:_(\d+)(?:_(\d+))?x)?\.xpm", name)
        if match:
            whole, part = match.group(1) or "1", match.group(2) or "0"
            found[float(f"{whole}.{part}")] = os.path.join(pictures, name)
    return found


def ink_of_drawing(path):
    """A drawing as rows of booleans: True where it has ink (black), False on
    its background."""
    strings = re.findall(r'"([^"]*)"', open(path, encoding="ascii").read())
    width, height, colours, per_pixel = map(int, strings[0].split()[:4])
    ink = {}
    for line in strings[1 : 1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        ink[key] = rest[rest.index("c") + 1].upper() in ("#000000", "BLACK")
    rows = strings[1 + colours : 1 + colours + height]
    return [[ink[row[i : i + per_pixel]] for i in range(0, width * per_pixel, per_pixel)] for row in rows]


def lightness(colour):
    return (max(colour) + min(colour)) / 2


class Program:
    """The program under test, started as a desktop starts it."""

    def __init__(self, path, environment):
        self.process = subprocess.Popen(
            [path], env=environment, stderr=open(os.environ["QUORVANE_STDERR"], "ab")
        )
        self.fields = wait_until(
            "the program's fields on the accessibility bus",
            lambda: next((f for a in applications_of(self.process.pid) if (f := fields_of(a))), None),
        )

    def shows(self, name, expected):
        return text(self.fields[name]) == expected

    def windows(self):
        """The names of the program's windows and boxes that show."""
        return [w.get_name() for w in self.all_windows()]

    def active(self):
        """The name of the program's active window or box, or None."""
        return next((w.get_name() for w in self.all_windows()
                     if w.get_state_set().contains(Atspi.StateType.ACTIVE)), None)

    def all_windows(self):
        return [app.get_child_at_index(i)
                for app in applications_of(self.process.pid)
                for i in range(app.get_child_count())]

    def expect_exit_0(self, what):
        try:
            status = self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            fail(f"still running 10 s after {what}")
        if status != 0:
            fail(f"exit status {status} after {what}")


class Desktop:
    """What the checks need of a compositor: its scale, screenshots and keys."""

    name = ""

    def resamples(self, scale):
        """Whether the compositor shows the window other than pixel for pixel
        at scale."""
        return False

    def __init__(self):
        self.group = None

    def start(self, command, environment, log):
        process = subprocess.Popen(
            command, env=environment, stdout=log, stderr=subprocess.STDOUT, start_new_session=True
        )
        self.group = process.pid
        return process

    def stop(self):
        if self.group is not None:
            try:
                os.killpg(self.group, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                os.waitpid(self.group, 0)
            except ChildProcessError:
                pass
            self.group = None


class Gnome(Desktop):
    """gnome-shell, headless with one virtual monitor. Its unsafe mode, which
    the caller's extension switches on, opens Shell.Eval: keys go through
    Clutter's virtual keyboard, and the scale through Mutter's DisplayConfig."""

    name = "gnome"

    def __init__(self, environment, log):
        super().__init__()
        self.environment = dict(environment, WAYLAND_DISPLAY="quorvane-gnome")
        self.start(
            ["gnome-shell", "--headless", "--wayland", "--no-x11", "--virtual-monitor", "1920x1080",
             "--wayland-display", "quorvane-gnome"],
            self.environment,
            log,
        )
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        wait_until("gnome-shell in unsafe mode", lambda: self.eval("global.context.unsafe_mode") == "true")
        self.eval(
            "globalThis.quorvaneKeys = global.stage.get_context().get_backend().get_default_seat()"
            ".create_virtual_device(imports.gi.Clutter.InputDeviceType.KEYBOARD_DEVICE); true"
        )

    def call(self, destination, path, interface, method, arguments, reply):
        try:
            return self.bus.call_sync(
                destination, path, interface, method, arguments, GLib.VariantType(reply),
                Gio.DBusCallFlags.NONE, 10000, None,
            ).unpack()
        except GLib.Error as error:
            return error

    def eval(self, script):
        answer = self.call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                           GLib.Variant("(s)", (script,)), "(bs)")
        return answer[1] if isinstance(answer, tuple) and answer[0] else None

    def set_scale(self, scale):
        serial, monitors, logical, _ = self.call(
            "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
            "org.gnome.Mutter.DisplayConfig", "GetCurrentState", None,
            "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})")
        (connector, *_), modes, _ = monitors[0]
        mode = next(m for m in modes if m[6].get("is-current"))
        nearest = min(mode[5], key=lambda s: abs(s - scale))
        if abs(nearest - scale) > 0.01:
            fail(f"gnome-shell offers no scale {scale}, only {mode[5]}")
        answer = self.call(
            "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
            "org.gnome.Mutter.DisplayConfig", "ApplyMonitorsConfig",
            GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})",
                         (serial, 1, [(0, 0, nearest, 0, True, [(connector, mode[0], {})])], {})),
            "()")
        if isinstance(answer, GLib.Error):
            fail(f"scale {scale} on gnome-shell: {answer.message}")
        wait_until(f"gnome-shell at scale {scale}",
                   lambda: self.eval("global.display.get_monitor_scale(0)") == f"{nearest:g}"
                   or None)
        return nearest

    def program_environment(self):
        return dict(self.environment, XDG_CURRENT_DESKTOP="GNOME", XDG_SESSION_TYPE="wayland")

    def screenshot(self, scratch):
        path = os.path.join(scratch, "gnome.png")
        answer = self.call("org.gnome.Shell", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                           "Screenshot", GLib.Variant("(bbs)", (False, False, path)), "(bs)")
        if not isinstance(answer, tuple) or not answer[0]:
            fail(f"no screenshot from gnome-shell: {answer}")
        with open(path, "rb") as shot:
            return Image.from_png(shot.read())

    def key(self, *keys):
        """Presses keys together (names of Clutter's KEY_ constants), then
        lets them go in reverse."""
        steps = [f"quorvaneKeys.notify_keyval(GLib.get_monotonic_time(), Clutter.KEY_{k}, "
                 f"Clutter.KeyState.PRESSED)" for k in keys]
        steps += [f"quorvaneKeys.notify_keyval(GLib.get_monotonic_time(), Clutter.KEY_{k}, "
                  f"Clutter.KeyState.RELEASED)" for k in reversed(keys)]
        script = ("const Clutter = imports.gi.Clutter; const GLib = imports.gi.GLib; "
                  + "; ".join(steps) + "; true")
        if self.eval(script) != "true":
            fail(f"the keys {keys} through Clutter's virtual keyboard")


class Kwin(Desktop):
    """kwin_wayland in its X11-windowed backend: one output of 1024 x 768
    pixels in an X window on the Xvfb of DISPLAY, its scale set through
    kscreen-doctor. Keys typed into that X window reach the focused Wayland
    window, and its pixels are what KWin shows."""

    name = "kwin"

    def resamples(self, scale):
        # Qt's buffer is the window's size times the scale, rounded up; where
        # that is no whole number (451 x 1.5), KWin fits the buffer into the
        # fractional size and moves a column here and there.
        return any(side * scale != round(side * scale) for side in DESIGN)

    def __init__(self, environment, log, window_image):
        super().__init__()
        self.environment = dict(environment, WAYLAND_DISPLAY="quorvane-kwin")
        self.window_image = window_image
        self.start(
            ["kwin_wayland", "--x11-display", os.environ["DISPLAY"], "--socket", "quorvane-kwin",
             "--width", "1024", "--height", "768", "--no-lockscreen", "--no-global-shortcuts",
             "--no-kactivities"],
            dict(self.environment, KWIN_WAYLAND_NO_PERMISSION_CHECKS="1"),
            log,
        )
        self.window = wait_until("no X window of kwin_wayland", self.find_window)
        # Xvfb gives the keys to the window under the pointer.
        subprocess.run(["xdotool", "mousemove", "--window", self.window, "2", "2"], check=True)
        self.output = wait_until("no output of kwin_wayland for kscreen-doctor", self.find_output)

    def find_output(self):
        listed = subprocess.run(["kscreen-doctor", "--outputs"], env=self.environment,
                                capture_output=True, text=True).stdout
        found = re.search(r"Output: \S*\s*\d+ (\S+)", re.sub(r"\x1b\[[0-9;]*m", "", listed))
        return found.group(1) if found else None

    def set_scale(self, scale):
        subprocess.run(["kscreen-doctor", f"output.{self.output}.scale.{scale:g}"],
                       env=self.environment, capture_output=True, check=True)

        def scaled():
            listed = subprocess.run(["kscreen-doctor", "--outputs"], env=self.environment,
                                    capture_output=True, text=True).stdout
            return re.search(rf"Scale: \S*\s*{re.escape(f'{scale:g}')}\b",
                             re.sub(r"\x1b\[[0-9;]*m", "", listed)) is not None

        wait_until(f"kwin_wayland at scale {scale:g}", scaled)
        return scale

    def find_window(self):
        tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
        found = re.search(r"^\s*(0x[0-9a-f]+) \"KDE Wayland Compositor", tree, re.MULTILINE)
        return found.group(1) if found else None

    def program_environment(self):
        return dict(self.environment, XDG_CURRENT_DESKTOP="KDE", XDG_SESSION_TYPE="wayland")

    def screenshot(self, scratch):
        shot = subprocess.run([self.window_image, self.window], capture_output=True)
        if shot.returncode != 0:
            fail(f"no screenshot of kwin_wayland's X window: {shot.stderr.decode()}")
        return Image.from_ppm(shot.stdout)

    def key(self, *keys):
        names = {"Return": "Return", "alt_l": "alt"}
        subprocess.run(["xdotool", "key",
                        "+".join(names.get(k, k) for k in keys)], check=True)


def find_window(shot, scale):
    """Where the program's client area roughly lies in shot, from the cream
    faces of the input field and the two selectors, the only pixels of that
    colour: zahl's face begins a frame's width right of x 8, the selectors'
    a frame's width below y 64. None while no such pixel shows."""
    cream = b"\xff\xfb\xf0"
    stride = 3 * shot.width
    top, left = None, None
    for y in range(shot.height):
        row = bytes(shot.rgb[y * stride : (y + 1) * stride])
        x = row.find(cream)
        while x != -1 and x % 3:
            x = row.find(cream, x + 1)
        if x == -1:
            continue
        top = y if top is None else top
        left = x // 3 if left is None else min(left, x // 3)
    if top is None:
        return None
    return (left - round(8 * scale), top - round(64 * scale))


def find_picture(shot, origin, scale, drawing, resampled):
    """Where the formula's ink on the screen is the drawing's ink, pixel for
    pixel, over the part of the drawing the control shows, near where the
    window's layout puts it: the place and the colours there, or None. Where
    the compositor resamples the window (resampled), a pixel may show its
    neighbour's ink instead, as a column or row moved by one does."""
    left, top, width, height = IMAGE1
    shown_w = min(len(drawing[0]), math.floor(width * scale)) - 2
    shown_h = min(len(drawing), math.floor(height * scale)) - 2
    guess_x, guess_y = origin[0] + round(left * scale), origin[1] + round(top * scale)
    background = shot.at(guess_x + shown_w - 1, guess_y + shown_h - 1)

    def explained(x, y, inked):
        if drawing[y][x] == inked:
            return True
        return resampled and any(
            0 <= x + dx < shown_w and 0 <= y + dy < shown_h and drawing[y + dy][x + dx] == inked
            for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)))

    for dy in range(-6, 7):
        for dx in range(-6, 7):
            x0, y0 = guess_x + dx, guess_y + dy
            if x0 < 0 or y0 < 0 or x0 + shown_w > shot.width or y0 + shown_h > shot.height:
                continue
            if all(
                explained(x, y, shot.at(x0 + x, y0 + y) != background)
                for y in range(shown_h)
                for x in range(shown_w)
            ):
                colours = {shot.at(x0 + x, y0 + y) for y in range(shown_h) for x in range(shown_w)}
                return (x0, y0), colours
    return None


def check_run(desktop, program_path, pictures, scale, scratch, shots, last):
    scale = desktop.set_scale(scale)
    what = f"{desktop.name} at scale {scale:g}"
    program = Program(program_path, desktop.program_environment())
    try:
        check_window(desktop, program, pictures, scale, scratch, shots, last, what)
    finally:
        if program.process.poll() is None:
            program.process.kill()
            program.process.wait()


def check_window(desktop, program, pictures, scale, scratch, shots, last, what):

    def placed():
        shot = desktop.screenshot(scratch)
        origin = find_window(shot, scale)
        return (shot, origin) if origin else None

    shot, origin = wait_until(f"{what}: no window of the program on the screen", placed)
    # The program shows the nearest drawing; of two as near, the larger.
    drawn = drawings(pictures)
    drawing = ink_of_drawing(drawn[min(drawn, key=lambda s: (abs(s - scale), -s))])
    # The window may still be settling its scale: the picture must come
    # right. Qt may learn of the Dark style from the portal only after the
    # window shows: the window must turn dark.
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        found = find_picture(shot, origin, scale, drawing, desktop.resamples(scale))
        if found:
            (x0, y0), colours = found
            window_x = x0 - round(IMAGE1[0] * scale)
            window_y = y0 - round(IMAGE1[1] * scale)
            # Below the last control, the window's own surface.
            ground = shot.at(window_x + round(4 * scale), window_y + round(266 * scale))
            if lightness(ground) < 128:
                break
        if time.monotonic() > deadline:
            if shots:
                with open(os.path.join(shots, f"{desktop.name}-{scale:g}-failed.png"), "wb") as kept:
                    kept.write(shot.png())
            if not found:
                fail(f"{what}: the formula on the screen is not the program's drawing for this "
                     f"scale near {origin}")
            fail(f"{what}: the window is light ({ground}) under the Dark style")
        time.sleep(0.2)
        shot = desktop.screenshot(scratch)
        origin = find_window(shot, scale) or origin
    if len(colours) != 2:
        fail(f"{what}: the formula shows {len(colours)} colours, not ink and ground")
    if shots:
        with open(os.path.join(shots, f"{desktop.name}-{scale:g}.png"), "wb") as kept:
            kept.write(shot.png())
    ink = max(colours, key=lightness)
    if lightness(ink) < 128:
        fail(f"{what}: the formula's ink {ink} is dark on the dark window")
    # Size: the window's surface reaches the designed bottom and right edges
    # and not beyond: the pixel just inside is the window's colour, the one
    # just outside is not.
    inner_right = shot.at(window_x + math.floor(DESIGN[0] * scale) - 2, window_y + round(266 * scale))
    inner_bottom = shot.at(window_x + round(4 * scale), window_y + math.floor(DESIGN[1] * scale) - 2)
    if inner_right != ground or inner_bottom != ground:
        fail(f"{what}: the window is smaller than {DESIGN[0]} x {DESIGN[1]}")
    outer_right = shot.at(window_x + math.ceil(DESIGN[0] * scale) + 1, window_y + round(266 * scale))
    outer_bottom = shot.at(window_x + round(4 * scale), window_y + math.ceil(DESIGN[1] * scale) + 1)
    if outer_right == ground and outer_bottom == ground:
        fail(f"{what}: the window is larger than {DESIGN[0]} x {DESIGN[1]}")

    if last:
        # The focus is in zahl with its "1" selected: typing replaces it.
        for k in ("2", "5", "5"):
            desktop.key(k)
        wait_until(f"{what}: 255 typed does not show as FF",
                   lambda: program.shows("Ergebnis", "FF"))
        desktop.key("z")
        wait_until(f"{what}: no active error box for z in base 10",
                   lambda: program.active() == "Error")
        # The box shows once the compositor has drawn it.
        box_shot = desktop.screenshot(scratch)
        if shots:
            with open(os.path.join(shots, f"{desktop.name}-{scale:g}-box.png"), "wb") as kept:
                kept.write(box_shot.png())
        desktop.key("Return")
        wait_until(f"{what}: Return leaves the error box open", lambda: "Error" not in program.windows())
        desktop.key("BackSpace")
        desktop.key("0")
        wait_until(f"{what}: the keyboard is not back in the window after the box",
                   lambda: program.shows("Ergebnis", "9F6"))
    desktop.key("Alt_L", "b")
    program.expect_exit_0(f"Alt+B on {what}")


def main():
    arguments = sys.argv[1:]
    shots = None
    if "--shots" in arguments:
        i = arguments.index("--shots")
        shots = arguments[i + 1]
        del arguments[i : i + 2]
    kind, program_path, pictures, *scales = arguments
    scratch = os.environ["QUORVANE_SCRATCH"]
    log = open(os.path.join(scratch, f"{kind}.log"), "ab")
    environment = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_QPA_PLATFORMTHEME="gtk3",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    desktop = None
    try:
        if kind == "gnome":
            desktop = Gnome(environment, log)
        else:
            desktop = Kwin(environment, log, os.environ["QUORVANE_WINDOW_IMAGE"])
        for i, scale in enumerate(scales):
            check_run(desktop, program_path, pictures, float(scale), scratch, shots, i == len(scales) - 1)
    finally:
        if desktop is not None:
            desktop.stop()
    print(f"PASS: {kind}: size, pictures at {', '.join(scales)}, Dark style, typing, error box, Alt+B")


if __name__ == "__main__":
    main()
