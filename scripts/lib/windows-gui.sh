# The window program under Wine, driven by keyboard alone as a teacher would: the start page and the
# class page of the wizard, the main window with a plan, 上書き保存, a week registered (its copy aside in
# %LOCALAPPDATA%), saved, and the annual sheet printed to PDF.
# Screenshots go to build-windows/results/gui/. Part of scripts/lib/windows-test.sh.
# shellcheck shell=bash

say "the window program under Wine (screenshots in ${RESULTS#"$MIRTE_ROOT"/}/gui)"
gui=$RESULTS/gui
mkdir -p "$gui"
gui_pid=

gui_start() { # args...: mirte.exe with these arguments, in the background
  "$wine_run" "$WIN_BUILD/bin/mirte.exe" "$@" >"$gui/program.log" 2>&1 &
  gui_pid=$!
}
gui_stop() {
  if [ -n "$gui_pid" ] && kill -0 "$gui_pid" 2>/dev/null; then
    kill "$gui_pid" 2>/dev/null || true
    wait "$gui_pid" 2>/dev/null || true
  fi
  gui_pid=
}
wait_window() { # title [seconds]: waits for a window whose name begins with the title
  local title=$1 seconds=${2:-60} i
  for ((i = 0; i < seconds * 4; i++)); do
    if xdotool search --onlyvisible --name "^$title" >/dev/null 2>&1; then
      sleep 1 # let it paint
      return 0
    fi
    sleep 0.25
  done
  return 1
}
shot() { # name
  import -window root -display "$DISPLAY" "$gui/$1.png"
  echo "screenshot: ${gui#"$MIRTE_ROOT"/}/$1.png"
}
focus_window() { # title: the window whose name begins with it gets the keyboard
  local id
  id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -n 1)
  if [ -n "$id" ]; then
    xdotool windowfocus "$id"
    sleep 2 # Wine activates the window a moment after the X focus moves
  fi
}
keys() {
  xdotool key --delay 150 "$@"
  sleep 1
}

# %LOCALAPPDATA% of the prefix, as Windows names it for the program.
local_appdata=$(winepath -u "$("$wine_run" cmd /c echo %LOCALAPPDATA% | tr -d '\r')")
recovery=$local_appdata/ミルテ/recovery
# A start with nothing to restore and no placement kept: what earlier runs left goes.
rm -rf "$recovery"
"$wine_run" reg delete 'HKCU\Software\ミルテ' /f >/dev/null 2>&1 || true

# The start page, then the class page.
gui_start
wizard="学級計画・授業計画ウィザード"
if wait_window "$wizard"; then
  shot 01-start-page
  # Each page is a window of its own: the start page's goes, the class page's comes.
  start_page=$(xdotool search --onlyvisible --name "^$wizard" | head -n 1)
  focus_window "$wizard"
  keys Return
  for _ in $(seq 80); do
    pages=$(xdotool search --onlyvisible --name "^$wizard" 2>/dev/null || true)
    [ -n "$pages" ] && ! grep -qx "$start_page" <<<"$pages" && break
    sleep 0.25
  done
  sleep 1
  shot 02-wizard-class-page
  [ -n "$pages" ] && ! grep -qx "$start_page" <<<"$pages" || fail "次へ on the start page showed no class page"
else
  shot 01-start-failed
  fail "the window program showed no start page"
fi
gui_stop

