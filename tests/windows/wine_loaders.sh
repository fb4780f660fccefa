# Sourced by the scripts that run the Windows builds under Wine: which Wine
# loader runs a program, and whether this machine can run 32-bit ones.
#
# The `wine` wrapper starts Wine's 32-bit loader even for a 64-bit program,
# and some kernels refuse to execute 32-bit code at all. So a 64-bit program
# always gets the 64-bit loader, and the 32-bit one runs only where the
# machine was seen to execute the 32-bit loader.

wine32_loader=/usr/lib/wine/wine

# wine64_loader: prints the path of Wine's 64-bit loader, or fails.
wine64_loader() {
  command -v wine64 2>/dev/null && return 0
  [[ -x /usr/lib/wine/wine64 ]] && echo /usr/lib/wine/wine64
}

# pe_bits EXE: prints 64 or 32 from the machine field of EXE's PE header.
pe_bits() {
  local pe machine
  pe=$(od -An -t u4 -j 60 -N 4 "$1" | tr -d ' ')
  machine=$(od -An -t x2 -j $((pe + 4)) -N 2 "$1" | tr -d ' ')
  case $machine in
    8664) echo 64 ;;
    014c) echo 32 ;;
    *) echo "unknown PE machine $machine in $1" >&2; return 1 ;;
  esac
}

# probe_32bit: decides once, for this script and those it starts, whether
# 32-bit Windows programs can run here. Sets and exports VORTEM_32BIT (yes or
# no) and, when no, VORTEM_32BIT_WHY. VORTEM_32BIT=no in the environment
# forces the "cannot" answer, so that the skip path can be tested anywhere;
# VORTEM_32BIT=yes forces the runs (they fail where the machine cannot).
probe_32bit() {
  case ${VORTEM_32BIT:-} in
    no)
      export VORTEM_32BIT_WHY=${VORTEM_32BIT_WHY:-"VORTEM_32BIT=no says so"}
      return ;;
    yes) return ;;
    "") ;;
    *) echo "VORTEM_32BIT is yes, no or unset, not '$VORTEM_32BIT'" >&2; exit 2 ;;
  esac
  export VORTEM_32BIT VORTEM_32BIT_WHY
  if [[ ! -e $wine32_loader ]]; then
    VORTEM_32BIT=no VORTEM_32BIT_WHY="Wine's 32-bit loader $wine32_loader is not installed"
    return
  fi
  # Only an exec refused as ENOEXEC ("Exec format error") means the kernel
  # cannot run 32-bit code; any other failure is a broken install, left for
  # the runs to report. bash's own exec, since execvp would hand a refused
  # binary to /bin/sh as a script.
  local said status=0
  said=$(timeout -k 5 60 bash -c 'exec "$0" --version' "$wine32_loader" 2>&1 </dev/null) || status=$?
  if [[ $status == 126 && $said == *"Exec format error"* ]]; then
    VORTEM_32BIT=no
    VORTEM_32BIT_WHY="this machine's kernel does not execute 32-bit programs ($wine32_loader: Exec format error)"
  else
    VORTEM_32BIT=yes
  fi
}

# wine_for EXE: prints the loader that runs EXE here; fails, with the reason
# in VORTEM_32BIT_WHY, where EXE is 32-bit and the machine cannot run it.
wine_for() {
  local bits
  bits=$(pe_bits "$1") || return 1
  if [[ $bits == 64 ]]; then
    wine64_loader || { echo "Wine's 64-bit loader is not installed" >&2; return 1; }
    return 0
  fi
  probe_32bit
  [[ $VORTEM_32BIT == yes ]] || return 1
  command -v wine 2>/dev/null || echo "$wine32_loader"
}
