#!/usr/bin/env bash
# Runs the Windows build under Wine beside the Linux build, on the same
# catalogue, arguments and piped input, and checks that both say the same
# (Windows ends console lines with CR LF), end with the same status, and that
# the Windows page is the Linux page with CR LF line ends (text mode); and
# vortem-temas, found beside each program, likewise on the sample.
# A 32-bit build on a machine that cannot run 32-bit programs is reported as
# skipped, with the reason.
# Then what Windows users met: a run stalled and ended half way through the
# page leaves no temporary file; output to NUL is not a console; a read-only
# page and a folder named Vortem.htm are refused before the page is written;
# units with accents are found in a catalogue in UTF-8 or in Windows-1252;
# vortem-temas answers unit arguments in both encodings; the page's own file:
# a link to it, a second name, its attributes, its permission, and the flush before it
# replaces the old one.
# Last, in a block of their own: the page's one encoding (catalogue encoding
# by course name), Windows' best fit, a catalogue and a page held by another
# program (a helper of the test's own, hold_file.cc, holds them), two runs
# writing into one page (the tests' injection_shim.cc holds the first), a catalogue
# beside the program started elsewhere, a full disk, and the console (in a
# pseudo-terminal, where Wine gives the program a console).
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
# Wine's server may still be writing into the prefix: it is stopped first.
trap '{ [[ -x ${wine%/*}/wineserver ]] && "${wine%/*}/wineserver" -k; } 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
failures=0 passes=0 skips=0

# run DIR INPUT COMMAND...: runs COMMAND in DIR with INPUT on a pipe;
# standard error is Wine's as much as ours, so it is kept apart, not judged.
# Once in many hundred runs Wine ends a program with status 1 before it
# has written a byte (seen in CI; our programs say why on standard output
# whenever they end with 1): such a run is made again, once, and said.
run() {
  local dir=$1 input=$2
  shift 2
  local status=0 attempt
  for attempt in 1 2; do
    status=0
    (cd "$dir" && printf '%s' "$input" | timeout 120 "$@" >stdout 2>stderr) || status=$?
    [[ $1 == "$wine" && $status == 1 && ! -s $dir/stdout && $attempt == 1 ]] || break
    echo "NOTE Wine ended $(basename "$2") with status 1 and no output (standard error:" \
      "[$(head -c 300 "$dir/stderr" | tr '\n' ' ')]); it runs again"
  done
  echo "$status" >"$dir/status"
}

# Temporary pages left in DIR (Linux names them Vortem.htm.XXXXXX, Windows
# Vortem.htm.<number>.tmp).
temporaries() {
  (cd "$1" && shopt -s nullglob && echo Vortem.htm.*)
}