# A plan opened from the command line (as Explorer opens a .rv), saved and printed.
cp "$MIRTE_ROOT/examples/sample.rv" "$gui/plan.rv"
touch -d '2001-01-01' "$gui/plan.rv"
gui_start "$(winepath -w "$gui/plan.rv")"
if wait_window "ミルテ Ver"; then
  shot 03-main-window
  keys alt+f s
  if [ "$(stat -c %Y "$gui/plan.rv")" -gt "$(date -d '2001-01-02' +%s)" ] && cmp -s "$gui/plan.rv" "$MIRTE_ROOT/examples/sample.rv"; then
    echo "上書き保存: written again, byte for byte the file it was read from"
  else
    fail "上書き保存 under Wine did not write the plan back as it was read"
  fi
  # The week shown, registered in one step: the focus starts at the calendar, and the next in turn is
  # この週を時間割どおり登録.
  keys Tab Return
  shot 04-registered-week
  # Unsaved work is copied aside within a second, into the machine's own data folder.
  sleep 2
  if ls "$recovery"/*.rv >/dev/null 2>&1 && ls "$recovery"/*.json >/dev/null 2>&1; then
    echo "unsaved work: copied to %LOCALAPPDATA%\\ミルテ\\recovery ($(cd "$recovery" && ls | tr '\n' ' '))"
  else
    fail "no copy of the unsaved work in %LOCALAPPDATA%\\ミルテ\\recovery"
  fi
  keys alt+f s
  if cmp -s "$gui/plan.rv" "$MIRTE_ROOT/examples/sample.rv"; then
    fail "上書き保存 after registering the week wrote nothing new"
  else
    # Read back by the Linux build: the week's hours as done equal the hours the timetable planned.
    if "$linux_cli" tally "$gui/plan.rv" --date 2001-12-15 --json 2>/dev/null |
      python3 -c 'import json, sys; w = json.load(sys.stdin)["week"]; sys.exit(not (w["plan"] == w["actual"] and w["actual"]["SouJisuu"] > 0))'; then
      echo "上書き保存 after registering: the Linux build reads the week 2001-12-10 to 15 as done as planned"
    else
      fail "the week registered and saved under Wine does not read back on Linux as registered"
    fi
  fi
  sleep 1
  if ls "$recovery"/*.rv >/dev/null 2>&1; then
    fail "the copy of the unsaved work stayed after saving"
  fi
  keys alt+f p
  if wait_window "印刷する表を選んでください" 20; then
    shot 05-print-window
    keys Return
    # Without a printer under Wine, the teacher is asked for the PDF file.
    if wait_window "PDF ファイルに印刷" 20; then
      shot 06-pdf-file-dialog
      # Wine's file name box takes no Ctrl+A: the name offered is selected from its start to its end.
      keys Home shift+End
      xdotool type --delay 50 "$(winepath -w "$gui/year.pdf")"
      keys Return
      for _ in $(seq 60); do
        [ -s "$gui/year.pdf" ] && break
        sleep 0.5
      done
    fi
  fi
  if [ -s "$gui/year.pdf" ]; then
    sleep 2
    pdftoppm -r 60 -png -singlefile "$gui/year.pdf" "$gui/07-annual-sheet"
    echo "printed: ${gui#"$MIRTE_ROOT"/}/year.pdf; fonts: $(pdffonts "$gui/year.pdf" | awk 'NR > 2 { print $1 }' | sort -u | tr '\n' ' ')"
  else
    shot 06-print-failed
    fail "the annual sheet was not printed to PDF from the window program"
  fi
  # Without a window manager Wine gives the keyboard back to no window once the file dialog has gone:
  # the print window is given it, as a click on it would. The focus is on 印刷, and 閉じる is next.
  focus_window "印刷する表を選んでください"
  keys Tab space
  for _ in $(seq 40); do
    xdotool search --onlyvisible --name "^印刷する表を選んでください" >/dev/null 2>&1 || break
    sleep 0.25
  done
  if xdotool search --onlyvisible --name "^印刷する表を選んでください" >/dev/null 2>&1; then
    shot 08-print-window-left
    fail "the print window did not close on 閉じる"
  fi
  # 終了 asks whether to save first; the plan was saved, so いいえ.
  focus_window "ミルテ Ver"
  keys alt+f x
  sleep 1
  keys alt+n
  for _ in $(seq 40); do
    kill -0 "$gui_pid" 2>/dev/null || break
    sleep 0.25
  done
  if kill -0 "$gui_pid" 2>/dev/null; then
    shot 09-exit-failed
    fail "the window program did not end on 終了"
  fi
else
  shot 03-main-failed
  fail "the window program showed no main window for a plan"
fi
gui_stop

# The window's placement, kept in the registry under the program's name.
if "$wine_run" reg query 'HKCU\Software\ミルテ\ミルテ\Settings' 2>/dev/null | tr -d '\r' | grep -q MainLeft; then
  echo "placement: HKEY_CURRENT_USER\\Software\\ミルテ\\ミルテ\\Settings holds MainLeft, MainTop, MainWidth, MainHeight"
else
  fail "the window's placement is not in the registry"
fi
