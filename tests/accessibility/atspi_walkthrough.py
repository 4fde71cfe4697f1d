"""Uses the running converter through AT-SPI alone, as a screen reader user's tools would: finds
each control by its role and accessible name, types through the EditableText interface, presses
buttons and menu items through the Action interface, reads results through Text and names, and
answers the program's boxes. Every result must also be announced: a label by a change of its name,
a text box by a change of its text.

Run with Debian's /usr/bin/python3 (pyatspi), inside the D-Bus session of the accessibility bus,
with DISPLAY set. Its one argument names a file it creates once it listens; start the program
(with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) only then, as a screen reader runs before the programs
it reads: the program learns at its start which events anyone listens to.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def pump(seconds):
    """Lets the events arrive for this long."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def poll(what, probe, timeout=TIMEOUT):
    """Calls probe until it gives something true and returns that; fails once timeout has passed.
    An object that vanishes under the probe (a window closing) counts as not yet."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except GLib.GError:
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        pump(0.1)


# Events


ANNOUNCEMENTS = []


def record(event):
    try:
        ANNOUNCEMENTS.append((event.type, pyatspi.role.Role(event.source.getRole()),
                              event.source.name, event.any_data))
    except GLib.GError:
        pass  # its window has closed since


def expect_announced(what, kind, role, name, data=None):
    def seen():
        return any(event_type.startswith(kind) and event_role == role and event_name == name
                   and (data is None or event_data == data)
                   for event_type, event_role, event_name, event_data in ANNOUNCEMENTS)
    try:
        poll(what + " to be announced", seen)
    except Failure as failure:
        heard = "; ".join("%s from %s '%s' (%r)" % event for event in ANNOUNCEMENTS[-8:])
        raise Failure("%s; the last heard: %s" % (failure, heard or "nothing")) from None


# The tree


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        child = desktop.getChildAtIndex(index)
        if child is not None and child.name == "converter":
            return child
    return None


def top_level(roles, name=None, containing=None):
    """A top-level window of the program on screen, by role, title and a text shown in it."""
    app = application()
    if app is None:
        return None
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is None or window.getRole() not in roles or not showing(window):
            continue
        if name is not None and window.name != name:
            continue
        if containing is not None and not any(containing in node.name
                                              for node in descendants(window)):
            continue
        return window
    return None


def wait_frame(title):
    return poll("the window '%s'" % title, lambda: top_level({pyatspi.ROLE_FRAME}, title))


def wait_box(title, containing):
    return poll("a box '%s' saying '%s'" % (title, containing),
                lambda: top_level({pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT}, title, containing))


def find(root, role, name):
    """The control on screen with this role and accessible name. A menu item counts while its
    menu is closed: a screen reader reaches it through the tree."""
    def probe():
        for node in descendants(root):
            if (node.getRole() == role and node.name == name
                    and (role == pyatspi.ROLE_MENU_ITEM or showing(node))):
                return node
        return None
    return poll("a %s named '%s'" % (role, name), probe)


def expect(what, got, want):
    if got != want:
        fail("%s is %r, expected %r" % (what, got, want))


# Acting


def type_into(box, text):
    if not box.queryEditableText().setTextContents(text):
        fail("could not type into '%s'" % box.name)
    poll("'%s' to hold %r" % (box.name, text), lambda: box_text(box) == text)


def box_text(box):
    return box.queryText().getText(0, -1)


def press(control):
    action = control.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    index = names.index("Press") if "Press" in names else 0
    if not action.doAction(index):
        fail("could not press '%s'" % control.name)


def has_focus(control):
    return control.getState().contains(pyatspi.STATE_FOCUSED)


def answer(box, button="OK"):
    press(find(box, pyatspi.ROLE_PUSH_BUTTON, button))
    poll("the box '%s' to close" % box.name, lambda: not showing(box))


def activate(window_title):
    """Gives the window the keyboard, as the window manager would once a box over it closes; the
    test display has no window manager."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % window_title],
                         capture_output=True, text=True).stdout.split()
    if not ids:
        fail("no X window titled '%s'" % window_title)
    subprocess.run(["xdotool", "windowfocus", "--sync", ids[0]], check=False)


