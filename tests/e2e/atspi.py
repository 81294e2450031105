#!/usr/bin/python3
"""Reads the program's windows through the desktop's accessibility bus, as a
screen reader does, and presses buttons there.

  atspi.py show           one line per window and control: role|name|actions
  atspi.py press NAME     the press action of the shown button called NAME
"""
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def programs():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_toolkit_name() == "Qt":
            yield app


def windows():
    for app in programs():
        for i in range(app.get_child_count()):
            window = app.get_child_at_index(i)
            if window is not None and window.get_state_set().contains(Atspi.StateType.SHOWING):
                yield window


def actions(acc):
    # Debian 12's bindings offer the action's name only under its old name.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        try:
            return [acc.get_action_name(i) for i in range(acc.get_n_actions())]
        except gi.repository.GLib.Error:  # no action interface
            return []


def line(acc):
    return "%s|%s|%s" % (acc.get_role_name(), acc.get_name(), ",".join(actions(acc)))


def show():
    for window in windows():
        print(line(window))
        for i in range(window.get_child_count()):
            print("  " + line(window.get_child_at_index(i)))


def press(name):
    for window in windows():
        for i in range(window.get_child_count()):
            control = window.get_child_at_index(i)
            if control.get_role() == Atspi.Role.PUSH_BUTTON and control.get_name() == name:
                control.do_action(actions(control).index("Press"))
                return 0
    print("no button %r" % name, file=sys.stderr)
    return 1


if __name__ == "__main__":
    if sys.argv[1:] == ["show"]:
        show()
        sys.exit(0)
    if len(sys.argv) == 3 and sys.argv[1] == "press":
        sys.exit(press(sys.argv[2]))
    sys.exit(__doc__)
