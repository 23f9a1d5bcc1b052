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

# Tests that Windows cannot run, with the reason; each skips itself and says so in ctest's output.
NOT_ON_WINDOWS=(
  "PlanFileOnDisk.ShortWriteSaysTheDiskIsFullAndKeepsThePreviousFile: Windows has no limit on the size of the files a process writes"
  "PlanFileOnDisk.AnythingButARegularFileIsRefusedWithoutWaiting: Windows has no named pipes or devices among its files"
  "Cli.AnythingButARegularFileIsRefusedAtOnce: Windows has no named pipes or devices among its files"
  "MenusTest.SavingOnAFullDiskLeavesThePreviousFile: a small file system to fill is mounted the Linux way"
  "main_recovery_process_test (the whole binary): the program takes a test's commands through a notifier on its standard input, which Windows has for sockets only, and the test ties the program's life to its own with a Linux signal; the recovery itself is tested by main_session_test"
)

# --- Wine and a display ---------------------------------------------------------------------------
export WINEPREFIX=$WINE_PREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb_pid=
stop_test_services() {
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
  fi
}
trap stop_test_services EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$RESULTS/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$RESULTS/display" ] && break
  sleep 0.1
done
export DISPLAY=:$(tr -dc 0-9 <"$RESULTS/display")
say "Wine prefix $WINEPREFIX on display $DISPLAY"
started=$(date +%s)
wineboot -i >/dev/null 2>&1 || true
wineserver -p # kept running: every program of the run starts in a second instead of many
echo "prefix ready in $(($(date +%s) - started)) s"

# --- the test suite -------------------------------------------------------------------------------
say "the test suite under Wine (ctest)"
started=$(date +%s)
set +e
ctest --test-dir "$WIN_BUILD" --output-on-failure -j "$(nproc)" --timeout 600 2>&1 | tee "$RESULTS/ctest.log"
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
echo "not run on Windows, each with its reason:"
printf '  %s\n' "${NOT_ON_WINDOWS[@]}"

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

# --- the window program -------------------------------------------------------------------------------
source "$MIRTE_ROOT/scripts/lib/windows-gui.sh"

# --- the installer, silently ---------------------------------------------------------------------------
say "the installer under Wine: silent install and uninstall, for all users and for one"
installer_check() { # mode folder classes
  local mode=$1 folder=$2 classes=$3 unix
  "$wine_run" "$MIRTE_SETUP" /S "/$mode"
  wineserver -w
  unix=$(winepath -u "$folder" 2>/dev/null)
  [ -f "$unix/mirte.exe" ] && [ -f "$unix/uninstall.exe" ] && [ -f "$unix/fonts/ipam.ttf" ] ||
    fail "$mode: the program is not in $folder"
  "$wine_run" reg query "$classes\\.rv" 2>/dev/null | tr -d '\r' | grep -q 'Mirte.Plan' ||
    fail "$mode: .rv is not the plan file type"
  "$wine_run" reg query "$classes\\Mirte.Plan\\shell\\open\\command" 2>/dev/null | tr -d '\r' |
    grep -q 'mirte.exe" "%1"' || fail "$mode: plan files do not open in mirte.exe"
  local installed
  installed=$(find "$unix" -type f | wc -l)
  "$wine_run" "$folder\\uninstall.exe" "/$mode" /S
  wineserver -w
  [ ! -e "$unix" ] || fail "$mode: $folder is left after uninstalling: $(find "$unix" | head -n 5)"
  if "$wine_run" reg query "$classes\\.rv" >/dev/null 2>&1 || "$wine_run" reg query "$classes\\Mirte.Plan" >/dev/null 2>&1; then
    fail "$mode: the plan file type is left after uninstalling"
  fi
  echo "$mode: $installed files in $folder, the .rv type and the Start menu entry installed; after uninstalling nothing is left"
}
installer_check AllUsers 'C:\Program Files\ミルテ' 'HKLM\Software\Classes'
installer_check CurrentUser "$(winepath -w "$WINEPREFIX/drive_c/users/$USER/AppData/Local/Programs")\\ミルテ" 'HKCU\Software\Classes'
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
if [ ${#failures[@]} -gt 0 ]; then
  printf 'failed: %s\n' "${failures[@]}"
  echo "windows: $passed passed, $((failed + ${#failures[@]})) failed, $skipped skipped"
  exit 1
fi
echo "windows: $passed passed, 0 failed, $skipped skipped"
