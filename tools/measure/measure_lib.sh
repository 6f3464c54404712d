#!/usr/bin/env bash
# Figures the measuring scripts share: CPU, context switches, the editor's
# wake-up count, medians and ranges, the time to a first picture. Sourced,
# after tests/e2e/lib.sh.

clock_ticks=$(getconf CLK_TCK)

cpu_ticks() {  # utime + stime of a process (all its threads), in clock ticks
    local stat
    stat=$(cat "/proc/$1/stat")
    stat=${stat##*) }
    # shellcheck disable=SC2086
    set -- $stat
    echo $((${12} + ${13}))
}

context_switches() {  # voluntary + forced context switches of all threads of a process
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

wake_count() { tr -dc '0-9' <"$1"; }  # the editor's counter file (TESSEL_WAKE_COUNTER)

per_second() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.1f", n / s }'; }
cpu_percent() { awk -v d="$1" -v hz="$clock_ticks" -v s="$2" 'BEGIN { printf "%.2f", 100 * d / hz / s }'; }
peak_mb_of() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'; }
# "median (min-max)" of the numbers on standard input
median_range() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR) printf "%s (%s-%s)", v[int((NR + 1) / 2)], v[1], v[NR]; else print "-" }'
}

# first_picture COMMAND...: ms from starting COMMAND in $run_dir to its first
# non-black picture, as the X probe ($probe) sees it.
first_picture() {
    local out i
    for ((i = 0; i < 20; i++)); do  # until the previous window is gone
        if out=$(cd "$run_dir" && "$probe" first-frame "$@" 2>"$E2E_WORK/probe.err"); then
            sed -n 's/^first_picture_ms //p' <<<"$out"
            return 0
        fi
        grep -q "not black" "$E2E_WORK/probe.err" || { cat "$E2E_WORK/probe.err" >&2; return 1; }
        sleep 0.2
    done
    return 1
}
