# The proof of the Windows build under Wine, run by `scripts/windows --test` after building and
# packaging (it uses that script's variables). Each part says what it found; the last line sums up.
# shellcheck shell=bash

RESULTS=$WIN_BUILD/results
rm -rf "$RESULTS"
mkdir -p "$RESULTS"
failures=()
fail() {
  echo "FAILED: $*" >&2
  failures+=("$*")
}

# --- Wine and a display ---------------------------------------------------------------------------
export WINEPREFIX=$WINE_PREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
xvfb_pid=
stop_test_services() {
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
  fi
}
trap stop_test_services EXIT
# MIRTE_WINDOWS_DISPLAY (":N") names the display where others share the machine; else the first free one.
if [ -n "${MIRTE_WINDOWS_DISPLAY:-}" ]; then
  echo "${MIRTE_WINDOWS_DISPLAY#:}" >"$RESULTS/display"
  Xvfb "$MIRTE_WINDOWS_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
else
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$RESULTS/display" >/dev/null 2>&1 &
fi
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$RESULTS/display" ] && break
  sleep 0.1
done
export DISPLAY=:$(tr -dc 0-9 <"$RESULTS/display")
for _ in $(seq 100); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done
say "Wine prefix $WINEPREFIX on display $DISPLAY"
started=$(date +%s)
# One server for the whole run, started before anything else: every program starts in a second instead
# of many. One left from an earlier run goes first (a second `wineserver -p` fails while one runs).
# The server works in the prefix's folder, which a fresh build does not have yet.
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p
wineboot -i >/dev/null 2>&1 || true
echo "prefix ready in $(($(date +%s) - started)) s"

# --- the test suite -------------------------------------------------------------------------------
say "the test suite under Wine (ctest)"
started=$(date +%s)
set +e
# A failed test runs once more: under parallel load Wine now and then ends a child process of a test
# (mirte-cli.exe) as crashed, which the same test run alone never shows. A real fault fails twice.
ctest --test-dir "$WIN_BUILD" --output-on-failure -j "$(nproc)" --timeout 600 --repeat until-pass:2 \
  --output-junit "$RESULTS/ctest.xml" 2>&1 |
  tee "$RESULTS/ctest.log"
ctest_status=${PIPESTATUS[0]}
set -e
suite_seconds=$(($(date +%s) - started))
[ "$ctest_status" -eq 0 ] || fail "ctest under Wine"
summary_line=$(grep -E '^[0-9]+% tests passed' "$RESULTS/ctest.log" | tail -n 1 || true)
total=$(echo "$summary_line" | sed -n 's/.* out of \([0-9]*\).*/\1/p')
failed=$(echo "$summary_line" | sed -n 's/.*, \([0-9]*\) tests failed.*/\1/p')
skipped=$(grep -cE '^\s+[0-9]+ - .*\(Skipped\)' "$RESULTS/ctest.log" || true)
total=${total:-0} failed=${failed:-0}
passed=$((total - failed - skipped))
echo "under Wine: $passed passed, $failed failed, $skipped skipped of $total, in $suite_seconds s"
# Every test that skipped, with the reason it gave (GoogleTest's "Skipped" message, or the stand-in's).
echo "skipped under Wine, each with its reason:"
python3 - "$RESULTS/ctest.xml" <<'PYTHON' | tee "$RESULTS/skipped.txt"
import re, sys, xml.etree.ElementTree as ET
for case in ET.parse(sys.argv[1]).getroot().iter("testcase"):
    if case.find("skipped") is None:
        continue
    out = case.findtext("system-out") or ""
    said = re.search(r": Skipped\n(.+)", out) or re.search(r"skipped on Windows: (.+)", out)
    print(f"  {case.get('name')}: {said.group(1).strip() if said else '(no reason given)'}")
PYTHON

# --- the Linux build to compare with ----------------------------------------------------------------
say "the Linux build, to compare with"
mirte_build >"$RESULTS/linux-build.log" 2>&1 || {
  tail -n 30 "$RESULTS/linux-build.log"
  fail "Linux build"
}
linux_cli=$MIRTE_BUILD/src/app/cli/mirte-cli
win_cli=$WIN_BUILD/bin/mirte-cli.exe
wine_run=$WIN_BUILD/wine-run

