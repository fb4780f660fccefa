#!/usr/bin/env bash
# Runs the Windows build under Wine beside the Linux build, on the same
# catalogue, arguments and piped input, and checks that both say the same
# (Windows ends console lines with CR LF), end with the same status, and that
# the Windows page is the Linux page with CR LF line ends (text mode); and
# vortem-temas, found beside each program, likewise on the sample.
# A 32-bit build on a machine that cannot run 32-bit programs is reported as
# skipped, with the reason.
#
# usage: wine_test.sh LINUX_BINARY WINDOWS_EXE SAMPLE_CATALOGUE
set -euo pipefail
linux=$(realpath "$1")
windows=$(realpath "$2")
sample=$(realpath "$3")
source "$(dirname "$0")/wine_loaders.sh"
probe_32bit
if ! wine=$(wine_for "$windows"); then
  if [[ $(pe_bits "$windows") == 32 && $VORTEM_32BIT == no ]]; then
    echo "SKIP every case of the 32-bit $(basename "$windows") under Wine: $VORTEM_32BIT_WHY"
    echo "0 passed, 0 failed, 1 skipped"
    exit 0
  fi
  echo "FAIL every case of $(basename "$windows"): no Wine loader runs it"
  echo "0 passed, 1 failed, 0 skipped"
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
failures=0 passes=0

# run DIR INPUT COMMAND...: runs COMMAND in DIR with INPUT on a pipe;
# standard error is Wine's as much as ours, so it is kept apart, not judged.
run() {
  local dir=$1 input=$2
  shift 2
  local status=0
  (cd "$dir" && printf '%s' "$input" | timeout 120 "$@" >stdout 2>stderr) || status=$?
  echo "$status" >"$dir/status"
}

# The sample with a last line that ends in a lone CR, then a Ctrl-Z and a
# line after it: Windows' text mode ends the file at the Ctrl-Z.
dos_catalogue="$work/dos.csv"
{ cat "$sample"; printf '9,AL,Basic Analysis,99,t,en,,1,0,last topic\r\x1a9,AL,Basic Analysis,100,t,en,,1,0,after\n'; } >"$dos_catalogue"
catalogue=$sample

check() {
  local name=$1 input=$2
  shift 2
  rm -rf "$work/linux" "$work/windows"
  mkdir -p "$work/linux" "$work/windows"
  if [[ $name != "no catalogue" ]]; then cp "$catalogue" "$work/linux/VorTem.csv"; cp "$catalogue" "$work/windows/VorTem.csv"; fi
  printf 'earlier page' | tee "$work/linux/Vortem.htm" >"$work/windows/Vortem.htm"
  run "$work/linux" "$input" "$linux" "$@"
  run "$work/windows" "$input" "$wine" "$windows" "$@"

  local ok=1
  [[ $(cat "$work/windows/status") == "$(cat "$work/linux/status")" ]] ||
    { echo "  status: windows $(cat "$work/windows/status"), linux $(cat "$work/linux/status")"; ok=0; }
  sed 's/\r$//' "$work/windows/stdout" | cmp -s - "$work/linux/stdout" ||
    { echo "  console texts differ"; ok=0; }
  if [[ $(cat "$work/linux/Vortem.htm") == "earlier page" ]]; then
    [[ $(cat "$work/windows/Vortem.htm") == "earlier page" ]] ||
      { echo "  windows replaced the earlier page"; ok=0; }
  else
    sed 's/$/\r/' "$work/linux/Vortem.htm" | cmp -s - "$work/windows/Vortem.htm" ||
      { echo "  pages differ (windows should be the linux page with CR LF)"; ok=0; }
  fi
  if ((ok)); then
    echo "PASS $name (status $(cat "$work/linux/status"))"
    passes=$((passes + 1))
  else
    echo "FAIL $name"
    failures=$((failures + 1))
  fi
}

check "found and missing units, keys on the pipe" "ab" \
  "ProgramaciOn Loca" "AL/Basic Analysis" "IM/Database Systems" "XX/Nothing"
check "input already at its end" "" "Curso" "AL/Basic Analysis" "AL/Basic Analysis"
check "no arguments" ""
check "every argument dropped" "" "a))" "))"
check "no catalogue" "" "Curso" "AL/Basic Analysis"
catalogue=$dos_catalogue
check "a final lone CR and a Ctrl-Z" "" "Curso" "AL/Basic Analysis"
catalogue=$sample

# In a batch file with input from NUL, which _isatty takes for a console,
# the program must not wait for a key. The program sits in the folder, so
# that no path of ours (spaces, drive mapping) reaches cmd's command line.
rm -rf "$work/nul" && mkdir -p "$work/nul" && cp "$sample" "$work/nul/VorTem.csv"
cp "$windows" "$work/nul/vortem.exe"
status=0
(cd "$work/nul" && timeout 60 "$wine" cmd /c "vortem.exe Curso \"AL/Basic Analysis\" <NUL" \
  >stdout 2>stderr) || status=$?
if [[ $status == 0 ]] && grep -q "HTML guardado." "$work/nul/stdout"; then
  echo "PASS input from NUL in a batch file (status 0)"
  passes=$((passes + 1))
else
  echo "FAIL input from NUL in a batch file (status $status)"
  failures=$((failures + 1))
fi

# vortem-temas, built beside each program: on the sample, the Linux list
# with CR LF line ends, and the same status.
check_temas() {
  local name=$1
  shift
  rm -rf "$work/temas" && mkdir -p "$work/temas/linux" "$work/temas/windows"
  cp "$sample" "$work/temas/linux/VorTem.csv" && cp "$sample" "$work/temas/windows/VorTem.csv"
  run "$work/temas/linux" "" "$(dirname "$linux")/vortem-temas" "$@"
  run "$work/temas/windows" "" "$wine" "$(dirname "$windows")/vortem-temas.exe" "$@"
  if [[ $(cat "$work/temas/windows/status") == "$(cat "$work/temas/linux/status")" ]] &&
    sed 's/$/\r/' "$work/temas/linux/stdout" | cmp -s - "$work/temas/windows/stdout"; then
    echo "PASS $name (status $(cat "$work/temas/linux/status"))"
    passes=$((passes + 1))
  else
    echo "FAIL $name: status windows $(cat "$work/temas/windows/status"), linux $(cat "$work/temas/linux/status")"
    failures=$((failures + 1))
  fi
}
check_temas "vortem-temas lists the sample"
check_temas "vortem-temas searches and suggests" "AL/Basic Analisys" database

echo "$passes passed, $failures failed, 0 skipped"
((failures == 0))
