# Sourced. make_scratch: a new scratch folder in SCRATCH, and on exit the programs whose ids the
# caller adds to END_ON_EXIT are ended, the last started first, the command in CLEAN_ON_EXIT
# runs, and the folder goes.
make_scratch() {
    SCRATCH=$(mktemp -d)
    END_ON_EXIT=""
    CLEAN_ON_EXIT=":"
    trap end_scratch EXIT
}
end_scratch() {
    local pids i
    read -r -a pids <<<"$END_ON_EXIT"
    # A virtual display, started before the programs on it, is ended after them.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    eval "$CLEAN_ON_EXIT"
    rm -rf "$SCRATCH"
}
