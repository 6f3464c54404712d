#!/usr/bin/env bash
# Clicks made while the editor is slow to look are all taken, in order: with
# every wait for input held 0.15 s longer (strace delays each poll's return),
# three clicks a few milliseconds apart all come between two looks. Each of
# the three cells gets the piece, and the saved file shows all three.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
command -v strace >/dev/null || { echo "strace is missing (apt-get install strace)" >&2; exit 2; }
e2e_begin "$@"

park
sleep_ms 200
strace -qq -f -p "$E2E_PID" -o /dev/null -e trace=poll -e inject=poll:delay_exit=150000 2>"$E2E_WORK/strace.err" &
STRACE_PID=$!
sleep 1
if ! kill -0 "$STRACE_PID" 2>/dev/null; then
    # Without the right to trace another process (kernel.yama.ptrace_scope)
    # there is no stall to click into.
    log "SKIPPED: strace could not attach to the editor: $(cat "$E2E_WORK/strace.err")"
    exit 77
fi
cells=("2 5" "9 6" "15 8")
chain=()
for cell in "${cells[@]}"; do
    read -r vc vr <<<"$cell"
    chain+=(mousemove "$(screen_x "$(cell_x "$vc")")" "$(screen_y "$(cell_y "$vr")")" click 1 sleep 0.01)
done
xdotool "${chain[@]}"
sleep 1
kill "$STRACE_PID"
wait "$STRACE_PID" 2>/dev/null || true
park
e2e_shot "three-clicks"
for cell in "${cells[@]}"; do
    # shellcheck disable=SC2086
    python3 "$E2E_TOOL" cellfilled "$SHOT" $cell >/dev/null || fail "the click on view cell ($cell) was lost"
done

save_map "quick.map"
expected_map "$E2E_WORK/expected.map" --cell 3,5,3 --cell 10,6,3 --cell 16,8,3
expect_map_file "quick.map" "$E2E_WORK/expected.map"
request_close
wait_for_exit 5
((EXIT_STATUS == 0)) || fail "the editor ended with status $EXIT_STATUS"
log "three clicks between two looks: all three cells placed"