def key(window_title, keys):
    """Presses keys in the window with this title, as the user's keyboard would."""
    activate(window_title)
    subprocess.run(["xdotool", "key", "--delay", "60", keys], check=True)


# The walk


def temperature():
    frame = wait_frame("Temprature converter")
    value = find(frame, pyatspi.ROLE_TEXT, "Temperature to convert")
    poll("the focus in the temperature input", lambda: has_focus(value))
    expect("the input's description", value.description,
           "Only digits, space, point and minus are accepted")
    type_into(value, "100")
    direction = find(frame, pyatspi.ROLE_RADIO_BUTTON, "Celsius to Fahrenheit")
    press(direction)
    poll("Celsius to Fahrenheit to be selected",
         lambda: direction.getState().contains(pyatspi.STATE_CHECKED))
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Convert"))
    result = find(frame, pyatspi.ROLE_TEXT, "Converted temperature")
    poll("the result 212", lambda: box_text(result) == "212")
    expect_announced("the result 212", "object:text-changed:insert", pyatspi.ROLE_TEXT,
                     "Converted temperature", "212")


def time_window():
    press(find(wait_frame("Temprature converter"), pyatspi.ROLE_MENU_ITEM,
               "Numbers to Time converter"))
    title = "Number to Time Converter"
    frame = wait_frame(title)
    seconds = find(frame, pyatspi.ROLE_TEXT, "Seconds to convert")
    poll("the focus in the seconds input", lambda: has_focus(seconds))

    type_into(seconds, "3661")
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Convert"))
    sentence = "1 hour, 1 Minute, 1 second."
    find(frame, pyatspi.ROLE_LABEL, sentence)
    expect_announced("the breakdown", "object:property-change:accessible-name",
                     pyatspi.ROLE_LABEL, sentence)

    type_into(seconds, "")
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Convert"))
    answer(wait_box(title, "You have to enter a value to convert"))
    activate(title)
    poll("the focus back in the seconds input", lambda: has_focus(seconds))
    find(frame, pyatspi.ROLE_LABEL, sentence)  # the earlier result stays


def currency():
    # The menu item would wait for the rate prompt that the switch opens: the shortcut does not.
    key("Number to Time Converter", "ctrl+F3")
    prompt = wait_box("New Currency", "Enter new currency please")
    type_into(find(prompt, pyatspi.ROLE_TEXT, "Enter new currency please"), "4.21")
    answer(prompt)

    frame = wait_frame("Currency Converter")
    find(frame, pyatspi.ROLE_LABEL, "Current currency: 1 $USD = 4.21 \u20aaNis")
    amount = find(frame, pyatspi.ROLE_TEXT, "Number to convert")
    poll("the focus in the amount input", lambda: has_focus(amount))
    type_into(amount, "100")
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Convert"))
    sentence = "Converted value: 100 $USD = 421 \u20aaNis"
    find(frame, pyatspi.ROLE_LABEL, sentence)
    expect_announced("the converted value", "object:property-change:accessible-name",
                     pyatspi.ROLE_LABEL, sentence)


def main(listening_file):
    pyatspi.Registry.registerEventListener(record, "object:text-changed",
                                           "object:property-change:accessible-name")
    open(listening_file, "w").close()
    steps = (("the program", lambda: poll("the program on the accessibility bus", application)),
             ("temperature window", temperature), ("time window", time_window),
             ("currency window", currency))
    for step, walk in steps:
        try:
            walk()
        except Failure as failure:
            print("FAIL (%s): %s" % (step, failure), file=sys.stderr)
            return 1
        print("ok: " + step)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
