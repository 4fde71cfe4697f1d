"""Finds and drives the running converter through AT-SPI, as a screen reader user's tools would:
controls by their role and accessible name, text through the EditableText and Text interfaces,
buttons and menu items through the Action interface, and what the program announces through the
events it sends; keys, where a test wants them, through the X server. Shared by the walkthroughs;
needs Debian's /usr/bin/python3 (pyatspi) inside the D-Bus session of the accessibility bus.
"""

import functools
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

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


def press_index(control):
    action = control.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    return names.index("Press") if "Press" in names else 0


def press(control):
    if not control.queryAction().doAction(press_index(control)):
        fail("could not press '%s'" % control.name)


@functools.cache
def accessibility_bus():
    """A connection of our own to the accessibility bus, for the calls pyatspi would wait on."""
    address = Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
        GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def press_and_go_on(control):
    """Presses the control without waiting for the program's answer. The program answers once the
    command has run, and a command that opens a modal box runs until the box is answered; one that
    ends the program never answers."""
    bus = accessibility_bus()
    bus.call(control.app.bus_name, control.path, "org.a11y.atspi.Action", "DoAction",
             GLib.Variant("(i)", (press_index(control),)), None, Gio.DBusCallFlags.NONE, -1,
             None, None, None)
    bus.flush_sync(None)


def has_focus(control):
    return control.getState().contains(pyatspi.STATE_FOCUSED)


def answer(box, button="OK"):
    press(find(box, pyatspi.ROLE_PUSH_BUTTON, button))
    poll("the box '%s' to close" % box.name, lambda: not showing(box))


# The walk


def walk(listening_file, steps):
    """Listens for the program's announcements, creates listening_file to say so, and takes the
    steps, (name, function) pairs, in turn. Returns the exit status."""
    pyatspi.Registry.registerEventListener(record, "object:text-changed",
                                           "object:property-change:accessible-name")
    open(listening_file, "w").close()
    steps = (("the program", lambda: poll("the program on the accessibility bus", application)),
             ) + tuple(steps)
    for step, take in steps:
        try:
            take()
        except Failure as failure:
            print("FAIL (%s): %s" % (step, failure), file=sys.stderr)
            return 1
        print("ok: " + step)
    return 0


# The keyboard, through the X server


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