# unnamed_sizes PID DIR: the sizes of the files that PID holds open in DIR
# without a name: Linux writes the new page into one until it is complete.
unnamed_sizes() {
  local fd
  for fd in /proc/"$1"/fd/*; do
    [[ $(readlink "$fd" 2>/dev/null) == "$2"/*" (deleted)" ]] && stat -L -c %s "$fd"
  done
  return 0
}

# The sample with a last line that ends in a lone CR, then a Ctrl-Z and a
# line after it: Windows' text mode ends the file at the Ctrl-Z.
dos_catalogue="$work/dos.csv"
{ cat "$sample"; printf '9,AL,Basic Analysis,99,t,en,,1,0,last topic\r\x1a9,AL,Basic Analysis,100,t,en,,1,0,after\n'; } >"$dos_catalogue"
catalogue=$sample

# A case may set `prepare` to a function called as `prepare linux|windows DIR`
# before the runs, and `linux_as` to a command the Linux build runs under.
prepare=:
linux_as=()

check() {
  local name=$1 input=$2
  shift 2
  rm -rf "$work/linux" "$work/windows"
  mkdir -p "$work/linux" "$work/windows"
  if [[ $name != "no catalogue" ]]; then cp "$catalogue" "$work/linux/VorTem.csv"; cp "$catalogue" "$work/windows/VorTem.csv"; fi
  printf 'earlier page' | tee "$work/linux/Vortem.htm" >"$work/windows/Vortem.htm"
  $prepare linux "$work/linux"
  $prepare windows "$work/windows"
  run "$work/linux" "$input" "${linux_as[@]}" "$linux" "$@"
  run "$work/windows" "$input" "$wine" "$windows" "$@"

  local ok=1
  [[ $(cat "$work/windows/status") == "$(cat "$work/linux/status")" ]] ||
    { echo "  status: windows $(cat "$work/windows/status"), linux $(cat "$work/linux/status")"; ok=0; }
  sed 's/\r$//' "$work/windows/stdout" | cmp -s - "$work/linux/stdout" ||
    { echo "  console texts differ"; ok=0; }
  if [[ -d $work/linux/Vortem.htm ]]; then
    [[ -d $work/windows/Vortem.htm ]] || { echo "  windows replaced the folder Vortem.htm"; ok=0; }
  elif [[ $(cat "$work/linux/Vortem.htm") == "earlier page" ]]; then
    [[ $(cat "$work/windows/Vortem.htm") == "earlier page" ]] ||
      { echo "  windows replaced the earlier page"; ok=0; }
  else
    sed 's/$/\r/' "$work/linux/Vortem.htm" | cmp -s - "$work/windows/Vortem.htm" ||
      { echo "  pages differ (windows should be the linux page with CR LF)"; ok=0; }
  fi
  [[ -z $(temporaries "$work/windows") ]] || { echo "  windows left $(temporaries "$work/windows")"; ok=0; }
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

# pass NAME / fail NAME REASON: counts and reports one case.
pass() {
  echo "PASS $1"
  passes=$((passes + 1))
}
fail() {
  echo "FAIL $1: $2"
  failures=$((failures + 1))
}

# A page Windows marks read-only, and the nearest thing on Linux: a page of
# its user's own that they may not write (root may write any file, so root
# runs it as nobody, whose page it then is).
read_only() {
  if [[ $1 == windows ]]; then
    (cd "$2" && "$wine" cmd /c attrib +r Vortem.htm >/dev/null 2>&1)
  else
    [[ $(id -u) != 0 ]] || chown 65534:65534 "$2/Vortem.htm"
    chmod a-w "$2/Vortem.htm"
  fi
}
folder() {
  rm "$2/Vortem.htm" && mkdir "$2/Vortem.htm"
}
prepare=folder
check "a folder named Vortem.htm" "" "Curso" "AL/Basic Analysis"
prepare=read_only
if [[ $(id -u) != 0 ]]; then
  check "attrib +r on the page" "" "Curso" "AL/Basic Analysis"
elif command -v setpriv >/dev/null; then
  chmod 711 "$work"
  linux_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  check "attrib +r on the page" "" "Curso" "AL/Basic Analysis"
  linux_as=()
else
  echo "SKIP attrib +r on the page: running as root, and setpriv is missing to run the Linux build as another user"
fi
prepare=:

# stall DIR HOW COMMAND...: runs COMMAND in DIR with its console on a FIFO
# that a reader holds open and never reads, so that it stalls half way
# through the page; then ends it: HOW is "ctrl-c" (SIGINT, which Wine makes a
# console Ctrl-C) or "taskkill" (Windows' forced end). Wine finishes ending a
# process only when its blocked write returns, so the reader then leaves.
# Writes DIR/status and DIR/stalled (the sizes of the temporary files seen
# stalled, named or not).
stall() {
  local dir=$1 how=$2
  shift 2
  (
    cd "$dir"
    mkfifo console
    exec 3<>console
    # A background job of a script ignores SIGINT; one of its own does not.
    set -m
    "$@" </dev/null >console 2>stderr 3<&- &
    local pid=$! size=none now i
    for ((i = 0; i < 300; i++)); do
      sleep 0.2
      now=$(
        for f in $(temporaries .); do stat -c %s "$f"; done
        unnamed_sizes "$pid" "$PWD"
      )
      [[ -n $now && $now == "$size" ]] && break
      size=${now:-none}
    done
    echo "$now" >stalled
    if [[ $how == ctrl-c ]]; then
      kill -INT "$pid" || true
    else
      "$wine" taskkill /f /im "$(basename "$windows")" >/dev/null 2>&1 || true
    fi
    set +m  # no job report on its end
    timeout 20 tail --pid="$pid" -f /dev/null || exec 3<&-
    timeout 60 tail --pid="$pid" -f /dev/null || kill -KILL "$pid"
    local status=0
    wait "$pid" || status=$?
    echo "$status" >status
  )
}

# Enough units that the console fills the FIFO while the page is being
# written, each with a long text.
stall_units=()
for ((i = 0; i < 2000; i++)); do stall_units+=("A/U"); done
make_stall_folder() {
  rm -rf "$1" && mkdir -p "$1"
  { echo "h"; printf '1,A,U,1,k,en,,,,%s\n' "$(printf 'x%.0s' {1..3000})"; } >"$1/VorTem.csv"
  printf 'earlier page' >"$1/Vortem.htm"
}
# after_stall DIR: why the run in DIR did not end as it should, or nothing.
after_stall() {
  [[ -n $(cat "$1/stalled") ]] || { echo "it never stalled with a temporary page"; return; }
  [[ -z $(temporaries "$1") ]] || { echo "it left $(temporaries "$1")"; return; }
  [[ $(cat "$1/Vortem.htm") == "earlier page" ]] || echo "the earlier page was replaced"
}
make_stall_folder "$work/stall-linux"
make_stall_folder "$work/stall-windows"
stall "$work/stall-linux" ctrl-c "$linux" C "${stall_units[@]}"
stall "$work/stall-windows" ctrl-c "$wine" "$windows" C "${stall_units[@]}"
why=$(after_stall "$work/stall-linux")
[[ -n $why || $(cat "$work/stall-linux/status") == 130 ]] || why="status $(cat "$work/stall-linux/status"), not 130"
why_windows=$(after_stall "$work/stall-windows")
# Wine reports the end by Ctrl-C as status 0, Windows as 0xC000013A: only
# what it leaves behind is compared.
if [[ -z $why && -z $why_windows ]]; then
  pass "stalled on a FIFO, then Ctrl-C: no temporary page, the earlier one kept (linux status 130, windows $(cat "$work/stall-windows/status"))"
else
  fail "stalled on a FIFO, then Ctrl-C" "linux: ${why:-as it should}; windows: ${why_windows:-as it should}"
fi
# A forced end runs nothing of the program's; Linux has no such end that a
# program can clean up after (SIGKILL), so Windows is checked alone.
make_stall_folder "$work/stall-windows"
stall "$work/stall-windows" taskkill "$wine" "$windows" C "${stall_units[@]}"
why_windows=$(after_stall "$work/stall-windows")
if [[ -z $why_windows ]]; then
  pass "stalled on a FIFO, then taskkill /f: no temporary page, the earlier one kept (windows only)"
else
  fail "stalled on a FIFO, then taskkill /f" "$why_windows"
fi

# Output to NUL, which _isatty takes for a console too: nothing to clear, so
# no "cls" may start. Wine's process trace shows each program started; it
# must show vortem.exe itself, or it proves nothing.
mkdir -p "$work/nul-linux" "$work/nul-windows"
cp "$sample" "$work/nul-linux/VorTem.csv" && cp "$sample" "$work/nul-windows/VorTem.csv"
linux_status=0 status=0
(cd "$work/nul-linux" && timeout 60 "$linux" Curso "AL/Basic Analysis" </dev/null >/dev/null) || linux_status=$?
# A batch file, since Wine would hand cmd /c the quotes escaped.
printf 'Z:%s Curso "AL/Basic Analysis" <NUL >NUL\r\n' "${windows//\//\\}" >"$work/nul-windows/run.bat"
(cd "$work/nul-windows" && WINEDEBUG=+process timeout 60 "$wine" cmd /c run.bat >stdout 2>trace) || status=$?
if ! grep -qi "cmdline.*vortem.exe" "$work/nul-windows/trace"; then
  fail "output to NUL" "Wine's trace does not show the program start"
elif grep -qi "cmdline.*cls" "$work/nul-windows/trace"; then
  fail "output to NUL" "cls was run: $(grep -i -m1 "cmdline.*cls" "$work/nul-windows/trace")"
elif [[ $status != "$linux_status" ]]; then
  fail "output to NUL" "status windows $status, linux $linux_status"
elif ! sed 's/$/\r/' "$work/nul-linux/Vortem.htm" | cmp -s - "$work/nul-windows/Vortem.htm"; then
  fail "output to NUL" "pages differ (windows should be the linux page with CR LF)"
else
  pass "output to NUL: no cls, the page saved (status $status)"
fi

# Units with accents. Windows hands the arguments over in its ANSI code page
# (1252 here: "?" for a character it lacks) and keeps them whole in the wide
# command line; Wine reads the ones it is given as UTF-8 under a UTF-8 locale.
# Each row: the catalogue, the search line the console shows (the argument
# as typed: in the code page), the page's unit heading (the catalogue's form)
# or none, then the arguments. The page must be the one the Linux build
# writes for the same arguments, which Linux gets in UTF-8.
printf -v diseno_utf8 'Dise\xc3\xb1o'
printf -v diseno_1252 'Dise\xf1o'
printf -v zhongwen '\xe4\xb8\xad\xe6\x96\x87'  # not in Windows-1252
printf 'h\n1,AL,%s,1,k,es,,,,utf8 diseno\n2,AL,Basic,1,k,es,,,,basic\n3,AL,%s,1,k,zh,,,,utf8 zhongwen\n' \
  "$diseno_utf8" "$zhongwen" >"$work/utf8.csv"
printf 'h\n1,AL,%s,1,k,es,,,,1252 diseno\n2,AL,Basic,1,k,es,,,,basic\n' "$diseno_1252" >"$work/1252.csv"
encoding_case() {
  local name=$1 csv=$2 search=$3 heading=$4
  shift 4
  rm -rf "$work/linux" "$work/windows" && mkdir -p "$work/linux" "$work/windows"
  cp "$csv" "$work/linux/VorTem.csv" && cp "$csv" "$work/windows/VorTem.csv"
  run "$work/linux" "" "$linux" "$@"
  LC_ALL=C.UTF-8 run "$work/windows" "" "$wine" "$windows" "$@"
  local why="" said shown
  [[ $(cat "$work/windows/status") == 0 && $(cat "$work/linux/status") == 0 ]] ||
    why+=" status windows $(cat "$work/windows/status"), linux $(cat "$work/linux/status");"
  said=$(tr -d '\r' <"$work/windows/stdout" | LC_ALL=C grep -ao 'Buscando.*' || true)
  [[ $said == "$search" ]] || why+=" console [$said], not [$search];"
  shown=$(tr -d '\r' <"$work/windows/Vortem.htm" | LC_ALL=C grep -a '^<h2>' || true)
  [[ $shown == "$heading" ]] || why+=" heading [$shown], not [$heading];"
  sed 's/$/\r/' "$work/linux/Vortem.htm" | cmp -s - "$work/windows/Vortem.htm" || why+=" not the linux page;"
  if [[ -z $why ]]; then pass "encodings: $name"; else fail "encodings: $name" "$why"; fi
}
encoding_case "UTF-8 catalogue, a name in the code page" "$work/utf8.csv" \
  "Buscando si existe el Tema \"AL/$diseno_1252\"" "<h2>AL/$diseno_utf8</h2>" C "AL/$diseno_utf8"
encoding_case "Windows-1252 catalogue, a name in the code page" "$work/1252.csv" \
  "Buscando si existe el Tema \"AL/$diseno_1252\"" "<h2>AL/$diseno_1252</h2>" C "AL/$diseno_utf8"
encoding_case "UTF-8 catalogue, a name the code page lacks" "$work/utf8.csv" \
  "Buscando si existe el Tema \"AL/??\"" "<h2>AL/$zhongwen</h2>" C "AL/$zhongwen"
encoding_case "Windows-1252 catalogue, a name the code page lacks" "$work/1252.csv" \
  "Buscando si existe el Tema \"AL/??\"... No encontrado" "" C "AL/$zhongwen"
encoding_case "UTF-8 catalogue, an ASCII name" "$work/utf8.csv" \
  "Buscando si existe el Tema \"AL/Basic\"" "<h2>AL/Basic</h2>" C "AL/Basic"
encoding_case "Windows-1252 catalogue, an ASCII name" "$work/1252.csv" \
  "Buscando si existe el Tema \"AL/Basic\"" "<h2>AL/Basic</h2>" C "AL/Basic"
# The wide arguments stay lined up with argv past the one the filter drops.
encoding_case "UTF-8 catalogue, after an argument dropped for its \"))\"" "$work/utf8.csv" \
  "Buscando si existe el Tema \"AL/$diseno_1252\"" "<h2>AL/$diseno_utf8</h2>" "$diseno_utf8))" C "AL/$diseno_utf8"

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

# vortem-plan, built beside each program, on a plan: the same status, the
# Linux console with CR LF line ends, the same files; the pages and the
# programme's page with CR LF line ends (text mode, as vortem writes its
# page), the grid and the figures byte for byte (each format's own line
# ends). The plan names a course with accents and one with a letter the code
# page lacks, in a UTF-8 and in a Windows-1252 catalogue.
check_plan() {
  local name=$1 csv=$2
  rm -rf "$work/plan" && mkdir -p "$work/plan/linux" "$work/plan/windows"
  for side in linux windows; do
    cp "$csv" "$work/plan/$side/VorTem.csv"
    cp "$work/plan.csv" "$work/plan/$side/Plan.csv"
  done
  run "$work/plan/linux" "" "$(dirname "$linux")/vortem-plan"
  LC_ALL=C.UTF-8 run "$work/plan/windows" "" "$wine" "$(dirname "$windows")/vortem-plan.exe"
  local why=""
  [[ $(cat "$work/plan/windows/status") == "$(cat "$work/plan/linux/status")" ]] ||
    why+=" status windows $(cat "$work/plan/windows/status"), linux $(cat "$work/plan/linux/status");"
  # A pipe gets the console in the code page, 1252 here.
  sed 's/$/\r/' "$work/plan/linux/stdout" | iconv -f UTF-8 -t CP1252 | cmp -s - "$work/plan/windows/stdout" ||
    why+=" console texts differ;"

  [[ $(cd "$work/plan/linux/Plan" && ls -A) == "$(cd "$work/plan/windows/Plan" && ls -A)" ]] ||
    why+=" files [$(cd "$work/plan/windows/Plan" && ls -A | tr '\n' ' ')];"
  local file
  for file in "$work/plan/linux/Plan"/*; do
    file=$(basename "$file")
    if [[ $file == *.csv ]]; then
      cmp -s "$work/plan/linux/Plan/$file" "$work/plan/windows/Plan/$file" || why+=" $file differs;"
    else
      sed 's/$/\r/' "$work/plan/linux/Plan/$file" | cmp -s - "$work/plan/windows/Plan/$file" ||
        why+=" $file is not the linux one with CR LF;"
    fi
  done
  if [[ -z $why ]]; then pass "vortem-plan: $name"; else fail "vortem-plan: $name" "$why"; fi
}
{
  echo "CURSO,TEMA,RUTA,HORAS"
  printf 'Programaci\xc3\xb3n,AL/Basic Analysis,,\nProgramaci\xc3\xb3n,AL/Dise\xc3\xb1o,,1\n'
  printf 'C\xc3\xa1lculo \xce\xbb,AL/Basic Analysis,Teor\xc3\xada,\nRedes,NC/Introduction,Sistemas,\nRedes,XX/Nada,Sistemas,\n'
} >"$work/plan.csv"
{ cat "$sample"; printf '99,AL,Dise\xc3\xb1o,1,t,es,,2,1,\xc3\x81rboles\n'; } >"$work/plan-utf8.csv"
{ cat "$sample"; printf '99,AL,Dise\xf1o,1,t,es,,2,1,\xc1rboles\n'; } >"$work/plan-1252.csv"
check_plan "a plan over a UTF-8 catalogue" "$work/plan-utf8.csv"
check_plan "a plan over a Windows-1252 catalogue" "$work/plan-1252.csv"



# vortem-temas answers a unit argument as vortem looks it up: in the code
# page, then in the wide command line's UTF-8, in either catalogue. Its
# output to a pipe is in the console's code page (1252 here), a letter the
# code page lacks written as its code. Each row: the catalogue, the status,
# the answer line expected (in the code page), then the arguments.
temas_case() {
  local name=$1 csv=$2 status=$3 line=$4
  shift 4
  rm -rf "$work/temas" && mkdir -p "$work/temas"
  cp "$csv" "$work/temas/VorTem.csv"
  LC_ALL=C.UTF-8 run "$work/temas" "" "$wine" "$(dirname "$windows")/vortem-temas.exe" "$@"
  local why=""
  [[ $(cat "$work/temas/status") == "$status" ]] || why+=" status $(cat "$work/temas/status"), not $status;"
  tr -d '\r' <"$work/temas/stdout" | LC_ALL=C grep -qxF -- "$line" || why+=" no line [$line] in [$(cat "$work/temas/stdout")];"
  [[ -z $why ]] || why+=" standard error [$(head -c 300 "$work/temas/stderr")]"
  if [[ -z $why ]]; then pass "vortem-temas: $name"; else fail "vortem-temas: $name" "$why"; fi
}
printf -v basic_macron 'B\xc4\x81sic'
printf 'h\n1,AL,%s,1,k,es,,,,utf8 diseno\n2,AL,%s,1,k,es,,,,macron\n' "$diseno_utf8" "$basic_macron" \
  >"$work/temas-utf8.csv"
temas_case "UTF-8 catalogue, a name in the code page" "$work/temas-utf8.csv" 0 \
  "\"AL/$diseno_1252\": vortem lo encuentra, escrito en UTF-8 como lo tiene el catAlogo (lInea 2)." "AL/$diseno_utf8"
temas_case "Windows-1252 catalogue, a name in the code page" "$work/1252.csv" 0 \
  "\"AL/$diseno_1252\": vortem lo encuentra (lInea 2)." "AL/$diseno_utf8"
temas_case "UTF-8 catalogue, a name the code page lacks (wide command line, looked up first)" \
  "$work/temas-utf8.csv" 0 "\"AL/B<U+0101>sic\": vortem lo encuentra (lInea 3)." "AL/$basic_macron"
temas_case "Windows-1252 catalogue, accents and case set aside in a search" "$work/1252.csv" 0 \
  "\"AL/$diseno_1252\" (lInea 2): texto, tOpicos Core-Tier1 0, Core-Tier2 0, Elective 0, objetivos 0" \
  "DISE$(printf '\xc3\x91')O"
temas_case "UTF-8 catalogue, a name typed without its accent" "$work/temas-utf8.csv" 1 \
  "\"AL/$diseno_1252\" (lInea 2): difiere en los acentos" "AL/Diseno"

# A name with characters a shell reads apart is shown in cmd's form, then
# PowerShell's: that form, typed into cmd, hands vortem-temas the name's
# bytes, so that it answers that vortem finds the unit.
rm -rf "$work/temas" && mkdir -p "$work/temas"
printf 'h\n1,SE,"Software Design ""clean""",1,k,en,,,,T\n2,OS,C:\\Temp\\,1,k,en,,,,T\n3,PL,Uso de $HOME,1,k,en,,,,T\n' \
  >"$work/temas/VorTem.csv"
run "$work/temas" "" "$wine" "$(dirname "$windows")/vortem-temas.exe"
listed=$(tr -d '\r' <"$work/temas/stdout")
expected_list='"SE/Software Design ""clean""" (en PowerShell: --% "SE/Software Design ""clean""") (lInea 2): texto, tOpicos Core-Tier1 0, Core-Tier2 0, Elective 0, objetivos 0
"OS/C:\Temp\\" (en PowerShell: --% "OS/C:\Temp\\") (lInea 3): texto, tOpicos Core-Tier1 0, Core-Tier2 0, Elective 0, objetivos 0
"PL/Uso de $HOME" (en PowerShell: '"'PL/Uso de \$HOME'"') (lInea 4): texto, tOpicos Core-Tier1 0, Core-Tier2 0, Elective 0, objetivos 0'
if [[ ${listed%%$'\n\n'*} == "$expected_list" ]]; then
  pass "vortem-temas: names with \", \\ and \$ in cmd's form and PowerShell's"
else
  fail "vortem-temas: names with \", \\ and \$ in cmd's form and PowerShell's" "[$listed]"
fi
while IFS= read -r line; do
  form=${line%% (en PowerShell*}
  at=${line##*(lInea }
  at=${at%%)*}
  printf '@"%s" %s\r\n' "$("$wine" winepath -w "$(dirname "$windows")/vortem-temas.exe" | tr -d '\r')" "$form" \
    >"$work/temas/typed.bat"
  run "$work/temas" "" "$wine" cmd /c typed.bat
  if tr -d '\r' <"$work/temas/stdout" | grep -qxF -- "${line%% (lInea*}: vortem lo encuentra (lInea $at)."; then
    pass "cmd, typed as shown: $form"
  else
    fail "cmd, typed as shown: $form" "[$(cat "$work/temas/stdout")]"
  fi
done < <(grep -a '(lInea' <<<"${listed%%$'\n\n'*}")

# The catalogue saved under a near name: Windows opens other capitals as
# the catalogue, and names a file of an extension more that Explorer hides.
rm -rf "$work/near" && mkdir -p "$work/near"
cp "$sample" "$work/near/vortem.csv"
run "$work/near" "" "$wine" "$windows" Curso "AL/Basic Analysis"
if [[ $(cat "$work/near/status") == 0 ]] && tr -d '\r' <"$work/near/stdout" | grep -q '^HTML guardado\.$'; then
  pass "vortem.csv opens as VorTem.csv (status 0)"
else
  fail "vortem.csv opens as VorTem.csv" "status $(cat "$work/near/status")"
fi
rm -rf "$work/near" && mkdir -p "$work/near"
cp "$sample" "$work/near/VorTem.csv.txt"
near_line='En esta carpeta hay un archivo VorTem.csv.txt, que Windows muestra como VorTem.csv si oculta las extensiones: cAmbiele el nombre a VorTem.csv.'
run "$work/near" "" "$wine" "$windows" Curso "AL/Basic Analysis"
if [[ $(cat "$work/near/status") == 1 ]] && tr -d '\r' <"$work/near/stdout" | grep -qxF -- "$near_line"; then
  pass "VorTem.csv.txt named by vortem (status 1)"
else
  fail "VorTem.csv.txt named by vortem" "status $(cat "$work/near/status"), [$(cat "$work/near/stdout")]"
fi
run "$work/near" "" "$wine" "$(dirname "$windows")/vortem-temas.exe"
if [[ $(cat "$work/near/status") == 2 ]] && tr -d '\r' <"$work/near/stderr" | grep -qxF -- "$near_line"; then
  pass "VorTem.csv.txt named by vortem-temas (status 2)"
else
  fail "VorTem.csv.txt named by vortem-temas" "status $(cat "$work/near/status"), [$(grep -av ':err:' "$work/near/stderr")]"
fi

# A pipe whose reader leaves early ends vortem-temas quietly, as SIGPIPE
# does elsewhere: a list longer than the pipe holds, read by head.
rm -rf "$work/temas" && mkdir -p "$work/temas"
{ echo h; for ((i = 0; i < 3000; i++)); do echo "$i,AL,Unit $i,1,k,en,,,,Text"; done; } >"$work/temas/VorTem.csv"
(cd "$work/temas" && timeout 120 "$wine" "$(dirname "$windows")/vortem-temas.exe" 2>stderr | head -1 >stdout) || true
if [[ $(tr -d '\r' <"$work/temas/stdout") == '"AL/Unit 0" (lInea 2): texto, tOpicos Core-Tier1 0, Core-Tier2 0, Elective 0, objetivos 0' ]] &&
  ! grep -q "Error de escritura" "$work/temas/stderr"; then
  pass "vortem-temas | head -1: the first line, no write error"
else
  fail "vortem-temas | head -1" "[$(cat "$work/temas/stdout")], stderr [$(grep -v '^[0-9a-f]*:err:' "$work/temas/stderr")]"
fi

# The page's own file. A symbolic link named Vortem.htm stays a link and the
# file it ends at gets the page, as on Linux; a hidden, system page stays so;
# a page others may not read stays so. Wine keeps a file's access list (ACL)
# as its Unix permission bits, so that is what is compared with the Linux
# build; Windows' own lists (other users' entries, inheritance), a link made
# by Windows (Wine shows Unix links only, and a dangling one not at all) and
# a page's creation time are beyond what Wine can show.
# page_file_case NAME SETUP VERIFY: SETUP is called as `SETUP linux|windows
# DIR` on a folder with the sample and an earlier page, then both builds run
# there, and `VERIFY LINUX_DIR WINDOWS_DIR` prints what is wrong, or nothing.
page_file_case() {
  local name=$1 setup=$2 verify=$3 side dir why=""
  for side in linux windows; do
    dir=$work/page-$side
    rm -rf "$dir" && mkdir -p "$dir/w" "$dir/e" && cp "$sample" "$dir/w/VorTem.csv"
    printf 'earlier page' >"$dir/w/Vortem.htm"
    $setup $side "$dir/w"
  done
  run "$work/page-linux/w" "" "$linux" Curso "AL/Basic Analysis"
  run "$work/page-windows/w" "" "$wine" "$windows" Curso "AL/Basic Analysis"
  [[ $(cat "$work/page-windows/w/status") == 0 && $(cat "$work/page-linux/w/status") == 0 ]] ||
    why+=" status windows $(cat "$work/page-windows/w/status"), linux $(cat "$work/page-linux/w/status");"
  sed 's/$/\r/' "$work/page-linux/w/Vortem.htm" | cmp -s - "$work/page-windows/w/Vortem.htm" ||
    why+=" the page is not the linux page with CR LF;"
  [[ -z $(temporaries "$work/page-windows/w")$(temporaries "$work/page-windows/e") ]] || why+=" a temporary page was left;"
  why+=$($verify "$work/page-linux/w" "$work/page-windows/w")
  if [[ -z $why ]]; then pass "$name"; else fail "$name" "$why"; fi
}
link_elsewhere() {
  printf 'earlier page' >"$2/../e/real.htm" && ln -sf ../e/real.htm "$2/Vortem.htm"
}
link_kept() {
  [[ -L $2/Vortem.htm ]] || echo " windows put a file in the link's place;"
}
page_file_case "a symbolic link named Vortem.htm stays a link, its file gets the page" link_elsewhere link_kept
link_same_name() {
  printf 'earlier page' >"$2/../e/Vortem.htm" && ln -sf ../e/Vortem.htm "$2/Vortem.htm"
}
page_file_case "a symbolic link to a Vortem.htm in another folder stays a link" link_same_name link_kept
second_name() {
  ln "$2/Vortem.htm" "$2/../e/other.htm"
}
second_name_kept() {
  local side
  for side in "$1" "$2"; do
    cmp -s "$side/Vortem.htm" "$side/../e/other.htm" || echo " the second name of the page in $side keeps the old page;"
  done
}
page_file_case "a page with a second name (a hard link) is written into, both names get the page" second_name \
  second_name_kept
hidden_system() {
  [[ $1 == windows ]] || return 0
  (cd "$2" && "$wine" cmd /c attrib +h Vortem.htm && "$wine" cmd /c attrib +s Vortem.htm) >/dev/null 2>&1
}
still_hidden_system() {
  local shown
  shown=$(cd "$2" && "$wine" cmd /c attrib Vortem.htm 2>/dev/null | tr -d '\r')
  [[ ${shown:0:12} == *S*H* ]] || echo " attrib shows [${shown:0:12}], not S and H;"
}
page_file_case "a hidden, system page stays hidden and system (windows only)" hidden_system still_hidden_system
private() {
  chmod 600 "$2/Vortem.htm"
}
still_private() {
  [[ $(stat -c %a "$1/Vortem.htm") == 600 && $(stat -c %a "$2/Vortem.htm") == 600 ]] ||
    echo " permission bits windows $(stat -c %a "$2/Vortem.htm"), linux $(stat -c %a "$1/Vortem.htm"), not 600;"
}
page_file_case "a page others may not read stays so (Unix bits: Wine's ACL)" private still_private

# Written through to the disk before it replaces the page: Wine's program
# flushes the new page (fsync) before Wine's server renames it. Both run
# under one strace, which orders them; the server is started again for it.
flush_case() {
  local name="the new page is written through to the disk (FlushFileBuffers) before it replaces the page"
  local server=${wine%/*}/wineserver dir=$work/flush said status=0 flushed renamed
  if ! said=$(strace -o /dev/null true 2>&1); then
    echo "SKIP $name: strace cannot trace here (${said:-strace is not installed})"
    skips=$((skips + 1))
    return
  fi
  rm -rf "$dir" && mkdir -p "$dir" && cp "$sample" "$dir/VorTem.csv" && printf 'earlier page' >"$dir/Vortem.htm"
  { "$server" -k && "$server" -w; } 2>/dev/null || true
  (cd "$dir" && server=$server timeout 120 strace -f --seccomp-bpf -y -o trace \
    -e trace=fsync,fdatasync,rename,renameat,renameat2 -e signal=none \
    sh -c '"$0" "$@"; status=$?; "$server" -k; exit $status' "$wine" "$windows" Curso "AL/Basic Analysis" \
    </dev/null >stdout 2>stderr) || status=$?
  flushed=$(grep -n 'f\(data\)\?sync([0-9]*<[^>]*/Vortem\.htm\.[0-9]*\.tmp>) = 0' "$dir/trace" | cut -d: -f1 || true)
  renamed=$(grep -n 'rename[a-z0-9]*(.*/Vortem\.htm\.[0-9]*\.tmp", "[^"]*/Vortem\.htm") = 0' "$dir/trace" |
    cut -d: -f1 || true)
  flushed=${flushed%%$'\n'*} renamed=${renamed%%$'\n'*}
  if [[ $status != 0 || -z $renamed ]]; then
    fail "$name" "status $status, renamed at line ${renamed:-none} of the trace"
  elif [[ -z $flushed || $flushed -gt $renamed ]]; then
    fail "$name" "no fsync of the new page before its rename (line ${flushed:-none}, rename at line $renamed)"
  else
    pass "$name"
  fi
}
flush_case

