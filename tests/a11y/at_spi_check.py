"""Uses the running program through the AT-SPI accessibility bus, as a screen
reader would: finds its window, checks which labels name which field and what
describes the formula picture and the two selectors, opens the context menu
of the input field with a right click and reads its German entries, enters a
numeral and bases, reads the results back, hears of each new result as a
screen reader does while the focus is elsewhere, reads each text field run by
run and piece by piece as a reader speaks it, with every question answered at
once, checks that the program shows up as one application only, and ends it
with its close button.

The calls name the AT-SPI interface they belong to (Atspi.Text.get_text(field,
...), not field.get_text(...)): the short form is not there in every version of
the bindings.

Usage: at_spi_check.py PID [--wayland]

With --wayland the context menu is left out: it needs a right click from
outside, which only X takes.
"""

import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib

# Each field by its accessible name, with the names of the labels that name it.
FIELDS = {
    "Zahl eingeben": ["Zahl eingeben:"],
    "Ergebnis": ["Ergebnis:"],
    "Binär": ["Binär:"],
    "Eingabe-Zahlensystem": ["Basis = ", "Eingabe-Zahlensystem"],
    "Ziel-Zahlensystem": ["Basis = ", "Ziel-Zahlensystem"],
}
FIELD_ROLES = (Atspi.Role.TEXT, Atspi.Role.SPIN_BUTTON)
WAIT_SECONDS = 10
# How long one text question may take before the program counts as hung.
ANSWER_MILLISECONDS = 2000

BOUNDARIES = [
    Atspi.TextBoundaryType.CHAR,
    Atspi.TextBoundaryType.WORD_START,
    Atspi.TextBoundaryType.WORD_END,
    Atspi.TextBoundaryType.SENTENCE_START,
    Atspi.TextBoundaryType.SENTENCE_END,
    Atspi.TextBoundaryType.LINE_START,
    Atspi.TextBoundaryType.LINE_END,
]

