#!/usr/bin/python3
"""Drives the client only through the desktop's accessibility bus (AT-SPI), as a screen reader does.

Signs in to the demo service by focusing the fields, typing and pressing the button; opens sections
through the menu button and the drawer's entries; walks every section and reports each control a
screen reader would announce without a name. Run inside its own D-Bus session (scripts/desktop-session)
on an X display:  atspi_walk.py <client binary> <demo service binary>
"""

import os
import socket
import subprocess
import sys
import tempfile
import time

import pyatspi

PASSWORD = "Demo1234!secure"
# The client starts in Turkish: the names the script looks for.
SIGN_IN = "Giriş yap"
MENU = "Menü"
LOG_OUT = "Çıkış yap"
# The title bar's activity button ("İşlemler", with the running count after it) and its panel's title.
ACTIVITIES = "İşlemler"
# Roles a user operates; each must carry a name. Static text names itself; scroll bars are not in the
# keyboard's reach and are announced by their role.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_SWITCH if hasattr(pyatspi, "ROLE_SWITCH") else -1,
}
TAB = 0xFF09


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=30.0, step=0.2):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # an object can vanish between two bus calls
            found = None
        if found:
            return found
        time.sleep(step)
    raise Failure("timed out waiting for " + what)


def alive(check):
    """`check()`, or False when its object left the tree meanwhile (a page replaced, a popup closed)."""
    try:
        return check()
    except Exception:
        return False


def walk(acc):
    """Every object below `acc`. Qt reports a control scrolled out of view as not visible, like a hidden
    one, so both are taken: a hidden control shows at some point and needs its name then."""
    try:
        children = list(acc)
    except Exception:
        return
    for child in children:
        if child is None:
            continue
        yield child
        yield from walk(child)


def actions(acc):
    try:
        a = acc.queryAction()
        return [a.getName(i) for i in range(a.nActions)]
    except NotImplementedError:
        return []


def press(acc, what):
    a = acc.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    if "Press" not in names:
        raise Failure(f"{what} has no Press action ({names})")
    a.doAction(names.index("Press"))


def path(acc):
    """Where an object sits: its named ancestors, innermost first."""
    names = []
    parent = acc.parent
    while parent is not None and len(names) < 3:
        if parent.name:
            names.append(parent.name)
        parent = parent.parent
    return f" (in {' / '.join(names)})" if names else ""


def describe(acc):
    return f"{acc.getRoleName()} '{acc.name}'"


class Client:
    def __init__(self, client, demo):
        self.work = tempfile.mkdtemp(prefix="kalvento-a11y-")
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
        self.demo = subprocess.Popen([demo, "--port", str(port), "--quiet"])
        wait_for("the demo service", lambda: socket.create_connection(("127.0.0.1", port), 0.5).close() or True)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=self.work,
                   XDG_CACHE_HOME=self.work, QT_QUICK_CONTROLS_STYLE="Material")
        # Below 1000 px the sections live in a drawer behind the menu button.
        self.client = subprocess.Popen([client, "--service-url", f"http://127.0.0.1:{port}",
                                        "-qwindowgeometry", "900x700+0+0"], env=env)
        self.app = wait_for("the client on the accessibility bus", self.find_app, timeout=60)

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Kalvento" and app.get_process_id() == self.client.pid:
                return app
        return None

    def close(self):
        for p in (self.client, self.demo):
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()

    def all(self):
        return list(walk(self.app))

    def find(self, role, name=None):
        for acc in walk(self.app):
            if alive(lambda: acc.getRole() == role and (name is None or acc.name == name)):
                return acc
        return None

    def focused(self):
        """The innermost focused object: Qt reports the focus scopes around it as focused too."""
        last = None
        for acc in walk(self.app):
            if alive(lambda: acc.getState().contains(pyatspi.STATE_FOCUSED)):
                last = acc
        return last

    def page(self):
        return self.find(pyatspi.ROLE_PAGE_TAB)

    def unnamed_controls(self):
        # No exception for the parts of a composite control: a focusable part is announced on its own
        # (the text inside a drop-down was, without a name).
        return [describe(a) + path(a) for a in walk(self.app)
                if alive(lambda: a.getRole() in CONTROL_ROLES and not a.name.strip()
                         and a.getState().contains(pyatspi.STATE_FOCUSABLE)
                         and a.getState().contains(pyatspi.STATE_ENABLED))]


def type_into(field, text):
    field.queryComponent().grabFocus()
    wait_for("focus in " + describe(field), lambda: field.getState().contains(pyatspi.STATE_FOCUSED), 10)
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    # Typed keys arrive one by one: wait until all of them are in.
    try:
        return wait_for("the typed text", lambda: (lambda t: t if len(t) == len(text) else None)(
            field.queryText().getText(0, -1)), 10)
    except Failure:
        return field.queryText().getText(0, -1)


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def sign_in(c, problems):
    wait_for("the sign-in page", lambda: c.find(pyatspi.ROLE_PASSWORD_TEXT))
    page = c.page()
    if not page.name:
        raise Failure("the sign-in page has no name")
    first = wait_for("a focused control on the sign-in page", c.focused, 10)
    if first.getRole() != pyatspi.ROLE_TEXT:
        raise Failure("the sign-in page opens with the focus on " + describe(first))
    unnamed = c.unnamed_controls()
    if unnamed:
        problems.append("sign-in page: " + ", ".join(unnamed))
    email = c.find(pyatspi.ROLE_TEXT)
    password = c.find(pyatspi.ROLE_PASSWORD_TEXT)
    if email is None or password is None:
        raise Failure("no e-mail or password field")
    if type_into(email, "admin@kalvento.test") != "admin@kalvento.test":
        raise Failure("the e-mail field does not expose what was typed")
    # The password field tells its length, never the password itself.
    shown = type_into(password, PASSWORD)
    if shown == PASSWORD or len(shown) != len(PASSWORD):
        raise Failure("the password field exposes " + ("the password" if shown == PASSWORD else repr(shown)))
    # Tab moves the reported focus on from the password field.
    key(TAB)
    wait_for("the focus to leave the password field", lambda: not password.getState().contains(pyatspi.STATE_FOCUSED), 5)
    moved = wait_for("a focused control after Tab", c.focused, 5)
    if moved.getRole() not in CONTROL_ROLES:
        raise Failure("Tab moved the focus to " + describe(moved))
    buttons = [a for a in c.all() if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and "Press" in actions(a)]
    submit = [b for b in buttons if b.name == SIGN_IN]
    if not submit:
        raise Failure("no sign-in button among " + ", ".join(describe(b) for b in buttons))
    press(submit[0], "the sign-in button")
    wait_for("the signed-in window's menu button", lambda: c.find(pyatspi.ROLE_PUSH_BUTTON, MENU), 30)


