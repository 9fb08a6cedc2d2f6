#!/usr/bin/env bash
# Signing, with a throwaway self-signed certificate: the zip packed and the installer built again
# with TARNVIK_SIGN_CERT and TARNVIK_SIGN_KEY, and every signature verified by osslsigncode (the
# zip's tarnvik.exe, the installer, and the uninstaller that it installs in a fresh wine
# prefix); the signed program, its signature removed, is the unsigned one but for the PE
# checksum; without a certificate the zip is the one packed with no signing step at all; and a
# wrong key or an expired certificate stops the zip and the installer with the tool's message
# and leaves neither behind.
# Usage: tests/windows/signing_test.sh ZIP (from the top of the tree)
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
enter_tree
source scripts/debian13.sh
zip=$(realpath "$1")
build=$(dirname "$zip")
make_scratch
work=$SCRATCH
count_checks signing

cd "$work"
new_key() { openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$1" 2>/dev/null; }
new_key key.pem
new_key other-key.pem
openssl req -x509 -key key.pem -days 2 -subj "/CN=Tarnvik test signer" -out cert.pem
openssl req -new -key key.pem -subj "/CN=Tarnvik expired signer" -out expired.csr
openssl x509 -req -in expired.csr -key key.pem -days -1 -out expired.pem 2>/dev/null
cd - >/dev/null

# sign_and_pack OUT CERT KEY [ZIP]: the zip packed into OUT and the installer built from it (from ZIP,
# if given, without packing), signed with CERT and KEY; their output goes to OUT/log.
sign_and_pack() {
    local out=$work/$1
    mkdir -p "$out"
    export TARNVIK_SIGN_CERT=$work/$2 TARNVIK_SIGN_KEY=$work/$3
    {
        if [ -n "${4:-}" ]; then
            bash scripts/installer.sh "$4" "$out/setup.exe"
        else
            windows_cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$out" &&
                bash scripts/installer.sh "$(windows_zip "$out")" "$out/setup.exe"
        fi
    } >"$out/log" 2>&1
    local status=$?
    unset TARNVIK_SIGN_CERT TARNVIK_SIGN_KEY
    return $status
}
verify() {
    osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >"$work/verify.log" 2>&1 ||
        fail "$2 carries no valid signature: $(tail -n 5 "$work/verify.log")"
}

sign_and_pack signed cert.pem key.pem || fail "signing failed: $(tail -n 20 "$work/signed/log")"
mkdir "$work/unzipped" "$work/unzipped-unsigned"
(cd "$work/unzipped" && unzip -q "$(windows_zip "$work/signed")")
(cd "$work/unzipped-unsigned" && unzip -q "$zip")
signed=$(ls "$work"/unzipped/*/tarnvik.exe)
unsigned=$(ls "$work"/unzipped-unsigned/*/tarnvik.exe)
verify "$signed" "the zip's tarnvik.exe"
verify "$work/signed/setup.exe" "the installer"
pass

# The signature removed, only the four bytes of the PE checksum (in the optional header, 64
# bytes after its start, which is 24 bytes after the PE signature) may differ, and the zero
# bytes that signing added to align the signature to 8 bytes remain.
osslsigncode remove-signature -in "$signed" -out "$work/removed.exe" >/dev/null
pe=$(od -A n -t u4 -j 60 -N 4 "$unsigned" | tr -d ' ')
checksum=$((pe + 24 + 64))
size=$(stat -c %s "$unsigned")
padded=$(((size + 7) / 8 * 8))
[ "$(stat -c %s "$work/removed.exe")" = $padded ] ||
    fail "the program without its signature is $(stat -c %s "$work/removed.exe") bytes, not $padded"
[ "$(tail -c +$((size + 1)) "$work/removed.exe" | tr -d '\0' | wc -c)" = 0 ] ||
    fail "the program without its signature has more than padding after the unsigned one's end"
differing=$(cmp -l -n "$size" "$work/removed.exe" "$unsigned" | awk -v from=$checksum \
    '$1 <= from || $1 > from + 4 { print $1 }' || true)
[ -z "$differing" ] || fail "the program without its signature differs at bytes $(head -n 5 <<<"$differing")"
pass

# Without a certificate the zip is the one packed with no signing step.
windows_cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/never" -D CPACK_PRE_BUILD_SCRIPTS= \
    >/dev/null
cmp -s "$zip" "$(windows_zip "$work/never")" ||
    fail "the unsigned zip differs from one packed without the signing step"
pass

# The uninstaller, as the signed installer installs it.
export WINEPREFIX="$work/wine" WINEDEBUG=-all HOME="$work/home"
mkdir "$HOME"
start_virtual_display "$work"
timeout 300 "$wine" wineboot -i >/dev/null 2>&1 || fail "wineboot"
timeout 120 "$wine" "$work/signed/setup.exe" /S '/D=C:\Signed' >/dev/null 2>&1 ||
    fail "the signed installer did not install"
timeout 120 "$wine_server" -w || fail "wine did not settle"
verify "$WINEPREFIX/drive_c/Signed/Uninstall.exe" "the installed uninstaller"
pass

# A failed signing stops the zip, and the installer of a signed zip, with the tool's message.
signed_zip=$(windows_zip "$work/signed")
while IFS='|' read -r case cert key message; do
    for from in "" "$signed_zip"; do
        out="$case${from:+-installer}"
        if sign_and_pack "$out" "$cert" "$key" "$from"; then
            fail "$out: signing with $cert and $key went through"
        fi
        grep -q "$message" "$work/$out/log" || fail "$out: no '$message' in: $(tail -n 8 "$work/$out/log")"
        leftovers=$(cd "$work/$out" && ls setup.exe tarnvik-*.zip 2>/dev/null || true)
        [ -z "$leftovers" ] || fail "$out: $leftovers left behind"
    done
    pass
done <<CASES
wrong-key|cert.pem|other-key.pem|consistency of a private key
expired|expired.pem|key.pem|certificate has expired
CASES
all_passed
