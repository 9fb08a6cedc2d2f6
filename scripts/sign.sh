#!/usr/bin/env bash
# Signs the Windows program or installer FILE in place (Authenticode, SHA-256) with the
# certificate in TARNVIK_SIGN_CERT (PEM, the signer's first, then its chain) and its private key
# in TARNVIK_SIGN_KEY; with neither set it does nothing. A certificate that is not valid now, or
# a key that is not its own, stops it with the tool's message, and FILE is left as it was.
# Usage: scripts/sign.sh FILE
set -euo pipefail
file=$1
cert=${TARNVIK_SIGN_CERT:-}
key=${TARNVIK_SIGN_KEY:-}
fail() { echo "sign: $*" >&2; exit 1; }
[ -z "$cert" ] && [ -z "$key" ] && exit 0
[ -n "$cert" ] && [ -n "$key" ] || fail "TARNVIK_SIGN_CERT and TARNVIK_SIGN_KEY are given together"

# osslsigncode signs with an expired certificate too, so its dates are checked first (the
# signer's alone: the chain need not reach a root that this machine trusts).
openssl verify -partial_chain -CAfile "$cert" "$cert" >&2 || fail "$cert is not valid now"
signed="$file.signed"
trap 'rm -f "$signed"' EXIT
# osslsigncode checks that the key is the certificate's. The signed bytes go into the file
# itself, which keeps its mode.
osslsigncode sign -certs "$cert" -key "$key" -h sha256 -n Tarnvik -i https://tarnvik.org \
    -in "$file" -out "$signed" >&2 || fail "signing $file failed"
cat "$signed" >"$file"
