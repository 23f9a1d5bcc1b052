#!/usr/bin/python3
"""Every combo box of every window of the real program, read through the accessibility bus as a
screen reader reads it: the name from its label (the labelled-by relation) and the value it holds.

Runs the program on an X display of its own (Xvfb) with a session bus and an accessibility bus of its
own, opens a plan, walks its windows through the program's test driver and reads each window's combo
boxes over AT-SPI. Exits 77 (skipped) when Xvfb, the buses or python3-pyatspi are not there.

    comboboxes_on_bus.py PROGRAM PLAN.rv
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip(why):
    print(f"skipped: {why}")
    sys.exit(SKIPPED)


def in_own_session():
    """Runs this script again inside a session bus of its own, unless it already is."""
    if os.environ.get("MIRTE_A11Y_SESSION") == "1":
        return
    for tool in ("dbus-run-session", "Xvfb"):
        if not shutil.which(tool):
            skip(f"{tool} is not installed")
    if not os.access(LAUNCHER, os.X_OK):
        skip("at-spi2-core (at-spi-bus-launcher) is not installed")
    env = dict(os.environ, MIRTE_A11Y_SESSION="1")
    os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv], env)


class Display:
    """An X display without a window manager."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1400x1000x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            self.process.kill()
            skip("Xvfb did not start")
        self.name = ":" + number

    def close(self):
        self.process.terminate()
        self.process.wait()