# ---------------------------------------------------------------------------
# One encoding per page, Windows' best fit, the console as it is, and
# failures that say why: what Windows users met, case by case.

# skip NAME REASON: a case this machine cannot run, and why.
skip() {
  echo "SKIP $1: $2"
  skips=$((skips + 1))
}

# The page's encoding. Each row: the catalogue, the course name and the
# unit argument as typed (UTF-8: the wide command line), and the course as
# the Windows page must write it. The page must be the Linux build's for the
# same arguments, with that course name, and CR LF line ends: the rows'
# texts decide the encoding, the course name follows it where it converts.
printf -v spanish 'Programaci\xc3\xb3n B\xc3\xa1sica'
printf -v spanish_1252 'Programaci\xf3n B\xe1sica'
printf -v beyond 'Curso \xe4\xb8\xad\xe6\x96\x87 \xc5\x9d'  # two Chinese letters and s with a circumflex
beyond_1252='Curso ?? s'                                  # what code page 1252 makes of it
printf 'h\n1,AL,%s,1,k,es,,,,Dise\xc3\xb1o de programas\n2,AL,Basic,1,k,en,,,,Basic text\n' \
  "$diseno_utf8" >"$work/page_utf8.csv"
printf 'h\n1,AL,%s,1,k,es,,,,Dise\xf1o de programas\n2,AL,Basic,1,k,en,,,,Basic text\n' \
  "$diseno_1252" >"$work/page_1252.csv"
