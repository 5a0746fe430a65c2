#!/usr/bin/env bash
# Drives the real program: bad starts give one clear line, and a real window takes real clicks and quits cleanly.
set -uo pipefail
game=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $1"
    [ -s "$folder/log" ] && sed 's/^/    /' "$folder/log"
    exit 1
}

# refuses WORDS COMMAND...: the command fails with one line that holds the words.
refuses() {
    local words=$1 output
    shift
    output=$(timeout 30 "$@" 2>&1) && fail "$* succeeded"
    [[ $output == *"$words"* && $output != *$'\n'* ]] || fail "$* said: $output"
}

# eventually COMMAND...: repeats it until it succeeds.
eventually() {
    local end=$((SECONDS + 120))
    until "$@"; do
        ((SECONDS < end)) || fail "waited in vain for $*"
        sleep 0.3
    done
}

echo '{"colour": "red"}' >"$folder/settings.json"
mkdir "$folder/bare" && cp "$game" "$folder/bare/"
refuses --nonsense "$game" --nonsense
refuses --size "$game" --size huge
refuses colour "$game" --data-dir "$folder/data" --settings "$folder/settings.json"
refuses display "$game" --data-dir "$folder/data"

Xvfb -displayfd 3 -screen 0 800x1200x24 3>"$folder/display" 2>/dev/null &
eventually test -s "$folder/display"
export DISPLAY=:$(cat "$folder/display")
refuses content "$folder/bare/wildtrail" --data-dir "$folder/data"
cp -r "$(dirname "$game")/content" "$folder/bare/"
sed -i '1s/^./?/' "$folder/bare/content/tables/monsters.json"
refuses monsters "$folder/bare/wildtrail" --data-dir "$folder/data"
truncate -s 100 "$folder/bare/content/maps/room_3.zpl"
refuses room_3 "$folder/bare/wildtrail" --data-dir "$folder/data"

SDL_AUDIODRIVER=none "$game" --data-dir "$folder/data" 2>"$folder/log" &
pid=$!
eventually xdotool search --name Wildtrail >/dev/null
refuses "another game" "$game" --data-dir "$folder/data"

# The button at the bottom leads through character creation, which reports its steps.
click_next() {
    xdotool mousemove --window "$(xdotool search --name Wildtrail | head -n 1)" 270 900 click 1
    grep -q QRV_CP02 "$folder/data/services.jsonl"
}
eventually click_next

kill -TERM $pid
wait $pid || fail "it ended with $? on SIGTERM"
grep error "$folder/log" && fail "it logged an error"
[ -s "$folder/data/DT/USR_DT.zpl" ] || fail "it did not save when it quit"
echo "The window works."
