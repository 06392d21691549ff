# What ./run, ./test and the CI script share. Source it from the project's root.

fail() {
    echo "$*" >&2
    exit 2
}

# How many compilers and tests run at once. `git config vexlin.jobs N` lowers it on a shared machine.
job_count() {
    git config vexlin.jobs 2>/dev/null || nproc
}

install_missing_packages() {
    command -v dpkg-query >/dev/null || fail "These scripts need Debian 12; tools/packages.txt lists what to install."
    local installed missing as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    missing=$(grep -vE '^(#|$)' tools/packages.txt | grep -vxFf <(echo "$installed") | xargs) || true
    [[ -n $missing ]] || return 0

    echo "Installing: $missing"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# configure PRESET: the first time, and again when the presets have changed since; otherwise the build notices
# changes itself. A build regenerates itself from the cache it has, which keeps the values of an earlier preset.
configure() {
    local applied=build/$1/presets-applied.json
    if [[ ! -f build/$1/build.ninja ]] || ! cmp -s CMakePresets.json "$applied"; then
        cmake --preset "$1" --log-level=WARNING >/dev/null
        cp CMakePresets.json "$applied"
    fi
}

# build PRESET [TARGET...]
build() {
    configure "$1"
    local command=(ninja -C "build/$1" -j "$(job_count)" -k 5 "${@:2}")
    if [[ -t 1 ]]; then
        "${command[@]}"
        return
    fi
    # In a log, every hundredth step is progress enough, and a failed step's command line only hides its error.
    "${command[@]}" 2>&1 | sed -uE '/^\[[0-9]*00\//b; /^(\[[0-9]+\/|env CCACHE|: && |-- )/d'
}

# Writes the memory that tests may take, in the quarters of a gigabyte that the tests' RESOURCE_GROUPS count, as
# a ctest resource file: what the machine has free now, less a reserve for the display, ctest and the rest, and
# never less than one journey needs.
write_memory_budget() {
    local free_kb slots
    free_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
    slots=$((free_kb / 262144 - 6))
    ((slots >= 8)) || slots=8
    printf '{"version": {"major": 1, "minor": 0}, "local": [{"memory": [{"id": "free", "slots": %d}]}]}\n' \
        "$slots" >"$1"
}

# Starts an X server of this script's own, with software OpenGL, and points DISPLAY at it.
start_virtual_display() {
    local number
    exec {display_pipe}< <(exec Xvfb -displayfd 1 -screen 0 1600x1400x24 -nolisten tcp -noreset 2>/dev/null)
    display_process=$!
    trap 'kill "$display_process" 2>/dev/null' EXIT
    read -r number <&"$display_pipe" || fail "Xvfb did not start."
    export DISPLAY=:$number QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
    unset WAYLAND_DISPLAY
}
