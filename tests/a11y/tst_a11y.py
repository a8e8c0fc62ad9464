#!/usr/bin/python3
"""The talker screen, the edit-mode dialogs and the settings sheet as a screen reader sees them.

Starts the real zorvi-aac on a fresh home folder under Xvfb, in a private D-Bus session with the
accessibility bus, and reads its accessibility tree over AT-SPI (pyatspi, the system Python's
module). Every interactive control must carry a name; the sentence must be readable; and the way
into edit mode (lock, PIN, OK) and through the add dialog, the button editor and the symbol picker
must work through accessibility actions and key events alone. The settings sheet shows its sections
with named controls of the right roles (switches with their state, sliders with their value, the
profiles as radio buttons) and is operated through the tree: a switch toggled, a slider set, a
profile created in the new-profile dialog and another one chosen.

Usage: tst_a11y.py <path of zorvi-aac>. Exits 0 when all checks pass, 1 on the first failure, and
77 (skipped) only when the X server or the D-Bus session cannot be started at all.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
SESSION_MARK = "ZORVI_A11Y_PRIVATE_SESSION"
DEFAULT_PIN = "6083"

# Roles a user acts on: each of them needs a name.
INTERACTIVE = {
    "push button", "toggle button", "check box", "radio button", "text", "password text", "entry",
    "list item", "menu item", "check menu item", "radio menu item", "combo box", "spin button",
    "slider", "page tab", "link",
}


def fail(message):
    print(f"FAIL: {message}", flush=True)
    raise SystemExit(1)


def skip(message):
    print(f"SKIP: {message}", flush=True)
    raise SystemExit(SKIP)


def need(path_or_tool, why):
    found = path_or_tool if os.path.isabs(path_or_tool) and os.access(path_or_tool, os.X_OK) \
        else shutil.which(path_or_tool)
    if not found:
        fail(f"{path_or_tool} is missing ({why}); scripts/setup installs it")
    return found


def bus_launcher():
    for path in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"):
        if os.access(path, os.X_OK):
            return path
    fail("at-spi-bus-launcher is missing (package at-spi2-core); scripts/setup installs it")


# ---------------------------------------------------------------------------------------------
# The private session: re-run this script inside dbus-run-session, then start Xvfb and the bus.

def reexec_in_private_session():
    dbus_run_session = need("dbus-run-session", "package dbus")
    need("dbus-daemon", "package dbus")
    env = dict(os.environ, **{SESSION_MARK: "1"})
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    result = subprocess.run([dbus_run_session, "--", sys.executable, os.path.abspath(__file__)] + sys.argv[1:],
                            env=env)
    if result.returncode == 127:
        skip("dbus-run-session could not start a private session bus")
    raise SystemExit(result.returncode)


def start_xvfb(processes):
    xvfb = need("Xvfb", "package xvfb")
    read_end, write_end = os.pipe()
    proc = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    processes.append(proc)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    os.set_blocking(read_end, False)
    while time.monotonic() < deadline and not number.endswith(b"\n"):
        try:
            chunk = os.read(read_end, 16)
            if chunk == b"":
                break
            number += chunk
        except BlockingIOError:
            if proc.poll() is not None:
                break
            time.sleep(0.05)
    os.close(read_end)
    if not number.strip():
        skip("Xvfb could not start a display")
    return ":" + number.decode().strip()


def start_accessibility_bus(processes):
    proc = subprocess.Popen([bus_launcher(), "--launch-immediately"], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    processes.append(proc)
    # The launcher owns org.a11y.Bus on the session bus once the accessibility bus runs.
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        probe = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], capture_output=True, text=True)
        if probe.returncode == 0 and "unix:" in probe.stdout:
            return
        if proc.poll() is not None:
            break
        time.sleep(0.1)
    skip("the accessibility bus (at-spi-bus-launcher) could not start")


# ---------------------------------------------------------------------------------------------
# Reading the tree.

def role(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return ""


def name(acc):
    try:
        return acc.name or ""
    except Exception:
        return ""


def states(acc):
    try:
        import pyatspi
        return {pyatspi.stateToString(s) for s in acc.getState().getStates()}
    except Exception:
        return set()


def children(acc):
    try:
        count = acc.childCount
    except Exception:
        return []
    result = []
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            child = None
        if child is not None:
            result.append(child)
    return result


def walk(acc):
    yield acc
    for child in children(acc):
        yield from walk(child)


def showing(acc):
    return "showing" in states(acc)


def find_all(root, role_name=None, name_is=None, only_showing=True):
    return [a for a in walk(root)
            if (role_name is None or role(a) == role_name)
            and (name_is is None or name(a) == name_is)
            and (not only_showing or showing(a))]


def find(root, role_name=None, name_is=None):
    found = find_all(root, role_name, name_is)
    return found[0] if found else None


def wait_for(what, probe, timeout=30):
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            fail(f"timed out waiting for {what}")
        time.sleep(0.1)


def describe(acc):
    return f"{role(acc)} {name(acc)!r}"


def press(acc, action="Press"):
    """Runs the accessibility action the way a screen reader or a switch-access tool does."""
    try:
        actions = acc.queryAction()
    except Exception:
        fail(f"{describe(acc)} offers no actions")
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        fail(f"{describe(acc)} offers no {action} action (it offers {names})")
    if not actions.doAction(names.index(action)):
        fail(f"{describe(acc)} refused its {action} action")


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def type_keys(target, keys):
    """Types through the X server into target, as an on-screen keyboard or a switch interface does.
    The focus is asked for through the tree first, so the X server sends the keys to the window."""
    import pyatspi
    target.queryComponent().grabFocus()
    for key in keys:
        keysym = {"\n": 0xFF0D}.get(key, ord(key))
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        time.sleep(0.05)


def check_named(root, where):
    """Every interactive control below root has a name; returns how many were checked."""
    unnamed = [a for a in walk(root) if role(a) in INTERACTIVE and not name(a).strip()]
    if unnamed:
        # A view that builds its cells as they scroll in (the symbol grid) names each one just
        # after making it: look again once things are still.
        time.sleep(1)
        unnamed = [describe(a) + f" (states {sorted(states(a))})" for a in unnamed
                   if role(a) in INTERACTIVE and not name(a).strip()]
    if unnamed:
        fail(f"{where}: {len(unnamed)} interactive control(s) without a name: " + "; ".join(unnamed[:10]))
    return sum(1 for a in walk(root) if role(a) in INTERACTIVE)


def expect_control(root, role_name, name_is, where, need_states=("enabled", "focusable", "showing")):
    acc = wait_for(f"{role_name} {name_is!r} in {where}", lambda: find(root, role_name, name_is), timeout=30)
    missing = set(need_states) - states(acc)
    if missing:
        fail(f"{where}: {describe(acc)} lacks the states {sorted(missing)}")
    return acc


def dialog(frame, title):
    return wait_for(f"the dialog {title!r}", lambda: find(frame, "dialog", title), timeout=30)


def gone(frame, role_name, title):
    wait_for(f"the {role_name} {title!r} to close", lambda: find(frame, role_name, title) is None, timeout=20)


# ---------------------------------------------------------------------------------------------
# The checks.

def check_talker_screen(frame):
    words = [a for a in find_all(frame, "push button")
             if "Press" in [a.queryAction().getName(i) for i in range(a.queryAction().nActions)]]
    for label in ("Documentation", "Edit mode", "Speak sentence", "Delete last word", "Clear sentence"):
        expect_control(frame, "push button", label, "the talker screen")
    board = [a for a in words if name(a) not in
             ("Documentation", "Edit mode", "Speak sentence", "Delete last word", "Clear sentence")]
    if len(board) < 48:
        fail(f"the talker screen shows {len(board)} board buttons in the tree, expected the 48 of the root page")
    checked = check_named(frame, "the talker screen")
    print(f"talker screen: {checked} interactive controls named, {len(board)} board buttons", flush=True)


def check_sentence(frame):
    bar = expect_control(frame, "push button", "Speak sentence", "the sentence bar")
    for word in ("I", "want", "drink"):
        press(find(frame, "push button", word))
    wait_for("the sentence 'I want drink' on the sentence bar",
             lambda: bar.description == "I want drink", timeout=20)
    press(find(frame, "push button", "Delete last word"))
    wait_for("'I want' after Delete last word", lambda: bar.description == "I want", timeout=20)
    press(find(frame, "push button", "Clear sentence"))
    wait_for("an empty sentence after Clear sentence", lambda: bar.description == "", timeout=20)
    print("sentence bar: words readable, delete and clear work through their actions", flush=True)


def open_pin_dialog(frame):
    press(find(frame, "push button", "Edit mode"))
    pin = dialog(frame, "Enter PIN")
    check_named(pin, "the PIN dialog")
    field = expect_control(pin, "password text", "Enter PIN", "the PIN dialog",
                           ("enabled", "editable", "focusable", "showing"))
    wait_for("the PIN field to take the focus", lambda: "focused" in states(field), timeout=20)
    expect_control(pin, "push button", "Cancel", "the PIN dialog")
    expect_control(pin, "push button", "OK", "the PIN dialog")
    if find(pin, "label", "Protects edit mode from accidental changes") is None:
        fail("the PIN dialog does not expose its hint")
    return pin, field


def enter_edit_mode(frame):
    # A wrong PIN, confirmed with Enter: the dialog closes, the message is readable, nothing changes.
    pin, field = open_pin_dialog(frame)
    type_keys(field, "1111")
    wait_for("four typed characters in the PIN field", lambda: field.queryText().characterCount == 4, timeout=20)
    type_keys(field, "\n")
    gone(frame, "dialog", "Enter PIN")
    wait_for("the message 'Wrong PIN'", lambda: find(frame, "label", "Wrong PIN"), timeout=20)
    if find(frame, "push button", "Edit mode") is None:
        fail("a wrong PIN changed the lock")

    # The right PIN, confirmed with OK.
    pin, field = open_pin_dialog(frame)
    type_keys(field, DEFAULT_PIN)
    wait_for("the PIN typed into the field", lambda: field.queryText().characterCount == len(DEFAULT_PIN), timeout=20)
    press(find(pin, "push button", "OK"))
    gone(frame, "dialog", "Enter PIN")
    expect_control(frame, "push button", "Exit edit mode", "the talker screen in edit mode")
    wait_for("the edit-mode banner",
             lambda: find(frame, "label", "Edit mode – Hidden buttons keep their slot so nothing moves."), timeout=20)
    toggles = find_all(frame, "push button", "Hide button")
    if len(toggles) < 48:
        fail(f"edit mode shows {len(toggles)} hide toggles, expected one per button")
    checked = check_named(frame, "the talker screen in edit mode")
    print(f"edit mode: entered through the lock, the PIN typed by key events; {checked} controls named", flush=True)


def add_a_folder(frame):
    press(find(frame, "push button", "Add"))
    add = dialog(frame, "Add")
    check_named(add, "the add dialog")
    if find(add, "label", "What do you want to add?") is None:
        fail("the add dialog does not expose its question")
    # Qt exposes a checkable button as a check box; "checked" tells the choice.
    card = expect_control(add, "check box", "Card", "the add dialog")
    folder = expect_control(add, "check box", "Folder", "the add dialog")
    if "checked" not in states(card) or "checked" in states(folder):
        fail("the add dialog does not start with Card chosen")
    press(folder)
    wait_for("Folder chosen", lambda: "checked" in states(folder) and "checked" not in states(card))
    label = expect_control(add, "text", "Label", "the add dialog", ("enabled", "editable", "focusable", "showing"))
    wait_for("the label field to take the focus", lambda: "focused" in states(label))
    type_keys(label, "Snacks")
    expect_control(add, "push button", "Cancel", "the add dialog")
    press(expect_control(add, "push button", "Create", "the add dialog"))
    gone(frame, "dialog", "Add")
    wait_for("the new folder 'Snacks' on the board", lambda: find(frame, "push button", "Snacks"))
    print("add dialog: a folder added through the tree", flush=True)


def edit_a_button(frame):
    press(find(frame, "push button", "want"))
    editor = dialog(frame, "Edit button")
    check_named(editor, "the button editor")
    for label in ("Choose symbol", "From gallery", "Remove symbol", "Cancel", "Save"):
        expect_control(editor, "push button", label, "the button editor")
    if find(editor, "push button", "Take photo") is None:
        fail("the button editor does not expose Take photo")
    fields = {name(f): f for f in find_all(editor, "text")}
    for field_name in ("Label", "Spoken text"):
        if field_name not in fields:
            fail(f"the button editor has no text field named {field_name!r} (it has {sorted(fields)})")
        if text_of(fields[field_name]) != "want":
            fail(f"the field {field_name!r} reads {text_of(fields[field_name])!r}, expected 'want'")
    colours = find_all(editor, "check box")
    expected = ["People", "Action", "Description", "Thing", "Social", "Question", "Position", "Important", "Folder"]
    if [name(c) for c in colours] != expected:
        fail(f"the colour choices read {[name(c) for c in colours]}, expected {expected}")

    def chosen():
        return [name(c) for c in find_all(editor, "check box") if "checked" in states(c)]
    if chosen() != ["Action"]:
        fail(f"the colours checked are {chosen()}, expected the colour of 'want' (Action) alone")
    press(colours[3])
    wait_for("Thing checked instead of Action", lambda: chosen() == ["Thing"])
    press(colours[3])
    time.sleep(0.5)
    if chosen() != ["Thing"]:
        fail(f"pressing the chosen colour again leaves {chosen()} checked")
    print("button editor: fields, picture actions and colour choices readable and working", flush=True)
    return editor


def pick_a_symbol(frame):
    press(find(frame, "push button", "Choose symbol"))
    search = expect_control(frame, "text", "Search symbols", "the symbol picker",
                            ("enabled", "editable", "focusable", "showing"))
    wait_for("the search field to take the focus", lambda: "focused" in states(search))
    if find(frame, "dialog", "Edit button") is not None:
        fail("the button editor stays in the tree over the symbol picker")
    wait_for("symbols in the picker", lambda: len(find_all(frame, "list item")) > 5, timeout=30)
    check_named(frame, "the symbol picker")
    type_keys(search, "apple")
    wait_for("symbols named like 'apple'",
             lambda: (cells := find_all(frame, "list item")) and all("apple" in name(c).lower() for c in cells[:1]))
    if find(frame, "push button", "Cancel") is None:
        fail("the symbol picker's back control is not in the tree")
    press(find_all(frame, "list item")[0])
    editor = dialog(frame, "Edit button")
    expect_control(editor, "push button", "Remove symbol", "the button editor after picking")
    press(find(editor, "push button", "Cancel"))
    gone(frame, "dialog", "Edit button")
    print("symbol picker: searched and chosen through the tree, back in the editor", flush=True)


def leave_edit_mode(frame):
    press(find(frame, "push button", "Exit edit mode"))
    expect_control(frame, "push button", "Edit mode", "the talker screen after edit mode")
    wait_for("the banner to go", lambda: find(frame, "label",
                                              "Edit mode – Hidden buttons keep their slot so nothing moves.") is None)
    print("edit mode: left through the lock", flush=True)


def in_sheet(sheet, role_names, title, need_states=("enabled", "focusable")):
    """A control of the settings sheet, reached as a screen reader moves to it: the focus is asked
    for through the tree, and the sheet scrolls it into view."""
    def probe():
        acc = next((a for a in find_all(sheet, None, title, only_showing=False) if role(a) in role_names), None)
        if acc is None or "showing" in states(acc):
            return acc
        try:
            actions = acc.queryAction()
            names = [actions.getName(i) for i in range(actions.nActions)]
            if "SetFocus" in names:
                actions.doAction(names.index("SetFocus"))
            else:
                acc.queryComponent().grabFocus()
        except Exception:
            pass  # a control just shown may not answer yet: look again
        time.sleep(0.2)
        return acc if "showing" in states(acc) else None
    acc = wait_for(f"{' or '.join(role_names)} {title!r} in the settings sheet, in view", probe)
    missing = set(need_states) - states(acc)
    if missing:
        fail(f"the settings sheet: {describe(acc)} lacks the states {sorted(missing)}")
    return acc


def heading_in(sheet, title):
    # Qt 6.4 gives headings the label role.
    wait_for(f"the heading {title!r} in the settings sheet",
             lambda: [a for a in find_all(sheet, None, title, only_showing=False) if role(a) in ("heading", "label")])


def activate(acc):
    """Presses a button, switch or radio button through its action, as a switch-access tool does."""
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    press(acc, next((n for n in ("Press", "Toggle") if n in names), "Press"))


SWITCH = ("check box", "toggle button")


def check_settings_sheet(frame):
    press(find(frame, "push button", "Settings"))
    sheet = dialog(frame, "Settings")
    # The sections, each under its title.
    for heading in ("Settings", "Accessibility", "Profiles", "Board exchange (Open Board Format)"):
        heading_in(sheet, heading)
    checked = check_named(sheet, "the settings sheet")
    # Qt 6.4 keeps the list-item role of a delegate row that opens a picker.
    language = in_sheet(sheet, ("combo box", "list item"), "Language")
    if language.description != "English":
        fail(f"the language row tells {language.description!r}, expected 'English'")
    for title in ("Speak each word immediately", "Show labels under symbols", "Switch scanning", "Auditory cues",
                  "Incognito (don't learn from my words)"):
        in_sheet(sheet, SWITCH, title)
    for button in ("New profile", "Export profile", "Import profile", "Export board (.obz)", "Import board (.obf/.obz)"):
        in_sheet(sheet, ("push button",), button)

    # A switch shows its state and is toggled through its action.
    labels = in_sheet(sheet, SWITCH, "Show labels under symbols")
    if "checked" not in states(labels):
        fail("the switch 'Show labels under symbols' does not show the stored value (on)")
    activate(labels)
    wait_for("'Show labels under symbols' off", lambda: "checked" not in states(labels))
    if "checked" in states(in_sheet(sheet, SWITCH, "Incognito (don't learn from my words)")):
        fail("the switch 'Incognito' reads on for a fresh profile")
    # The scanning speed appears with scanning, as a slider with its value in its name.
    scanning = in_sheet(sheet, SWITCH, "Switch scanning")
    activate(scanning)
    speed = in_sheet(sheet, ("slider",), "Scanning speed: 1.5 s")
    if round(speed.queryValue().currentValue) != 1500:
        fail(f"the scanning speed slider reads {speed.queryValue().currentValue}, expected 1500")
    activate(scanning)
    wait_for("the scanning speed to go with scanning", lambda: "showing" not in states(speed))

    # A slider tells its value and range, and takes a new value through the tree.
    rate = in_sheet(sheet, ("slider",), "Speech rate")
    value = rate.queryValue()
    if (round(value.minimumValue, 2), round(value.maximumValue, 2), round(value.currentValue, 2)) != (0.2, 1.0, 0.5):
        fail(f"the slider 'Speech rate' reads {value.minimumValue}..{value.maximumValue} at {value.currentValue}, "
             "expected 0.2..1.0 at 0.5")
    value.currentValue = 0.8
    wait_for("the speech rate at 0.8", lambda: round(rate.queryValue().currentValue, 2) == 0.8)

    # The profiles as radio buttons, the active one checked.
    zorvi = in_sheet(sheet, ("radio button",), "Zorvi")
    if "checked" not in states(zorvi):
        fail("the active profile's radio button is not checked")

    # A new profile through the dialog: named by its title, the name typed by key events.
    activate(in_sheet(sheet, ("push button",), "New profile"))
    new = dialog(frame, "New profile")
    check_named(new, "the new-profile dialog")
    field = expect_control(new, "text", "Profile name", "the new-profile dialog",
                           ("enabled", "editable", "focusable", "showing"))
    wait_for("the name field to take the focus", lambda: "focused" in states(field))
    if not (find(new, "combo box", "Language") or find(new, "list item", "Language")):
        fail("the new-profile dialog has no language row in the tree")
    expect_control(new, "push button", "Cancel", "the new-profile dialog")
    type_keys(field, "Ana")
    wait_for("the name typed", lambda: text_of(field) == "Ana")
    press(expect_control(new, "push button", "Create", "the new-profile dialog"))
    gone(frame, "dialog", "New profile")
    # The list is rebuilt with the new row: its rows are looked up again.
    ana = in_sheet(sheet, ("radio button",), "Ana")
    wait_for("the new profile 'Ana' checked", lambda: "checked" in states(ana))
    zorvi = in_sheet(sheet, ("radio button",), "Zorvi")
    if "checked" in states(zorvi):
        fail("two profiles read as active")
    # The sheet shows the new profile's own values.
    wait_for("the new profile's labels switch on",
             lambda: "checked" in states(in_sheet(sheet, SWITCH, "Show labels under symbols")))
    wait_for("the new profile's speech rate 0.5",
             lambda: round(in_sheet(sheet, ("slider",), "Speech rate").queryValue().currentValue, 2) == 0.5)

    # Choosing a row makes that profile active; the sheet shows its stored values.
    activate(zorvi)
    wait_for("'Zorvi' active again", lambda: "checked" in states(zorvi) and "checked" not in states(ana))
    wait_for("the first profile's labels switch off again",
             lambda: "checked" not in states(in_sheet(sheet, SWITCH, "Show labels under symbols")))
    wait_for("the first profile's speech rate 0.8 again",
             lambda: round(in_sheet(sheet, ("slider",), "Speech rate").queryValue().currentValue, 2) == 0.8)
    print(f"settings sheet: {checked} controls named; switches, sliders and the profiles operated through the tree",
          flush=True)


# ---------------------------------------------------------------------------------------------

def run(executable):
    processes = []
    home = tempfile.mkdtemp(prefix="zorvi-a11y-")
    app = None
    try:
        display = start_xvfb(processes)
        os.environ["DISPLAY"] = display
        start_accessibility_bus(processes)
        try:
            import pyatspi  # noqa: F401  (connects to the accessibility bus of this session)
        except ImportError as error:
            fail(f"pyatspi cannot be imported by {sys.executable} ({error}); scripts/setup installs python3-pyatspi")

        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ)
        for key in [k for k in env if k.startswith(("LC_", "QT_", "XDG_"))]:
            del env[key]
        env.update({
            "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local/share"), "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_RUNTIME_DIR": runtime, "LANG": "en_US.UTF-8", "LANGUAGE": "en", "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb", "QT_QUICK_BACKEND": "software", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        # The welcome dialog has been closed once, so that it does not cover the talker screen.
        config = os.path.join(home, ".config", "Zorvi")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "Zorvi AAC.conf"), "w", encoding="utf-8") as settings:
            settings.write("[General]\nzorvi_onboarding_done=true\n")
        app = subprocess.Popen([executable], env=env)

        import pyatspi
        # The sanitizer build answers slowly while a page is built: wait for replies as long as
        # the checks do (the library's default is under a second).
        pyatspi.setTimeout(30000, 60000)
        desktop = pyatspi.Registry.getDesktop(0)

        def the_app():
            if app.poll() is not None:
                fail(f"zorvi-aac ended with {app.returncode}")
            return next((a for a in children(desktop) if name(a) == "Zorvi AAC"), None)

        application = wait_for("zorvi-aac on the accessibility bus", the_app, timeout=90)
        frame = wait_for("the window 'Zorvi AAC'",
                         lambda: next((f for f in children(application) if role(f) == "frame"), None), timeout=60)
        wait_for("the board of the fresh profile", lambda: find(frame, "push button", "I"), timeout=90)

        check_talker_screen(frame)
        check_sentence(frame)
        enter_edit_mode(frame)
        add_a_folder(frame)
        edit_a_button(frame)
        pick_a_symbol(frame)
        leave_edit_mode(frame)
        check_settings_sheet(frame)
        if app.poll() is not None:
            fail(f"zorvi-aac ended with {app.returncode}")
        print("PASS: the talker screen, the edit-mode dialogs and the settings sheet work through the accessibility tree",
              flush=True)
    finally:
        for proc in ([app] if app else []) + processes[::-1]:
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    proc.kill()
        shutil.rmtree(home, ignore_errors=True)


def main():
    if len(sys.argv) != 2 or not os.access(sys.argv[1], os.X_OK):
        fail("usage: tst_a11y.py <path of zorvi-aac>")
    if os.environ.get(SESSION_MARK) != "1":
        reexec_in_private_session()
    need("dbus-send", "package dbus")
    run(sys.argv[1])


if __name__ == "__main__":
    main()