page_encoding_case() {
  local name=$1 csv=$2 title=$3 course=$4 unit=$5 charset=${6:-}
  rm -rf "$work/linux" "$work/windows" && mkdir -p "$work/linux" "$work/windows"
  cp "$csv" "$work/linux/VorTem.csv" && cp "$csv" "$work/windows/VorTem.csv"
  run "$work/linux" "" "$linux" "$course" "$unit"
  LC_ALL=C.UTF-8 run "$work/windows" "" "$wine" "$windows" "$course" "$unit"
  local why=""
  [[ $(cat "$work/windows/status") == 0 && $(cat "$work/linux/status") == 0 ]] ||
    why+=" status windows $(cat "$work/windows/status"), linux $(cat "$work/linux/status");"
  LC_ALL=C sed "s|^<title>Course .*</title>\$|<title>Course $title</title>|; s|^<h1>.*</h1>\$|<h1>$title</h1>|
    ${charset:+s|charset=[^\"]*\"|charset=$charset\"|}; s/\$/\r/" "$work/linux/Vortem.htm" >"$work/expected.htm"
  cmp -s "$work/expected.htm" "$work/windows/Vortem.htm" ||
    why+=" page [$(LC_ALL=C grep -a -m1 '^<h1>' "$work/windows/Vortem.htm" | tr -d '\r')], not [<h1>$title</h1>] or not the linux page;"
  if [[ -z $why ]]; then pass "page encoding: $name"; else fail "page encoding: $name" "$why"; fi
}
page_encoding_case "UTF-8 catalogue, a course in the code page" "$work/page_utf8.csv" \
  "$spanish" "$spanish" "AL/$diseno_utf8"
page_encoding_case "UTF-8 catalogue, a course the code page lacks (from the wide command line)" \
  "$work/page_utf8.csv" "$beyond" "$beyond" "AL/$diseno_utf8"
page_encoding_case "UTF-8 catalogue, an ASCII course" "$work/page_utf8.csv" "Curso" "Curso" "AL/$diseno_utf8"
page_encoding_case "Windows-1252 catalogue, a course in the code page" "$work/page_1252.csv" \
  "$spanish_1252" "$spanish" "AL/$diseno_utf8"
page_encoding_case "Windows-1252 catalogue, a course the code page lacks (character references)" \
  "$work/page_1252.csv" 'Curso \&#20013;\&#25991; \&#349;' "$beyond" "AL/$diseno_utf8"
page_encoding_case "ASCII rows, a course in the code page (the command line's, named as the code page)" \
  "$work/page_utf8.csv" "$spanish_1252" "$spanish" "AL/Basic" windows-1252
page_encoding_case "ASCII rows, a course the code page lacks (the whole name)" "$work/page_1252.csv" \
  "$beyond" "$beyond" "AL/Basic"
# A UTF-8 catalogue with a row appended from a Windows-1252 export, the
# bytes that code page leaves undefined among its text: a UTF-8 page, that
# row converted as browsers read the code page.
printf 'h\n1,AL,%s,1,k,es,,,,Dise\xc3\xb1o de programas\n1,AL,%s,2,o,es,Uso,,,Dise\xf1o \x81\x8d\x8f\x90\x9d\n' \
  "$diseno_utf8" "$diseno_utf8" >"$work/page_mixed.csv"
page_encoding_case "rows in both encodings, converted to UTF-8" "$work/page_mixed.csv" "$spanish" "$spanish" \
  "AL/$diseno_utf8"

# Served by a web server that names no charset, read in Chromium.
if ! command -v python3 >/dev/null; then
  skip "pages served to Chromium" "python3 is not installed"
else
  status=0
  served=$(python3 "$(dirname "$0")/../browser/served_test.py" "$wine" "$windows" 2>&1) || status=$?
  if ((status == 77)); then
    skip "pages served to Chromium" "$served"
  elif ((status == 0)); then
    pass "pages served to Chromium with no charset read right ($(echo "$served" | tail -1))"
  else
    fail "pages served to Chromium" "$(echo "$served" | grep -v '^PASS')"
  fi
fi

# Best fit: code page 1252 turns "AL/B\u0101sic" into "AL/Basic" in argv. With
# both units in the catalogue, the one typed heads the page, as on Linux; the
# console, a pipe here, gets argv's bytes as before.
printf -v basic_macron 'B\xc4\x81sic'
printf 'h\n1,AL,Basic,1,k,en,,,,plain\n2,AL,%s,1,k,en,,,,macron\n' "$basic_macron" >"$work/best_fit.csv"
rm -rf "$work/linux" "$work/windows" && mkdir -p "$work/linux" "$work/windows"
cp "$work/best_fit.csv" "$work/linux/VorTem.csv" && cp "$work/best_fit.csv" "$work/windows/VorTem.csv"
run "$work/linux" "" "$linux" Curso "AL/$basic_macron"
LC_ALL=C.UTF-8 run "$work/windows" "" "$wine" "$windows" Curso "AL/$basic_macron"
said=$(tr -d '\r' <"$work/windows/stdout" | LC_ALL=C grep -ao 'Buscando.*' || true)
if [[ $(cat "$work/windows/status") != 0 ]]; then
  fail "best fit" "status $(cat "$work/windows/status")"
elif ! sed 's/$/\r/' "$work/linux/Vortem.htm" | cmp -s - "$work/windows/Vortem.htm"; then
  fail "best fit" "heading [$(LC_ALL=C grep -a '^<h2>' "$work/windows/Vortem.htm" | tr -d '\r')], not the linux page"
elif [[ $said != 'Buscando si existe el Tema "AL/Basic"' ]]; then
  fail "best fit" "console [$said]"
else
  pass "best fit: the unit typed heads the page, not the code page's plain letter"
fi

# A file held open by another program without sharing, as a spreadsheet
# holds it: a helper of this test's own holds it while the program runs.
hold_compiler=x86_64-w64-mingw32-g++
[[ $(pe_bits "$windows") == 64 ]] || hold_compiler=i686-w64-mingw32-g++
hold="$work/hold_file.exe"
if ! command -v "$hold_compiler" >/dev/null; then
  skip "a held catalogue and a held page" "$hold_compiler is not installed to build the holding program"
elif ! "$hold_compiler" -static -O2 -o "$hold" "$(dirname "$0")/hold_file.cc"; then
  fail "a held catalogue and a held page" "the holding program did not build"
else
  # held_case NAME FILE EXPECTED: runs the program while FILE is held and
  # checks all it says after its greeting, its status and the earlier page.
  held_case() {
    local name=$1 file=$2 expected=$3 dir=$work/held ctl holder said
    rm -rf "$dir" && mkdir -p "$dir" && cp "$sample" "$dir/VorTem.csv" && printf 'earlier page' >"$dir/Vortem.htm"
    mkfifo "$dir/hold.ctl"
    (cd "$dir" && exec "$wine" "$hold" "$file" <hold.ctl >hold.out 2>&1) &
    holder=$!
    exec {ctl}>"$dir/hold.ctl"
    for ((i = 0; i < 300; i++)); do
      grep -q held "$dir/hold.out" 2>/dev/null && break
      sleep 0.2
    done
    # Nothing else may keep the holder's input open, or it never lets go.
    run "$dir" "" "$wine" "$windows" Curso "AL/Basic Analysis" {ctl}>&-
    exec {ctl}>&-
    timeout 60 tail --pid="$holder" -f /dev/null || kill "$holder"
    wait "$holder" || true
    said=$(tr -d '\r' <"$dir/stdout")
    said=${said#*Pulse una tecla para empezar...}
    if ! grep -q held "$dir/hold.out"; then
      fail "$name" "the file was never held: $(cat "$dir/hold.out")"
    elif [[ $(cat "$dir/status") != 1 ]]; then
      fail "$name" "status $(cat "$dir/status"), not 1"
    elif [[ $said != "$expected" ]]; then
      fail "$name" "console [$said]"
    elif [[ $(cat "$dir/Vortem.htm") != "earlier page" ]]; then
      fail "$name" "the earlier page was replaced"
    else
      pass "$name (status 1)"
    fi
  }
  held_case "a catalogue held by another program says so" VorTem.csv "Error de lectura de archivo
Recuerda que el archivo debe nombrarse VorTem.csv
y debe estar en la misma carpeta que este archivo.
Otro programa tiene abierto el archivo VorTem.csv: ciErrelo y vuelva a intentarlo.

Presione una tecla para salir..."
  held_case "a page held by another program says so" Vortem.htm 'Buscando si existe el Tema "AL/Basic Analysis"
Encontrado: "AL/Basic Analysis"
Creando HTML...
Error de escritura de archivo
No se pudo guardar el archivo Vortem.htm
Otro programa tiene abierto el archivo Vortem.htm: ciErrelo y vuelva a intentarlo.

Presione una tecla para salir...'
fi

# Two runs writing into one page with a second name (hard link) at once: the
# first is held half way through its page by the tests' preloaded library
# while the second starts; the second must wait its turn, and
# the page must be one run's whole page, never one's head and the other's
# tail.
two_writers() {
  local name="two runs writing into a page with a second name take turns" dir=$work/writers shim=$work/hold.so i
  if ! g++ -shared -fPIC -O2 -o "$shim" "$(dirname "$0")/../injection_shim.cc" -ldl; then
    fail "$name" "the preloaded library did not build"
    return
  fi
  rm -rf "$dir" && mkdir -p "$dir/short" "$dir/long" "$dir/both"
  for i in short long both; do cp "$sample" "$dir/$i/VorTem.csv"; done
  local -a long_units=("AL/Basic Analysis" "AL/Algorithmic Strategies" "IM/Database Systems" "SE/Software Design")
  (cd "$dir/short" && "$wine" "$windows" Corto "AL/Basic Analysis" </dev/null >/dev/null 2>&1)
  (cd "$dir/long" && "$wine" "$windows" Largo "${long_units[@]}" </dev/null >/dev/null 2>&1)
  printf 'earlier page' >"$dir/both/Vortem.htm" && ln "$dir/both/Vortem.htm" "$dir/other.htm"
  (cd "$dir/both" && VORTEM_SHIM_HOLD_PAGE_WRITE=$dir/held LD_PRELOAD=$shim "$wine" "$windows" Corto \
    "AL/Basic Analysis" </dev/null >first.out 2>&1; echo $? >first.status) &
  local first=$!
  for ((i = 0; i < 600; i++)); do
    [[ -e $dir/held ]] && break
    sleep 0.1
  done
  (cd "$dir/both" && "$wine" "$windows" Largo "${long_units[@]}" </dev/null >second.out 2>&1
    echo $? >second.status) &
  local second=$!
  sleep 2 # the second run meets the first's page meanwhile
  rm -f "$dir/held"
  wait "$first" "$second" || true
  local why=""
  [[ $(cat "$dir/both/first.status") == 0 && $(cat "$dir/both/second.status") == 0 ]] ||
    why+=" status $(cat "$dir/both/first.status") and $(cat "$dir/both/second.status");"
  cmp -s "$dir/both/Vortem.htm" "$dir/short/Vortem.htm" || cmp -s "$dir/both/Vortem.htm" "$dir/long/Vortem.htm" ||
    why+=" the page is neither run's whole page ($(stat -c %s "$dir/both/Vortem.htm") bytes);"
  cmp -s "$dir/both/Vortem.htm" "$dir/other.htm" || why+=" the second name differs;"
  if [[ -z $why ]]; then pass "$name"; else fail "$name" "$why"; fi
}
if ! command -v g++ >/dev/null; then
  skip "two runs writing into a page with a second name" "g++ is not installed to build the preloaded library"
else
  two_writers
fi

# Started in another folder than the program's, beside which the catalogue
# lies (a shortcut, a double click elsewhere): one more line says where.
rm -rf "$work/beside" && mkdir -p "$work/beside/program" "$work/beside/here"
cp "$windows" "$work/beside/program/vortem.exe" && cp "$sample" "$work/beside/program/VorTem.csv"
run "$work/beside/here" "" "$wine" "$work/beside/program/vortem.exe" Curso "AL/Basic Analysis"
said=$(tr -d '\r' <"$work/beside/here/stdout" | grep -a '^Se buscO' || true)
expected="Se buscO en $("$wine" winepath -w "$work/beside/here" | tr -d '\r'), pero estA en $("$wine" winepath -w "$work/beside/program" | tr -d '\r'), junto a este programa."
if [[ $(cat "$work/beside/here/status") == 1 && $said == "$expected" ]]; then
  pass "a catalogue beside the program, started elsewhere: both folders named (status 1)"
else
  fail "a catalogue beside the program, started elsewhere" "status $(cat "$work/beside/here/status"), [$said], not [$expected]"
fi

# A full disk: a file system of its own, mounted in a private mount namespace
# (root only) and served by a Wine server of its own, which sees the mount.
if [[ $(id -u) != 0 ]] || ! unshare -m true 2>/dev/null; then
  skip "a full disk" "needs root and unshare -m for a small file system of its own"
else
  rm -rf "$work/full" "$work/full-prefix" && mkdir -p "$work/full" && cp -a "$WINEPREFIX" "$work/full-prefix"
  { echo h; printf '1,AL,U,1,k,en,,,,%s\n' "$(printf 'p%.0s' {1..20000})"; } >"$work/full.csv"
  full_units=()
  for ((i = 0; i < 50; i++)); do full_units+=("AL/U"); done
  status=0
  WINEPREFIX="$work/full-prefix" unshare -m /bin/bash -c '
    mount -t tmpfs -o size=128k vortem "$1" && cd "$1" && cp "$2" VorTem.csv && printf "earlier page" >Vortem.htm || exit 125
    server=${3%/*}/wineserver
    shift 2
    timeout 120 "$@" </dev/null >../full.out 2>/dev/null; status=$?
    cat Vortem.htm >../full.page; "$server" -k 2>/dev/null; exit $status' \
    sh "$work/full" "$work/full.csv" "$wine" "$windows" Curso "${full_units[@]}" || status=$?
  said=$(tr -d '\r' <"$work/full.out" | grep -a -A1 '^No se pudo guardar' | tail -1)
  if [[ $status == 125 ]]; then
    skip "a full disk" "no tmpfs could be mounted here"
  elif [[ $status == 1 && $said == "El disco estA lleno." && $(cat "$work/full.page") == "earlier page" ]]; then
    pass "a full disk says so, and keeps the earlier page (status 1)"
  else
    fail "a full disk" "status $status, [$said], page [$(head -c 40 "$work/full.page")]"
  fi
fi

# The console. Under Wine a console is had where standard output is a
# terminal: `script` gives the program one, and Wine's console shows on it,
# in UTF-8, what the program wrote, escape sequences around it.
shown() { LC_ALL=C sed -E 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b\][^\x07]*\x07//g' "$1" | tr -d '\r'; }
if ! script -qec true /dev/null >/dev/null 2>&1; then
  skip "the console" "script(1) gets no pseudo-terminal here"
else
  rm -rf "$work/console" && mkdir -p "$work/console" && cp "$work/utf8.csv" "$work/console/VorTem.csv"
  cp "$windows" "$work/console/vortem.exe"
  # A name the code page lacks, shown as typed: the console takes wide text.
  (cd "$work/console" && LC_ALL=C.UTF-8 timeout 120 script -qec "'$wine' vortem.exe Curso 'AL/$zhongwen' </dev/null" \
    /dev/null >pty.out 2>&1) || true
  if shown "$work/console/pty.out" | LC_ALL=C grep -aq "Encontrado:.*\"AL/$zhongwen\""; then
    pass "the console shows a name the code page lacks as typed"
  else
    fail "the console shows a name the code page lacks as typed" \
      "[$(shown "$work/console/pty.out" | LC_ALL=C grep -a -m1 'Encontrado')]"
  fi
  # A Spanish console, code page 850, and an argument in the code page: the
  # console shows the letter itself. (Wine's own run-time library converts
  # what a program writes to its console, as Windows' does not, so an older
  # build shows it right here too.)
  printf 'chcp 850 >NUL\r\nvortem.exe Curso "AL/Dise\xa4o" <NUL\r\n' >"$work/console/run850.bat"
  (cd "$work/console" && LC_ALL=C.UTF-8 timeout 120 script -qec "'$wine' cmd /c run850.bat" /dev/null \
    >pty850.out 2>&1) || true
  if shown "$work/console/pty850.out" | LC_ALL=C grep -aq "Encontrado:.*\"AL/$diseno_utf8\""; then
    pass "a console in code page 850 shows the accents"
  else
    fail "a console in code page 850 shows the accents" \
      "[$(shown "$work/console/pty850.out" | LC_ALL=C grep -a -m1 'Buscando')]"
  fi
fi

echo "$passes passed, $failures failed, $skips skipped"
((failures == 0))