# What the text fields show after 2026 in base 10 to 16, with their background
# colours: cream for the input, money green for the results.
AFTER_2026 = {
    "Zahl eingeben": ("2026", "255,251,240"),
    "Ergebnis": ("7EA", "192,220,192"),
    "Binär": ("111  1110  1010", "192,220,192"),
}


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, read, expected):
    """Polls read() until it gives expected; fails with the last value read
    when it has not after WAIT_SECONDS."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        value = read()
        if value == expected:
            return
        if time.monotonic() > deadline:
            fail(f"{what}: {value!r}, not {expected!r}, after {WAIT_SECONDS} s")
        time.sleep(0.05)


def applications_of(pid):
    """The accessible applications that the process pid has put on the bus."""
    desktop = Atspi.get_desktop(0)
    found = []
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                found.append(app)
        except GLib.Error:
            pass  # an application that left the bus while we looked
    return found


def descendants(accessible):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        yield child
        yield from descendants(child)


def fields_of(app):
    """The named fields of the application's window, or None while it does not
    show all of them yet."""
    found = {}
    for a in descendants(app):
        if a.get_role() in FIELD_ROLES and a.get_name() in FIELDS:
            found[a.get_name()] = a
    return found if len(found) == len(FIELDS) else None


def targets(accessible, relation_type):
    found = []
    for relation in accessible.get_relation_set():
        if relation.get_relation_type() == relation_type:
            found += [relation.get_target(i) for i in range(relation.get_n_targets())]
    return found


def description(accessible):
    # A cached description would hide a change that the program reported.
    accessible.clear_cache()
    return accessible.get_description()


def text(accessible):
    return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))


def check_labels(fields):
    for name, label_names in FIELDS.items():
        field = fields[name]
        labels = targets(field, Atspi.RelationType.LABELLED_BY)
        if sorted(label.get_name() for label in labels) != label_names:
            fail(f"{name} is labelled by {[label.get_name() for label in labels]}")
        for label in labels:
            if label.get_role() != Atspi.Role.LABEL:
                fail(f"{name} is labelled by a {label.get_role_name()}")
            if targets(label, Atspi.RelationType.LABEL_FOR) != [field]:
                fail(f"the label {label.get_name()!r} of {name} is no label for it")


def check_context_menu(field):
    """Right-clicks the middle of field as a user would, steps into the menu
    that opens with the down key and reads its entries from there: a popup
    menu is no child of the application, but its entries report the focus.
    Checks that they speak German, and closes the menu with Esc."""
    focused = []

    def on_focus(event):
        if event.detail1 and event.source.get_role() == Atspi.Role.MENU_ITEM:
            focused.append(event.source)

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")
    box = field.get_extents(Atspi.CoordType.SCREEN)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "3"], check=True)
    deadline = time.monotonic() + WAIT_SECONDS
    context = GLib.MainContext.default()
    while not focused:
        if time.monotonic() > deadline:
            fail(f"no context menu entry took the focus after a right click on {field.get_name()}")
        subprocess.run(["xdotool", "key", "Down"], check=True)
        for _ in range(20):
            context.iteration(False)
            time.sleep(0.01)
    listener.deregister("object:state-changed:focused")
    menu = focused[0].get_parent()
    entries = [menu.get_child_at_index(i).get_name() for i in range(menu.get_child_count())]
    for wanted in ("Einfügen", "Alles auswählen"):
        if not any(entry.replace("&", "").startswith(wanted) for entry in entries):
            fail(f"the context menu of {field.get_name()} holds {entries}, not {wanted!r}")
    subprocess.run(["xdotool", "key", "Escape"], check=True)


def press(button):
    for i in range(Atspi.Action.get_n_actions(button)):
        # The successor of get_action_name, atspi_action_get_name, is not
        # reachable from Python.
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            name = Atspi.Action.get_action_name(button, i)
        if name == "Press":
            Atspi.Action.do_action(button, i)
            return
    fail(f"{button.get_name()} cannot be pressed")


class TextInsertions:
    """The texts that the program reports as inserted into its fields: how a
    screen reader hears of a new result while the focus is in another field."""

    def __init__(self):
        self.heard = []
        self._listener = Atspi.EventListener.new(self._note)
        self._listener.register("object:text-changed:insert")

    def _note(self, event):
        self.heard.append((event.source.get_name(), event.any_data))

    def wait_for(self, name, inserted):
        deadline = time.monotonic() + WAIT_SECONDS
        context = GLib.MainContext.default()
        while (name, inserted) not in self.heard:
            if time.monotonic() > deadline:
                fail(f"no report of {inserted!r} inserted into {name}: {self.heard}")
            if not context.iteration(False):
                time.sleep(0.01)


def ask(what, question, *args):
    """The answer to one text question; fails when the program gives none
    within ANSWER_MILLISECONDS, as a hung program does."""
    try:
        with warnings.catch_warnings():
            # get_text_at_offset and its kin are what Qt answers; their
            # successor get_string_at_offset it does not know.
            warnings.simplefilter("ignore", DeprecationWarning)
            return question(*args)
    except GLib.Error as error:
        fail(f"{what}: no answer ({error.message})")


def check_attribute_runs(name, field, shown, background):
    """Each offset lies in a run, and reading run by run gives the whole text
    with the field's own look."""
    count = Atspi.Text.get_character_count(field)
    if count != len(shown):
        fail(f"{name} counts {count} characters for {shown!r}")
    for offset in range(count):
        attributes, start, end = ask(
            f"{name}: run at {offset}", Atspi.Text.get_attribute_run, field, offset, True
        )
        if not start <= offset < end:
            fail(f"{name}: the run at {offset} is {start}..{end}")
    read, offset = [], 0
    while offset < count:
        attributes, start, end = ask(
            f"{name}: run at {offset}", Atspi.Text.get_attribute_run, field, offset, True
        )
        # A run that does not reach beyond the offset would be read for ever.
        if end <= offset:
            fail(f"{name}: reading on from {offset}, the run is {start}..{end}")
        read.append(Atspi.Text.get_text(field, start, end))
        offset = end
        look = (attributes.get("fg-color"), attributes.get("bg-color"))
        if look != ("0,0,0", background) or not attributes.get("family-name"):
            fail(f"{name}: the run {start}..{end} has the attributes {attributes}")
        if (attributes.get("weight") == "bold") != (name == "Ergebnis"):
            fail(f"{name}: the run {start}..{end} has the weight {attributes.get('weight')}")
    if "".join(read) != shown:
        fail(f"{name} read run by run: {read}")


