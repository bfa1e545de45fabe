#!/usr/bin/env bash
# check --keyring and --minisign-key: signed lists made here with a throw-away
# GnuPG home (gpg --quick-gen-key, no passphrase) and with minisign: clear-
# signed and detached (.asc, .sig, .gpg) lists against armored, binary and
# keybox keyrings; good, changed, wrong key, missing, expired and revoked
# keys, lines around a clear-signed text, another file's signature; minisign
# legacy and prehashed, a changed trusted comment, hostile key and signature
# files. A failed signature prints no OK line; GnuPG's own home goes away and
# the user's is never made or touched.
# Usage: cli_signed_test.sh PATH-TO-halvane-cli
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
enter_work halvane-cli-signed
for tool in gpg gpgconf minisign; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
# The program runs with a home and a temporary folder of its own, to see what it leaves there.
mkdir -m 700 home tmp
run_checked() { HOME=$work/home TMPDIR=$work/tmp run "$@"; }

# --- Keys and lists -------------------------------------------------------------------
homes=()
cleanup() {
  local h
  for h in "${homes[@]}"; do GNUPGHOME=$h gpgconf --kill all 2>/dev/null; done
  remove_work
}
trap cleanup EXIT
# new_key HOME USER-ID [GPG-OPTION...]: a signing key without a passphrase in a new GnuPG home.
new_key() {
  mkdir -m 700 "$1"
  homes+=("$work/$1")
  GNUPGHOME=$work/$1 gpg --batch --quiet "${@:3}" --passphrase '' --quick-gen-key "$2" ed25519 sign 1y 2>/dev/null ||
    fail "gpg cannot make a key for $2"
}
g() { GNUPGHOME=$work/$1 gpg --batch --quiet --yes "${@:2}" 2>/dev/null; }
new_key alice 'Alice <alice@example.org>'
new_key mallory 'Mallory <mallory@example.org>'
new_key old 'Old <old@example.org>' --faked-system-time 20200101T000000
new_key gone 'Gone <gone@example.org>'
alice_fpr=$(GNUPGHOME=$work/alice gpg --with-colons --list-keys 2>/dev/null | awk -F: '$1 == "fpr" {print $10; exit}')
g alice --armor --export -o alice.asc
g alice --export -o alice.gpg
cp alice/pubring.kbx alice.kbx
g mallory --export -o mallory.gpg
g old --export -o old.gpg
g gone --export -o gone-valid.gpg

echo first >a.txt
echo second >b.txt
sha256sum a.txt b.txt >SUMS
sum_b=$(sha256sum b.txt | cut -d' ' -f1)
zero=$(printf '0%.0s' $(seq 64))
signed() { cp SUMS "$1"; }

