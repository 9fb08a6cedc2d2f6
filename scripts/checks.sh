# Sourced by the scripts that count their checks. count_checks NAME starts the count, whose lines
# begin with NAME; pass counts a check that passed; fail MESSAGE prints the message and the count
# with one failure, and exits 1; all_passed prints the count of a run in which none failed.
count_checks() {
    CHECKS_NAME=$1
    CHECKS_PASSED=0
}
pass() { CHECKS_PASSED=$((CHECKS_PASSED + 1)); }
fail() {
    echo "$CHECKS_NAME: $*"
    echo "$CHECKS_NAME: $CHECKS_PASSED passed, 1 failed"
    exit 1
}
all_passed() { echo "$CHECKS_NAME: $CHECKS_PASSED passed, 0 failed"; }