def open_activities(c, problems):
    """Opens the activity panel through the title bar's button, checks its controls' names and closes
    it with Escape."""
    def button():
        return next((a for a in c.all() if alive(lambda: a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                                  and a.name.startswith(ACTIVITIES))), None)

    def title():
        return next((a for a in c.all() if alive(lambda: a.getRole() != pyatspi.ROLE_PUSH_BUTTON
                                                  and a.name == ACTIVITIES)), None)

    press(wait_for("the activities button", button, 20), "the activities button")
    wait_for("the activity panel", title, 10)
    unnamed = c.unnamed_controls()
    print(f"activity panel: {len(unnamed)} unnamed", flush=True)
    if unnamed:
        problems.append("activity panel: " + ", ".join(unnamed))
    key(0xFF1B)
    wait_for("the activity panel to close", lambda: title() is None, 10)


def toggle_first_checkable(c):
    """Operates the section's first check box, switch or radio button through its action and puts it
    back; False if the section has none."""
    checkable = [a for a in c.all() if a.getRole() in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON,
                                                        pyatspi.ROLE_RADIO_BUTTON)
                 and a.getState().contains(pyatspi.STATE_ENABLED)]
    if not checkable:
        return False
    first = checkable[0]

    def operate(acc, expected):
        names = actions(acc)
        verb = next((n for n in ("Toggle", "Press") if n in names), None)
        if verb is None:
            raise Failure(f"{describe(acc)} has no Toggle or Press action ({names})")
        acc.queryAction().doAction(names.index(verb))
        wait_for(f"{describe(acc)} to become {'checked' if expected else 'unchecked'} through '{verb}'",
                 lambda: acc.getState().contains(pyatspi.STATE_CHECKED) == expected, 5)

    if first.getRole() == pyatspi.ROLE_RADIO_BUTTON:
        # A radio button is left by choosing another of its group.
        group = [a for a in checkable if a.getRole() == pyatspi.ROLE_RADIO_BUTTON]
        chosen = next((a for a in group if a.getState().contains(pyatspi.STATE_CHECKED)), None)
        other = next((a for a in group if a is not chosen and not a.getState().contains(pyatspi.STATE_CHECKED)), None)
        if chosen is None or other is None:
            return False
        operate(other, True)
        wait_for(f"{describe(chosen)} to be left", lambda: not chosen.getState().contains(pyatspi.STATE_CHECKED), 5)
        operate(chosen, True)
    else:
        before = first.getState().contains(pyatspi.STATE_CHECKED)
        operate(first, not before)
        operate(first, before)
    print(f"operated {describe(first)} through its action", flush=True)
    return True


def section_entries(c):
    menu = wait_for("the menu button", lambda: c.find(pyatspi.ROLE_PUSH_BUTTON, MENU), 20)
    press(menu, "the menu button")
    entries = wait_for("the drawer's entries",
                       lambda: [a for a in c.all() if a.getRole() == pyatspi.ROLE_LIST_ITEM and a.name != LOG_OUT
                                and "Press" in actions(a)])
    return entries


def open_section(c, index):
    entries = section_entries(c)
    entry = entries[index]
    name = entry.name
    press(entry, "the drawer entry " + name)
    wait_for(f"the section {name}", lambda: c.page() is not None and c.page().name == name, 20)
    # Let the section's first loads arrive.
    time.sleep(1.5)
    return name, len(entries)


def main():
    client, demo = sys.argv[1], sys.argv[2]
    # Pressing an entry builds its section before the answer comes back; on a loaded machine with a
    # sanitizer build that can take longer than the bus's usual 25 s.
    pyatspi.setTimeout(120000, 120000)
    c = Client(client, demo)
    problems = []
    try:
        sign_in(c, problems)
        open_activities(c, problems)
        count = len(section_entries(c))
        key(0xFF1B)  # Escape closes the drawer again
        time.sleep(0.5)
        if count < 20:
            raise Failure(f"the drawer offers {count} entries")
        toggled = False
        for index in range(count):
            name, _ = open_section(c, index)
            unnamed = c.unnamed_controls()
            print(f"{name}: {len(unnamed)} unnamed", flush=True)
            if unnamed:
                problems.append(f"{name}: " + ", ".join(unnamed))
            if not toggled:
                toggled = toggle_first_checkable(c)
        if not toggled:
            problems.append("no section offered a check box, switch or radio button to toggle")
    except Failure as e:
        problems.append(str(e))
    finally:
        c.close()
    if problems:
        print("FAIL\n" + "\n".join(problems))
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
