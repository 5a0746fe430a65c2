#!/usr/bin/env bash
# Runs one test of the sanitizer build: ./leak_checker_retry.sh TEST_BINARY [ARGS...]
# The leak checker looks for leaks as the process exits, from a thread of its own that stops the others. Now and then
# that thread crashes while it scans memory ("Tracer caught signal"), after the test has passed and before any leak is
# reported: most often when threads of the software renderer are still ending on a busy machine, which is why the
# sanitizer's test preset runs that renderer without threads of its own. Such a run says nothing of the test, so it is
# run again after a pause; if the checker crashes once more, the last run goes without the leak check, and says so,
# with the address and undefined-behaviour checks still on. Every other failure stands as it is, a leak or a memory
# fault included.
set -uo pipefail

out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
for attempt in 1 2 3; do
    if [ "$attempt" -eq 3 ]; then
        echo "The leak checker crashed twice as the test exited; this last run has no leak check."
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@" >"$out" 2>&1
    else
        "$@" >"$out" 2>&1
    fi
    status=$?
    cat "$out"
    [ "$status" -ne 0 ] || exit 0
    grep -q '^Tracer caught signal' "$out" &&
        ! grep -q '^\[  FAILED  \]\|ERROR: \(Address\|Leak\)Sanitizer\|runtime error' "$out" || exit "$status"
    [ "$attempt" -eq 3 ] || { echo "The leak checker crashed as the test exited; running it again."; sleep 2; }
done
exit "$status"