g alice --clearsign -o CLEAR SUMS
# Lines around the signed text: none of them counts.
{ echo "$zero  a.txt"; echo "$sum_b  c.txt"; cat CLEAR; echo "$zero  b.txt"; echo "$sum_b  d.txt"; } >AROUND
sed "s/  b.txt/  c.txt/" CLEAR >CLEAR_CHANGED
cat CLEAR CLEAR >TWICE
signed ASC && g alice --armor --detach-sign -o ASC.asc ASC
signed SIG && g alice --detach-sign -o SIG.sig SIG
signed GPG && g alice --detach-sign -o GPG.gpg GPG
signed CHANGED && g alice --detach-sign -o CHANGED.sig CHANGED && sed -i "s/  b.txt/  c.txt/" CHANGED
signed UNSIGNED
signed OTHER && echo "something else" >other && g alice --detach-sign -o OTHER.sig other
signed MALLORY && g mallory --detach-sign -o MALLORY.sig MALLORY
signed EXPIRED && g old --faked-system-time 20200101T010000 --detach-sign -o EXPIRED.sig EXPIRED
signed REVOKED && g gone --detach-sign -o REVOKED.sig REVOKED
# The revocation certificate gpg made with the key, without the colon that guards it.
sed 's/^:-----/-----/' gone/openpgp-revocs.d/*.rev >gone.rev
g gone --import gone.rev
g gone --export -o gone.gpg
signed JUNK && echo "not a signature" >JUNK.asc
signed TWO && g alice --detach-sign -o TWO.sig TWO && g mallory --detach-sign -o TWO.mallory TWO &&
  cat TWO.sig TWO.mallory >TWO.both && mv TWO.both TWO.sig

# --- OpenPGP ------------------------------------------------------------------------------
good="signature: good (Alice <alice@example.org> $alice_fpr)"
# LIST KEYRING STATUS WHAT-STDOUT-OR-STDERR-HOLDS
openpgp_cases=(
  "CLEAR alice.asc 0 CLEAR: $good"
  "ASC alice.gpg 0 ASC: $good"
  "SIG alice.kbx 0 SIG: $good"
  "GPG alice.asc 0 GPG: $good"
  "TWO alice.asc 0 TWO: $good"
  "AROUND alice.asc 0 AROUND: $good"
  "CLEAR_CHANGED alice.asc 1 CLEAR_CHANGED: signature: bad (the list is not the text that was signed"
  "CHANGED alice.asc 1 CHANGED: signature: bad ("
  "OTHER alice.asc 1 OTHER: signature: bad ("
  "CLEAR mallory.gpg 1 CLEAR: signature: unknown key ($alice_fpr is not in the keyring)"
  "MALLORY alice.asc 1 MALLORY: signature: unknown key ("
  "UNSIGNED alice.asc 1 UNSIGNED: signature: missing (the list is not clear-signed, and no UNSIGNED.asc, .sig or .gpg"
  "JUNK alice.asc 1 JUNK: signature: missing (JUNK.asc holds no OpenPGP signature)"
  "EXPIRED old.gpg 1 EXPIRED: signature: expired key (Old <old@example.org>"
  "REVOKED gone-valid.gpg 0 REVOKED: signature: good (Gone"
  "REVOKED gone.gpg 1 REVOKED: signature: revoked key (Gone <gone@example.org>"
  "TWICE alice.asc 1 TWICE: signature: cannot be checked (the list holds more than one signed text)"
)
sha256sum alice.kbx >kbx.sum
for row in "${openpgp_cases[@]}"; do
  read -r list keyring status words <<<"$row"
  run_checked "$status" check --keyring "$keyring" "$list"
  if [ "$status" -eq 0 ]; then
    grep -qF -- "$words" out || fail "$list with $keyring: no '$words' in: $(cat out err)"
    [ "$(grep -c ': OK$' out)" -eq 2 ] || fail "$list with $keyring: not the two signed files OK: $(cat out)"
  else
    grep -qF -- "halvane-cli: $words" err || fail "$list with $keyring: no '$words' in: $(cat err)"
    [ ! -s out ] || fail "$list with $keyring: a failed signature printed lines: $(cat out)"
  fi
  tally
done
# Only the signed lines were read: the lines around the armor name c.txt and d.txt.
run_checked 0 check --keyring alice.asc AROUND
grep -q 'c.txt\|d.txt' out err && fail "lines outside the signed text were read: $(cat out err)"
tally
# The keyring the user names is only read, and GnuPG's folder goes away.
sha256sum -c --quiet kbx.sum || fail "the keybox was changed"
[ -z "$(ls -A tmp)" ] || fail "the temporary folder keeps: $(ls -A tmp)"
[ -z "$(ls -A home)" ] || fail "the home folder got: $(ls -A home)"
tally

# Standard input: clear-signed, or refused; --quiet and --status.
HOME=$work/home TMPDIR=$work/tmp expect_status 0 "$cli" check --keyring alice.asc - <CLEAR
grep -qF "standard input: $good" out || fail "a clear-signed standard input: $(cat out err)"
HOME=$work/home TMPDIR=$work/tmp expect_status 1 "$cli" check --keyring alice.asc - <SUMS
grep -qF "standard input: signature: missing (standard input is not clear-signed)" err || fail "stdin: $(cat err)"
run_checked 0 check --quiet --keyring alice.asc CLEAR
[ ! -s out ] || fail "--quiet wrote: $(cat out)"
run_checked 0 check --status --keyring alice.asc CLEAR
[ ! -s out ] && [ ! -s err ] || fail "--status wrote: $(cat out err)"
run_checked 1 check --status --keyring alice.asc UNSIGNED
grep -qF "UNSIGNED: signature: missing" err || fail "--status hid the missing signature: $(cat err)"
tally

# Keys that cannot be used are a usage error, before any list.
: >empty.asc
keyring_cases=("nowhere.asc|nowhere.asc: cannot be read" "a.txt|a.txt: holds no OpenPGP key"
  "empty.asc|empty.asc: holds no OpenPGP key" ".|.: not a regular file")
for row in "${keyring_cases[@]}"; do
  run_checked 2 check --keyring "${row%%|*}" CLEAR
  grep -qF -- "${row#*|}" err || fail "keyring ${row%%|*}: $(cat err)"
  [ ! -s out ] || fail "keyring ${row%%|*}: lines were printed: $(cat out)"
done
run_checked 2 check --find --keyring alice.asc a.txt
tally

# --- minisign -------------------------------------------------------------------------------
minisign -G -W -p m.pub -s m.key >/dev/null && minisign -G -W -p o.pub -s o.key >/dev/null ||
  fail "minisign cannot make keys"
key_id=$(head -1 m.pub | sed 's/.* //')
signed PREHASHED && minisign -S -s m.key -m PREHASHED >/dev/null
signed LEGACY && minisign -S -l -s m.key -m LEGACY >/dev/null
signed MCHANGED && minisign -S -s m.key -m MCHANGED >/dev/null && sed -i "s/  b.txt/  c.txt/" MCHANGED
signed LCHANGED && minisign -S -l -s m.key -m LCHANGED >/dev/null && echo "# more" >>LCHANGED
signed COMMENT && minisign -S -s m.key -t "release 1" -m COMMENT >/dev/null &&
  sed -i 's/^trusted comment: release 1$/trusted comment: release 2/' COMMENT.minisig
signed OTHERKEY && minisign -S -s o.key -m OTHERKEY >/dev/null
signed NOMINISIG
signed BROKEN && minisign -S -s m.key -m BROKEN >/dev/null && sed -i '2s/^./#/' BROKEN.minisig
[ "$(sed -n 2p PREHASHED.minisig | base64 -d | head -c 2)" = ED ] || fail "minisign made no prehashed signature"
[ "$(sed -n 2p LEGACY.minisig | base64 -d | head -c 2)" = Ed ] || fail "minisign -l made no legacy signature"
minisign_cases=(
  "PREHASHED 0 PREHASHED: signature: good (minisign key $key_id)"
  "LEGACY 0 LEGACY: signature: good (minisign key $key_id)"
  "MCHANGED 1 MCHANGED: signature: bad (the list is not the text that was signed"
  "LCHANGED 1 LCHANGED: signature: bad (the list is not the text that was signed"
  "COMMENT 1 COMMENT: signature: bad (the trusted comment was changed)"
  "OTHERKEY 1 OTHERKEY: signature: unknown key (signed by key ID"
  "NOMINISIG 1 NOMINISIG: signature: missing (no NOMINISIG.minisig beside the list)"
  "BROKEN 1 BROKEN: signature: cannot be checked (BROKEN.minisig: the signature is not 74 bytes of base64)"
)
for row in "${minisign_cases[@]}"; do
  read -r list status words <<<"$row"
  run_checked "$status" check --minisign-key m.pub "$list"
  if [ "$status" -eq 0 ]; then
    grep -qF -- "$words" out || fail "$list: no '$words' in: $(cat out err)"
    [ "$(grep -c ': OK$' out)" -eq 2 ] || fail "$list: not the two signed files OK: $(cat out)"
  else
    grep -qF -- "halvane-cli: $words" err || fail "$list: no '$words' in: $(cat err)"
    [ ! -s out ] || fail "$list: a failed signature printed lines: $(cat out)"
  fi
  tally
done
# Hostile public key files: refused with their cause, as a usage error.
printf 'untrusted comment: x\n' >k_short
printf 'comment: x\n%s\n' "$(sed -n 2p m.pub)" >k_label
printf 'untrusted comment: x\n%s\n\n' "$(sed -n 2p m.pub)" >k_trailing
printf 'untrusted comment: x\n%s\n' "$(sed -n 2p m.pub | cut -c 1-40)" >k_cut
printf 'untrusted comment: x\n%s \n' "$(sed -n 2p m.pub)" >k_blank
for key in k_short k_label k_trailing k_cut k_blank m.key; do
  run_checked 2 check --minisign-key "$key" PREHASHED
  grep -qF "$key: " err || fail "key $key was not refused: $(cat out err)"
done
printf 'untrusted comment: x\r\n%s\r\n' "$(sed -n 2p m.pub)" >k_crlf
run_checked 0 check --minisign-key k_crlf PREHASHED
tally
# Hostile signature files beside a good list: each refused with its cause, no file checked.
sig_line=$(sed -n 2p PREHASHED.minisig)
# The signature with its algorithm bytes made "Ex": the same key ID and signature after them.
ex_line=$(sed -n 2p PREHASHED.minisig | base64 -d | { printf 'Ex'; tail -c +3; } | base64 -w0)
hostile_sigs=(
  "three lines|$(sed -n 1,3p PREHASHED.minisig)"
  "a fifth line|$(cat PREHASHED.minisig; echo extra)"
  "no untrusted comment|$(sed 1s/^untrusted/distrusted/ PREHASHED.minisig)"
  "no trusted comment|$(sed 3s/^trusted/Trusted/ PREHASHED.minisig)"
  "algorithm Ex|$(sed "2s|.*|$ex_line|" PREHASHED.minisig)"
  "signature cut|$(sed "2s|.*|${sig_line:0:60}|" PREHASHED.minisig)"
  "global signature cut|$(sed '4s/.\{8\}$//' PREHASHED.minisig)"
)
for row in "${hostile_sigs[@]}"; do
  signed HOSTILE
  printf '%s\n' "${row#*|}" >HOSTILE.minisig
  run_checked 1 check --minisign-key m.pub HOSTILE
  grep -qF "HOSTILE: signature: cannot be checked (HOSTILE.minisig: " err || fail "${row%%|*}: $(cat out err)"
  [ ! -s out ] || fail "${row%%|*}: lines were printed: $(cat out)"
done
# CR LF line ends are read as LF.
signed CRLF && cp PREHASHED.minisig CRLF.minisig && sed -i 's/$/\r/' CRLF.minisig
run_checked 0 check --minisign-key m.pub CRLF
tally

# Both kinds at once: each must be good.
signed BOTH && g alice --detach-sign -o BOTH.sig BOTH && minisign -S -s m.key -m BOTH >/dev/null
run_checked 0 check --keyring alice.asc --minisign-key m.pub BOTH
grep -qF "BOTH: $good" out && grep -qF "BOTH: signature: good (minisign key $key_id)" out || fail "both: $(cat out)"
run_checked 1 check --keyring alice.asc --minisign-key m.pub SIG
grep -qF "SIG: signature: missing (no SIG.minisig" err || fail "both, one missing: $(cat err)"
[ ! -s out ] || fail "both, one missing: lines were printed: $(cat out)"
tally

summary