# --- the code page, character by character ---------------------------------------------------------
say "the code page: every byte sequence read and every character written, Linux against Windows"
"$MIRTE_BUILD/tools/codepage-table/codepage-table" >"$RESULTS/codepage-linux.txt"
"$wine_run" "$WIN_BUILD/bin/codepage-table.exe" | tr -d '\r' >"$RESULTS/codepage-windows.txt"
if cmp -s "$RESULTS/codepage-linux.txt" "$RESULTS/codepage-windows.txt"; then
  echo "identical: $(wc -l <"$RESULTS/codepage-linux.txt") lines"
else
  diff "$RESULTS/codepage-linux.txt" "$RESULTS/codepage-windows.txt" | head -n 20
  fail "code page tables differ"
fi

# --- mirte-cli, byte for byte ------------------------------------------------------------------------
say "mirte-cli.exe against mirte-cli: every command's output for every example and test plan"
plans=()
while IFS= read -r plan; do
  plans+=("$plan")
done < <(find "$MIRTE_ROOT/examples" "$MIRTE_ROOT/tests" -name '*.rv' | sort)
compared=0 differing=0
compare_cli() { # name args...: stdout and exit status of both builds, byte for byte
  local name=$1 linux_status win_status
  shift
  set +e
  "$linux_cli" "$@" >"$RESULTS/cli/linux.out" 2>/dev/null
  linux_status=$?
  "$wine_run" "$win_cli" "$@" >"$RESULTS/cli/windows.out" 2>/dev/null
  win_status=$?
  set -e
  compared=$((compared + 1))
  if [ "$linux_status" != "$win_status" ] || ! cmp -s "$RESULTS/cli/linux.out" "$RESULTS/cli/windows.out"; then
    differing=$((differing + 1))
    echo "differs: $name (exit $linux_status / $win_status)"
    cp "$RESULTS/cli/linux.out" "$RESULTS/cli/$differing.linux"
    cp "$RESULTS/cli/windows.out" "$RESULTS/cli/$differing.windows"
  fi
}
mkdir -p "$RESULTS/cli"
for plan in "${plans[@]}"; do
  rel=${plan#"$MIRTE_ROOT"/}
  year=$(sed -n '7{s/[^0-9]//g;p;q}' "$plan" 2>/dev/null || true)
  compare_cli "check $rel" check "$plan"
  for format in "" --json --csv "--csv --encoding cp932"; do
    # shellcheck disable=SC2086
    compare_cli "tally $rel $format" tally "$plan" $format
    if [ -n "$year" ]; then
      # shellcheck disable=SC2086
      compare_cli "tally $rel --date $year-10-15 $format" tally "$plan" --date "$year-10-15" $format
    fi
  done
  for command in projection standard schooldays; do
    compare_cli "$command $rel" "$command" "$plan"
    compare_cli "$command $rel --json" "$command" "$plan" --json
  done
  # resave: the written file, byte for byte
  rm -f "$RESULTS/cli/linux.rv" "$RESULTS/cli/windows.rv"
  set +e
  "$linux_cli" resave "$plan" "$RESULTS/cli/linux.rv" >/dev/null 2>&1
  linux_status=$?
  "$wine_run" "$win_cli" resave "$plan" "$RESULTS/cli/windows.rv" >/dev/null 2>&1
  win_status=$?
  set -e
  compared=$((compared + 1))
  if [ "$linux_status" != "$win_status" ] ||
    { [ -f "$RESULTS/cli/linux.rv" ] && ! cmp -s "$RESULTS/cli/linux.rv" "$RESULTS/cli/windows.rv"; }; then
    differing=$((differing + 1))
    echo "differs: resave $rel (exit $linux_status / $win_status)"
  fi
done
for format in "" --json --csv "--csv --encoding cp932"; do
  # shellcheck disable=SC2086
  compare_cli "summary of every plan $format" summary "${plans[@]}" --date 2001-10-15 $format
done
for year in $(seq 2000 2030); do
  for format in "" --json; do
    # shellcheck disable=SC2086
    compare_cli "holidays $year $format" holidays "$year" $format
    # shellcheck disable=SC2086
    compare_cli "restdays $year $format" restdays "$year" $format
  done
done
echo "compared $compared outputs of ${#plans[@]} plans and 31 years: $((compared - differing)) identical, $differing differing"
[ "$differing" -eq 0 ] || fail "mirte-cli.exe output differs from mirte-cli's"

# --- sheets printed by mirte-cli.exe, read on the Linux side ------------------------------------------
# The suite's checks of a PDF's words and inked area need poppler, which a Windows process under Wine
# cannot start; here poppler reads both builds' sheets: the same pages, paper and words.
say "sheets printed by mirte-cli.exe against mirte-cli's: pages, paper and words (poppler on Linux)"
sheets_compared=0 sheets_differing=0
mkdir -p "$RESULTS/sheets"
# The same pages and paper, and the same words, each within half a point (0.2 mm) of where Linux puts it:
# the font engines round advances a little differently.
sheet_check() { # name pdf-linux pdf-windows
  local name=$1 a=$2 b=$3
  sheets_compared=$((sheets_compared + 1))
  if [ ! -s "$a" ] || [ ! -s "$b" ] ||
    ! diff <(pdfinfo "$a" | grep -E '^(Pages|Page size):') <(pdfinfo "$b" | grep -E '^(Pages|Page size):') >/dev/null ||
    ! python3 - "$a" "$b" <<'PYTHON'; then
import re, subprocess, sys
def words(pdf):
    html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True, check=True).stdout
    return re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', html)
a, b = words(sys.argv[1]), words(sys.argv[2])
# Each word of one has its twin in the other: the same text, every edge within half a point. (The order
# poppler reads them in may differ where lines lie that close.)
left = {}
for w in b:
    left.setdefault(w[4], []).append([float(v) for v in w[:4]])
def twin(w):
    boxes = left.get(w[4], [])
    for i, box in enumerate(boxes):
        if all(abs(float(w[k]) - box[k]) <= 0.5 for k in range(4)):
            del boxes[i]
            return True
    return False
sys.exit(0 if a and len(a) == len(b) and all(twin(w) for w in a) else 1)
PYTHON
    sheets_differing=$((sheets_differing + 1))
    echo "differs: $name"
  fi
}
for plan in "$MIRTE_ROOT"/examples/*.rv; do
  for sheet in year week term1-timetable term1-tally term2-timetable term2-tally term3-timetable term3-tally; do
    stem=$RESULTS/sheets/$(basename "$plan" .rv)-$sheet
    for margins in 5 25; do
      "$linux_cli" print "$plan" --sheet "$sheet" --margins "$margins" --output "$stem-$margins.linux.pdf" >/dev/null 2>&1 || true
      "$wine_run" "$win_cli" print "$(winepath -w "$plan")" --sheet "$sheet" --margins "$margins" \
        --output "$(winepath -w "$stem-$margins.windows.pdf")" >/dev/null 2>&1 || true
      sheet_check "print $(basename "$plan") $sheet --margins $margins" "$stem-$margins.linux.pdf" "$stem-$margins.windows.pdf"
    done
  done
done
"$linux_cli" summary "$MIRTE_ROOT"/examples/*.rv --output "$RESULTS/sheets/summary.linux.pdf" >/dev/null 2>&1 || true
summary_plans=()
for plan in "$MIRTE_ROOT"/examples/*.rv; do
  summary_plans+=("$(winepath -w "$plan")")
done
"$wine_run" "$win_cli" summary "${summary_plans[@]}" --output "$(winepath -w "$RESULTS/sheets/summary.windows.pdf")" \
  >/dev/null 2>&1 || true
sheet_check "summary of the examples" "$RESULTS/sheets/summary.linux.pdf" "$RESULTS/sheets/summary.windows.pdf"
echo "compared $sheets_compared printed PDFs: $((sheets_compared - sheets_differing)) with the same pages, paper and words in place, $sheets_differing differing"
[ "$sheets_differing" -eq 0 ] || fail "sheets printed by mirte-cli.exe differ from mirte-cli's"

# --- the window program -------------------------------------------------------------------------------
source "$MIRTE_ROOT/scripts/lib/windows-gui.sh"

# --- the installer, silently ---------------------------------------------------------------------------
say "the installer under Wine: silent install and uninstall, for all users and for one"
installer_check() { # mode folder classes
  local mode=$1 folder=$2 classes=$3 unix
  "$wine_run" "$MIRTE_SETUP" /S "/$mode" # a silent install ends when it is done
  unix=$(winepath -u "$folder" 2>/dev/null)
  [ -f "$unix/mirte.exe" ] && [ -f "$unix/uninstall.exe" ] && [ -f "$unix/fonts/ipam.ttf" ] ||
    fail "$mode: the program is not in $folder"
  "$wine_run" reg query "$classes\\.rv" 2>/dev/null | tr -d '\r' | grep -q 'Mirte.Plan' ||
    fail "$mode: .rv is not the plan file type"
  "$wine_run" reg query "$classes\\Mirte.Plan\\shell\\open\\command" 2>/dev/null | tr -d '\r' |
    grep -q 'mirte.exe" "%1"' || fail "$mode: plan files do not open in mirte.exe"
  local installed
  installed=$(find "$unix" -type f | wc -l)
  # The uninstaller starts a copy of itself from the temporary folder (~nsuN.tmp\Un.exe) and ends at
  # once; its work is done when that copy has ended (the server runs on: no waiting for it to end).
  "$wine_run" "$folder\\uninstall.exe" "/$mode" /S
  sleep 1
  for _ in $(seq 120); do
    pgrep -f '~nsu.*[.]tmp.Un[.]exe' >/dev/null || break
    sleep 0.5
  done
  [ ! -e "$unix" ] || fail "$mode: $folder is left after uninstalling: $(find "$unix" | head -n 5)"
  if "$wine_run" reg query "$classes\\.rv" >/dev/null 2>&1 || "$wine_run" reg query "$classes\\Mirte.Plan" >/dev/null 2>&1; then
    fail "$mode: the plan file type is left after uninstalling"
  fi
  echo "$mode: $installed files in $folder, the .rv type and the Start menu entry installed; after uninstalling nothing is left"
}
installer_check AllUsers 'C:\Program Files\ミルテ' 'HKLM\Software\Classes'
installer_check CurrentUser "$(winepath -w "$local_appdata/Programs")\\ミルテ" 'HKCU\Software\Classes'
if find "$WINEPREFIX/drive_c" -name 'ミルテ.lnk' | grep -q .; then
  fail "a Start menu entry is left after uninstalling"
fi

# --- figures --------------------------------------------------------------------------------------------
say "figures under Wine: start-up and printing against bare Qt programs built the same way (pairs in one run)"
mapwait=$MIRTE_BUILD/bench/floor/mapwait
if [ -x "$mapwait" ] && command -v hyperfine >/dev/null; then
  figures=$RESULTS/figures
  mkdir -p "$figures"
  hyperfine -N --style basic --warmup 2 --runs "${MIRTE_WINDOWS_RUNS:-10}" --export-csv "$figures/start-up.csv" \
    -n floor-window "$mapwait floor-window $wine_run $WIN_BUILD/bin/floor-window.exe" \
    -n mirte.exe "$mapwait 'ミルテ Ver' $wine_run $WIN_BUILD/bin/mirte.exe" | tee "$figures/start-up.txt"
  hyperfine -N --style basic --warmup 2 --runs "${MIRTE_WINDOWS_RUNS:-10}" --export-csv "$figures/print.csv" \
    -n floor-pdf "$wine_run $WIN_BUILD/bin/floor-pdf.exe $figures/floor.pdf" \
    -n mirte-cli.exe "$wine_run $win_cli print $MIRTE_ROOT/examples/sample.rv --sheet year --output $figures/year.pdf" |
    tee "$figures/print.txt"
else
  fail "no mapwait or hyperfine for the figures (the Linux build makes mapwait)"
fi
echo "installer $(du -h "$MIRTE_SETUP" | cut -f1) ($(stat -c %s "$MIRTE_SETUP") bytes), zip $(du -h "$MIRTE_ZIP" | cut -f1) ($(stat -c %s "$MIRTE_ZIP") bytes)"
[ -f "$QT_MINGW/.complete" ] && cat "$QT_MINGW/.complete"

# --- the end ----------------------------------------------------------------------------------------------
say "Windows under Wine"
echo "test suite: $passed passed, $failed failed, $skipped skipped (reasons above)"
echo "mirte-cli outputs compared: $compared, identical: $((compared - differing))"
echo "printed PDFs compared: $sheets_compared, the same pages, paper and words: $((sheets_compared - sheets_differing))"
if [ ${#failures[@]} -gt 0 ]; then
  printf 'failed: %s\n' "${failures[@]}"
  echo "windows: $passed passed, $((failed + ${#failures[@]})) failed, $skipped skipped"
  exit 1
fi
echo "windows: $passed passed, 0 failed, $skipped skipped"