class Program:
    """The program under its test driver: one command a line in, one answer a line out."""

    def __init__(self, program, plan, display, home):
        env = dict(os.environ)
        env.update({
            "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "MIRTE_TEST_DRIVER": "1",
            "MIRTE_TEST_TODAY": "2024-04-17",
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "LANG": "ja_JP.UTF-8",
        })
        self.process = subprocess.Popen([program, plan], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, encoding="utf-8")

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().strip()

    def click(self, name):
        answer = self.ask("click " + name)
        if answer != "ok":
            raise AssertionError(f"click {name}: {answer}")

    def wait_for_window(self, name, timeout=20):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if name in self.ask("windows").split()[1:]:
                return
            time.sleep(0.1)
        raise AssertionError(f"window {name} did not show: {self.ask('windows')}")

    def close(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def application(pyatspi, pid, timeout=20):
    """The program's accessible application on the bus."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that went away meanwhile
                pass
        time.sleep(0.2)
    raise AssertionError("the program never appeared on the accessibility bus")


def showing_combo_boxes(pyatspi, node, found):
    """Every combo box under node that is on screen, in tree order."""
    for child in node:
        if child is None:
            continue
        states = child.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            continue
        if child.getRole() == pyatspi.ROLE_COMBO_BOX:
            found.append(child)
        else:
            showing_combo_boxes(pyatspi, child, found)
    return found


def window_named(pyatspi, app, title):
    """The shown window whose title begins with `title`."""
    for window in app:
        if (window is not None and window.name.startswith(title)
                and window.getState().contains(pyatspi.STATE_SHOWING)):
            return window
    raise AssertionError(f"no window {title!r} on the bus: {[w.name for w in app if w is not None]}")


def heard(pyatspi, box, failures):
    """What a screen reader takes from a combo box: the names of its labels, buddy label first (a
    titled group box around it labels it too), and its value. Qt gives a box's current text as its
    name; an editable box's value is the text of its line, the object that takes the focus."""
    labels = []
    for relation in box.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    value = box.name
    for child in box:
        if child is not None and child.getRole() == pyatspi.ROLE_TEXT:
            text = child.queryText()
            value = text.getText(0, text.characterCount)
            if value and box.name != value:
                failures.append(f"{labels}: the box says {box.name!r} in place of its value {value!r}")
    return labels, value


def check_window(pyatspi, app, title, expected, failures):
    """Reads every combo box shown in the window: each must be named by a label of its own, and the
    expected ones (label name → value; None for a box that holds nothing to compare) must be heard
    with that value."""
    window = window_named(pyatspi, app, title)
    boxes = showing_combo_boxes(pyatspi, window, [])
    seen = {}
    for box in boxes:
        labels, value = heard(pyatspi, box, failures)
        print(f"  {title} | {' / '.join(labels)} | {value}")
        if not labels or not labels[0]:
            failures.append(f"{title}: a combo box holding {value!r} has no label")
            continue
        if labels[0] in seen:
            failures.append(f"{title}: two combo boxes are named {labels[0]!r}")
        seen[labels[0]] = value
    for name, value in expected.items():
        if name not in seen:
            failures.append(f"{title}: no combo box named {name!r} (seen: {sorted(seen)})")
        elif value is not None and seen[name] != value:
            failures.append(f"{title}: {name!r} is heard as {seen[name]!r}, not {value!r}")
    return len(boxes)


def main():
    in_own_session()
    try:
        import pyatspi
    except ImportError:
        skip("python3-pyatspi is not installed")
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, plan_file = sys.argv[1], sys.argv[2]

    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    display = Display()
    home = tempfile.mkdtemp(prefix="mirte-a11y-")
    plan = os.path.join(home, "r6-5-1.rv")
    shutil.copyfile(plan_file, plan)
    mirte = Program(program, plan, display.name, home)
    failures = []
    counted = 0
    try:
        mirte.wait_for_window("frmMain")
        app = application(pyatspi, mirte.process.pid)
        time.sleep(0.5)

        # The week of 17 April 2024: the event boxes of its days, as the file's day blocks hold them.
        counted += check_window(pyatspi, app, "ミルテ", {
            "04/15(月) 行事": "",
            "04/17(水) 行事": "全国学力・学習状況調査",
        }, failures)

        mirte.click("mnuEditModifyScedule")
        mirte.wait_for_window("frmWiz1")
        # The plan file's year line 2024 is 令和6年度, its grade line 5, its class line 1.
        counted += check_window(pyatspi, app, "学級計画・授業計画ウィザード",
                                {"年度": "令和6年度", "学年": "5", "組": "1"}, failures)

        mirte.click("cmdWiz1Next")
        mirte.wait_for_window("frmWiz2")
        # Lines 11–34 of the file: the vacations and equinox days.
        counted += check_window(pyatspi, app, "学級計画・授業計画ウィザード", {
            "春休み（年度始め）の終わり 4月の日": "7",
            "夏休みの始め 7月の日": "20",
            "夏休みの終わり 8月の日": "31",
            "冬休みの始め 12月の日": "25",
            "冬休みの終わり 1月の日": "7",
            "春休み（年度末）の始め 3月の日": "19",
            "秋分の日 9月の日": "22",
            "春分の日 3月の日": "20",
        }, failures)

        mirte.click("cmdWiz2Next")
        mirte.wait_for_window("frmWiz3")
        mirte.click("cmdWiz3Next")
        mirte.wait_for_window("frmWiz6")
        # Lines 1–6: Monday "1333333", Wednesday "1333330", Saturday "0000000".
        counted += check_window(pyatspi, app, "学級計画・授業計画ウィザード", {
            "月曜 0時限の長さ": "１５分",
            "月曜 1時限の長さ": "４５分",
            "水曜 6時限の長さ": "なし",
            "土曜 3時限の長さ": "なし",
        }, failures)
        mirte.click("cmdWiz6Cancel")
        mirte.wait_for_window("frmMain")

        mirte.click("mnuViewSchoolSummary")
        mirte.wait_for_window("frmSchoolSummary")
        counted += check_window(pyatspi, app, "学校全体の集計", {
            "年度": None,  # no plan files picked
            "CSV の文字コード": "UTF-8（Excel などの表計算ソフト向け）",
        }, failures)
        mirte.click("cmdSummaryClose")

        mirte.click("mnuFilePageSetup")
        mirte.wait_for_window("PageSetupDialog")
        counted += check_window(pyatspi, app, "ﾍﾟｰｼﾞ設定", {"用紙サイズ": "A4 (210 × 297 mm)"}, failures)
        mirte.click("CancelButton")
    finally:
        mirte.close()
        display.close()
        launcher.terminate()
        launcher.wait()
        shutil.rmtree(home, ignore_errors=True)

    print(f"{counted} combo boxes read")
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print("every combo box is heard with its name and its value")


if __name__ == "__main__":
    main()
