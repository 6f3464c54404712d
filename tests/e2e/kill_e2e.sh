#!/usr/bin/env bash
# SIGKILL at random moments while a person paints walls: whatever RECOVER.MAP
# holds afterwards is a whole map, never a part of one. The temporary files
# of killed saves are removed by the next start once they are a minute old;
# a younger one may belong to a save still running and is kept.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"
runs=${E2E_KILL_RUNS:-10}
recover="$E2E_WORK/RECOVER.MAP"
whole=0
for ((run = 1; run <= runs; run++)); do
    rm -f "$E2E_WORK"/RECOVER*.MAP
    e2e_start_editor
    dismiss_title
    # Strokes with pauses, so that idle writes fall among them.
    (
        for ((stroke = 0; stroke < 6; stroke++)); do
            drag 3 $((20 + 30 * stroke)) 40 $((40 + 30 * stroke)) 180 6 10
            sleep 0.$((RANDOM % 9 + 1))
        done
    ) >/dev/null 2>&1 &
    painter=$!
    sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.2f", 0.8 + 3.5 * r / 32768 }')"
    kill -KILL "$E2E_PID"
    wait "$E2E_PID" 2>/dev/null || true
    E2E_PID=
    kill "$painter" 2>/dev/null || true
    wait "$painter" 2>/dev/null || true
    xdotool mouseup 3 2>/dev/null || true
    if [[ -e $recover ]]; then
        python3 "$E2E_TOOL" wholemap "$recover" || { cp "$recover" "$E2E_ART/partial-$run.map"; fail "run $run left a partial RECOVER.MAP"; }
        whole=$((whole + 1))
    fi
    log "run $run: $( [[ -e $recover ]] && echo "RECOVER.MAP whole" || echo "no RECOVER.MAP yet")"
done
((whole > 0)) || fail "no run got as far as writing RECOVER.MAP"
log "$whole of $runs kills left a whole RECOVER.MAP, none a partial one"

find "$E2E_WORK" -maxdepth 1 -name '.tessel-save-*' -delete
touch -d '2 minutes ago' "$E2E_WORK/.tessel-save-stale1"
touch "$E2E_WORK/.tessel-save-fresh1"
rm -f "$E2E_WORK"/RECOVER*.MAP
e2e_start_editor
dismiss_title
[[ ! -e $E2E_WORK/.tessel-save-stale1 ]] || fail "the stale temporary file was not removed at start"
[[ -e $E2E_WORK/.tessel-save-fresh1 ]] || fail "a fresh temporary file was removed"
log "the stale temporary file went at start, the fresh one stayed"
