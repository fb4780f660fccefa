#!/usr/bin/env bash
# Runs the program at a real terminal (a tmux pane) and checks the key waits:
# each waits for one key, needs no Enter and does not echo it; the screen is
# cleared once, after the first key; the terminal's settings after the run
# equal those before it, also when Ctrl-Z stops the program at a key wait
# and fg resumes it (alone, or inside a subshell), and when Ctrl-C ends it
# there.
#
# usage: tmux_test.sh BINARY SAMPLE_CATALOGUE
set -euo pipefail
binary=$(realpath "$1")
sample=$(realpath "$2")
work=$(mktemp -d)
socket="vortem-test-$$"
t() { tmux -L "$socket" "$@"; }
trap 't kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$sample" "$work/VorTem.csv"
failures=0 passes=0

pass() { echo "PASS $1"; passes=$((passes + 1)); }
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
screen() { t capture-pane -p -t main; }
# wait_for TEXT: up to 10 s for TEXT to be on the screen.
wait_for() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "  timed out waiting for: $1"; screen | sed 's/^/  | /'
  return 1
}

t new-session -d -s main -x 120 -y 60 -c "$work" "env -i HOME=$HOME PATH=$PATH TERM=xterm bash --norc --noprofile"
t pipe-pane -o -t main "cat >> '$work/raw.log'"
sleep 0.5

# A whole run: two key presses, no Enter.
t send-keys -t main "stty -g > before; '$binary' Curso 'AL/Basic Analysis'; echo rc=\$?; stty -g > after" Enter
wait_for "Pulse una tecla para empezar..."
sleep 1
if screen | grep -qF "Buscando"; then fail "the first prompt waits for a key"; else pass "the first prompt waits for a key"; fi
t send-keys -t main x
wait_for "Presione una tecla para salir."
if screen | grep -qF "Pulse una tecla"; then fail "the screen is cleared after the first key"; else pass "the screen is cleared after the first key"; fi
sleep 1
if screen | grep -qF "rc="; then fail "the closing prompt waits for a key"; else pass "the closing prompt waits for a key"; fi
t send-keys -t main y
wait_for "rc=0"
# What the terminal showed between each prompt and what followed it: no echo.
if python3 - "$work/raw.log" <<'PY'
import sys
raw = open(sys.argv[1], "rb").read()
first = raw.split(b"para empezar...", 1)[1].split(b"\x1b[H", 1)[0]
closing = raw.split(b"para salir.", 1)[1].split(b"rc=0", 1)[0]
sys.exit(0 if b"x" not in first and b"y" not in closing else 1)
PY
then pass "keys are not echoed"; else fail "keys are not echoed"; fi
clears=$(grep -c $'\x1b\\[2J' "$work/raw.log" || true)
if [[ $clears == 1 ]]; then pass "the screen is cleared once"; else fail "the screen is cleared once (cleared $clears times)"; fi
if cmp -s "$work/before" "$work/after"; then pass "terminal settings restored"; else fail "terminal settings restored"; fi
if [[ -f $work/Vortem.htm ]]; then pass "the page is written"; else fail "the page is written"; fi

# Ctrl-Z at the first key wait stops the program with the terminal as it
# was; after fg the wait takes one key again, without Enter and without echo.
t send-keys -t main "clear; stty -g > before; '$binary' Curso 'AL/Basic Analysis'" Enter
wait_for "Pulse una tecla para empezar..."
sleep 0.5
t send-keys -t main C-z
wait_for "Stopped"
t send-keys -t main "stty -g > stopped; clear; fg" Enter
sleep 1
if cmp -s "$work/before" "$work/stopped"; then pass "Ctrl-Z stops the program with the terminal restored"; else fail "Ctrl-Z stops the program with the terminal restored"; fi
t send-keys -t main z
if wait_for "Presione una tecla para salir."; then pass "after fg one key without Enter answers the wait"; else fail "after fg one key without Enter answers the wait"; fi
if screen | grep -q "^z"; then fail "after fg the key is not echoed"; else pass "after fg the key is not echoed"; fi
t send-keys -t main w
sleep 0.5
# A stopped job drops the rest of its command line: ask for its status now.
t send-keys -t main "echo rc=\$?; stty -g > after" Enter
wait_for "rc=0"
if cmp -s "$work/before" "$work/after"; then pass "terminal settings restored after Ctrl-Z and fg"; else fail "terminal settings restored after Ctrl-Z and fg"; fi

# Ctrl-Z and fg on a job of two processes: the program inside a subshell.
# The shell takes the terminal back as soon as the subshell has stopped;
# the program must still stop once, and go on at one fg, twenty times over.
pane_tty=$(t display -p -t main '#{pane_tty}')
# wait_for_key_wait: up to 10 s for the program to take the terminal out of
# line mode (the shell is not reading meanwhile: the job is in front).
wait_for_key_wait() {
  for _ in $(seq 100); do
    stty -F "$pane_tty" -a | grep -qw -- -icanon && return 0
    sleep 0.1
  done
  echo "  timed out waiting for a key wait"
  return 1
}
answered=0
for round in $(seq 20); do
  rm -f "$work/rc.txt"
  t send-keys -t main "clear" Enter
  sleep 0.2
  t clear-history -t main
  t send-keys -t main "( '$binary' Curso 'AL/Basic Analysis'; echo rc=\$? > rc.txt )" Enter
  wait_for "Pulse una tecla para empezar..." && wait_for_key_wait || continue
  t send-keys -t main C-z
  wait_for "Stopped" || continue
  t send-keys -t main "fg" Enter
  sleep 0.5
  t send-keys -t main z
  if wait_for "Presione una tecla para salir." && wait_for_key_wait; then
    t send-keys -t main w
    for _ in $(seq 50); do [[ -s $work/rc.txt ]] && break; sleep 0.1; done
    [[ $(cat "$work/rc.txt" 2>/dev/null) == rc=0 ]] && answered=$((answered + 1))
  else
    echo "  round $round: no answer after fg"; t send-keys -t main C-c
  fi
done
if ((answered == 20)); then pass "Ctrl-Z and fg in a subshell, 20 runs, each answers one key after fg"
else fail "Ctrl-Z and fg in a subshell: $answered of 20 runs answered one key after fg"; fi

# Ctrl-C at the first key wait ends the program and restores the settings.
# An interactive shell puts the terminal back itself when a job dies of a
# signal, so the program runs under a plain parent that ignores Ctrl-C and
# leaves the terminal alone.
cat >"$work/parent.py" <<'PY'
import signal, subprocess, sys
signal.signal(signal.SIGINT, signal.SIG_IGN)
before = subprocess.run(["stty", "-g"], capture_output=True).stdout
code = subprocess.call(sys.argv[1:], restore_signals=True,
                       preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
after = subprocess.run(["stty", "-g"], capture_output=True).stdout
print("rc=%d settings %s" % (128 - code if code < 0 else code, "same" if before == after else "changed"))
PY
t send-keys -t main "clear; python3 parent.py '$binary' Curso" Enter
wait_for "Pulse una tecla para empezar..."
sleep 0.5
t send-keys -t main C-c
if wait_for "rc=130"; then pass "Ctrl-C at the key wait ends the program"; else fail "Ctrl-C at the key wait ends the program"; fi
if screen | grep -qF "rc=130 settings same"; then pass "terminal settings restored after Ctrl-C"; else fail "terminal settings restored after Ctrl-C"; fi

echo "$passes passed, $failures failed"
((failures == 0))