def check_pieces(name, field, shown):
    """Text at, before and after every offset answers at once, for every kind
    of boundary, with a piece of the text next to the piece at the offset."""
    count = len(shown)
    for boundary in BOUNDARIES:
        for offset in range(count + 1):
            what = f"{name}: {boundary.value_nick} at {offset}"
            at, before, after = (
                ask(what, question, field, offset, boundary)
                for question in (
                    Atspi.Text.get_text_at_offset,
                    Atspi.Text.get_text_before_offset,
                    Atspi.Text.get_text_after_offset,
                )
            )
            for piece in (at, before, after):
                if piece.content != shown[piece.start_offset : piece.end_offset]:
                    fail(f"{what}: {piece.content!r} is not {piece.start_offset}.."
                         f"{piece.end_offset} of {shown!r}")
            # At the end there is no character, but the last word and line.
            if offset < count:
                holds = at.start_offset <= offset < at.end_offset
            elif boundary == Atspi.TextBoundaryType.CHAR:
                holds = at.content == ""
            else:
                holds = at.end_offset == count
            # An empty piece may stand anywhere; a piece of text must border on
            # the one at the offset, or on the offset where that is empty.
            start, end = (at.start_offset, at.end_offset) if at.content else (offset, offset)
            if not holds or (before.content and before.end_offset != start):
                fail(f"{what}: {before.start_offset}..{before.end_offset} before "
                     f"{at.start_offset}..{at.end_offset}")
            if after.content and after.start_offset != end:
                fail(f"{what}: {after.start_offset}..{after.end_offset} after "
                     f"{at.start_offset}..{at.end_offset}")


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + 20
    app = fields = None
    while fields is None:
        if time.monotonic() > deadline:
            fail("no application Quorvane with its fields on the accessibility bus")
        time.sleep(0.1)
        app = next((a for a in applications_of(pid) if a.get_name() == "Quorvane"), None)
        fields = fields_of(app) if app is not None else None

    check_labels(fields)
    # The right click comes through X's test extension; a Wayland compositor
    # takes no input from outside.
    if "--wayland" not in sys.argv[2:]:
        check_context_menu(fields["Zahl eingeben"])

    formula = [a for a in descendants(app) if a.get_role() == Atspi.Role.IMAGE]
    if [a.get_name() for a in formula] != ["Stellenwertformel"]:
        fail(f"images: {[a.get_name() for a in formula]}")
    if "Basis B hoch i" not in formula[0].get_description():
        fail(f"the formula is described as {formula[0].get_description()!r}")

    zahl, erg, binary = fields["Zahl eingeben"], fields["Ergebnis"], fields["Binär"]
    input_base, target_base = fields["Eingabe-Zahlensystem"], fields["Ziel-Zahlensystem"]
    wait_for("description of the input base", lambda: description(input_base), "dezimal")
    wait_for("description of the target base", lambda: description(target_base), "hexadezimal")

    if not Atspi.EditableText.set_text_contents(zahl, "255"):
        fail("zahl takes no text")
    wait_for("zahl", lambda: text(zahl), "255")
    wait_for("erg after 255", lambda: text(erg), "FF")
    wait_for("Bin after 255", lambda: text(binary), "  1111  1111")

    # Each base change converts again and renames the selector's base.
    Atspi.Value.set_current_value(input_base, 16)
    wait_for("description of input base 16", lambda: description(input_base), "hexadezimal")
    wait_for("erg after input base 16", lambda: text(erg), "255")
    Atspi.Value.set_current_value(target_base, 2)
    wait_for("description of target base 2", lambda: description(target_base), "binär")
    wait_for("erg after target base 2", lambda: text(erg), "1001010101")
    Atspi.Value.set_current_value(target_base, 3)
    wait_for("description of target base 3", lambda: description(target_base), "")

    # Read as a screen reader reads, each field must give every digit, and no
    # question may hang the window.
    insertions = TextInsertions()
    Atspi.EditableText.set_text_contents(zahl, "2026")
    Atspi.Value.set_current_value(input_base, 10)
    Atspi.Value.set_current_value(target_base, 16)
    wait_for("erg after 2026", lambda: text(erg), "7EA")
    for name in ("Ergebnis", "Binär"):
        insertions.wait_for(name, AFTER_2026[name][0])
    Atspi.set_timeout(ANSWER_MILLISECONDS, 15000)
    for name, (shown, background) in AFTER_2026.items():
        wait_for(name, lambda: text(fields[name]), shown)
        check_attribute_runs(name, fields[name], shown, background)
        check_pieces(name, fields[name], shown)
    # The window still answers after all of it.
    if text(binary) != AFTER_2026["Binär"][0]:
        fail(f"Bin after the text questions: {text(binary)!r}")

    # A second registration would have come while the program started, so by
    # now it would show.
    names = [a.get_name() for a in applications_of(pid)]
    if names != ["Quorvane"]:
        fail(f"the program shows as the accessible applications {names}")

    buttons = [a for a in descendants(app) if a.get_role() == Atspi.Role.PUSH_BUTTON]
    close = next((b for b in buttons if b.get_name() == "Beenden"), None)
    if close is None:
        fail("no button Beenden")
    press(close)


if __name__ == "__main__":
    main()
