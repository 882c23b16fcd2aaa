# For the scripts beside it: runs the script under Xvfb, in a scratch folder, with the desktop build as $game.
if [ -z "${ZOMILO_IN_XVFB:-}" ]; then
    ZOMILO_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi

game=$(realpath "$1")/zomilo-desktop
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "${0##*/}: $1" >&2
    cat log >&2
    exit 1
}

# Repeats a command until it holds, for a minute at most.
eventually() {
    for _ in $(seq 120); do
        "$@" && return
        sleep 0.5
    done
    return 1
}

# A process that has not ended: one that has, and has not been waited for, is still there.
running() {
    local state
    state=$(ps -o stat= -p "$1") || return
    [[ $state != Z* ]]
}

# The game has been heard.
sounds() { [ -s sound.raw ] && [ "$(tr -d '\0' <sound.raw | wc -c)" -gt 100000 ]; }
