#!/usr/bin/env bash
# halvane-cli with age keys: keygen as age-keygen writes (mode 0600, never over
# a file, "Public key:" on stderr, -y), and files and texts both ways between
# halvane-cli and the real age / age-keygen / ssh-keygen: X25519, ssh-ed25519,
# ssh-rsa, several recipients, binary and armored; a wrong identity refused
# with the file untouched; hostile identity and recipients files; identity
# files sealed with a passphrase; file modes as an unprivileged user.
# Usage: cli_keys_test.sh PATH-TO-halvane-cli
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
enter_work halvane-cli-keys
exec </dev/null # no command here reads a terminal or the caller's input

for tool in age age-keygen ssh-keygen; do
  command -v "$tool" >/dev/null || {
    echo "SKIP: $tool is not installed"
    exit 0
  }
done

yes 'plain text for people with keys' | head -c 150001 >plain
printf 'pass phrase\n' >pw
ssh-keygen -q -t ed25519 -N '' -C ed@test -f ed
ssh-keygen -q -t rsa -b 2048 -N '' -C rsa@test -f rsa
age-keygen -o theirs 2>/dev/null
age-keygen -y theirs >theirs.pub

# ---------------------------------------------------------------- keygen
help_lists keygen "-o" "-y" "0600"
(umask 022 && "$cli" keygen -o mine >out 2>err)
[ "$?" -eq 0 ] || fail "keygen -o: $(cat err)"
[ "$(stat -c %a mine)" = 600 ] || fail "keygen -o made mode $(stat -c %a mine), not 600"
grep -qE '^# created: [0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z$' <(sed -n 1p mine) || fail "no created line: $(sed -n 1p mine)"
grep -qE '^# public key: age1[02-9ac-hj-np-z]{58}$' <(sed -n 2p mine) || fail "no public key line: $(sed -n 2p mine)"
grep -qE '^AGE-SECRET-KEY-1[02-9AC-HJ-NP-Z]{58}$' <(sed -n 3p mine) || fail "no secret key line: $(sed -n 3p mine)"
[ "$(wc -l <mine)" -eq 3 ] || fail "keygen wrote $(wc -l <mine) lines"
[ -s out ] && fail "keygen -o wrote to stdout"
mine_pub=$(sed -n 's/^# public key: //p' mine)
[ "$(cat err)" = "Public key: $mine_pub" ] || fail "keygen -o stderr: $(cat err)"
[ "$(age-keygen -y mine)" = "$mine_pub" ] || fail "age-keygen -y reads another key from keygen's file"
run 0 keygen -y mine
[ "$(cat out)" = "$mine_pub" ] || fail "keygen -y: $(cat out)"
run 0 keygen -y theirs
[ "$(cat out)" = "$(cat theirs.pub)" ] || fail "keygen -y of age-keygen's file: $(cat out)"
run 0 keygen -y ed
[ "$(cat out)" = "$(cut -d' ' -f1,2 ed.pub)" ] || fail "keygen -y of an ssh key: $(cat out)"
# Standard output: the identity, and the public key on stderr as the output is no terminal.
run 0 keygen
[ "$(sed -n 's/^# public key: //p' out)" = "$(sed 's/^Public key: //' err)" ] || fail "keygen to a pipe: $(cat err)"
# Never over a file or through a link; the file stays as it was.
cp mine mine.before
ln -s elsewhere dangling
for target in mine dangling; do
  run 2 keygen -o "$target"
  grep -q "exists already" err || fail "keygen -o $target: $(cat err)"
done
same mine mine.before "keygen -o over an existing identity"
[ -e elsewhere ] && fail "keygen -o followed a link"
run 2 keygen -o x -y mine
tally

# ---------------------------------------------------------------- files both ways
# KIND | what halvane-cli encrypts to | what age encrypts to | identity file
while IFS='|' read -r kind ours theirs identity; do
  kind=${kind% }
  identity=${identity# }
  read -r -a ours_args <<<"$ours"
  read -r -a theirs_args <<<"$theirs"
  for armor in --no-hex --hex; do
    cp plain f
    expect_status 0 "$cli" encrypt "${ours_args[@]}" "$armor" --no-backup f
    grep -q "Format: age (public keys)" out || fail "$kind: no format line"
    rm -f back && age -d -i "$identity" -o back f 2>err || fail "$kind $armor: age cannot open ours: $(cat err)"
    same back plain "$kind $armor: age opened ours"
    [ "$armor" = --hex ] && ! head -1 f | grep -q "^-----BEGIN AGE ENCRYPTED FILE-----$" && fail "$kind: --hex wrote no armor"
  done
  for armor in "" -a; do
    age $armor "${theirs_args[@]}" -o g plain || fail "$kind: age refused to encrypt"
    expect_status 0 "$cli" decrypt -i "$identity" --no-backup g
    same g plain "$kind ${armor:-binary}: we opened age's"
  done
  # The text commands, armored both ways.
  "$cli" encrypt-text "${ours_args[@]}" <plain >t.age 2>err || fail "$kind: encrypt-text: $(cat err)"
  rm -f back && age -d -i "$identity" -o back t.age || fail "$kind: age cannot open our text"
  same back plain "$kind: encrypt-text"
  age -a "${theirs_args[@]}" <plain >t2.age
  "$cli" decrypt-text -i "$identity" <t2.age >back 2>err || fail "$kind: decrypt-text: $(cat err)"
  same back plain "$kind: decrypt-text"
  tally
done <<EOF
x25519 of keygen | -r $mine_pub | -r $mine_pub | mine
x25519 of age-keygen | -R theirs.pub | -R theirs.pub | theirs
ssh-ed25519 | -R ed.pub | -R ed.pub | ed
ssh-rsa | -R rsa.pub | -R rsa.pub | rsa
EOF

# Several recipients of every kind in one file: each identity opens it, in
# halvane-cli and in age; a recipients file with comments, blanks and an
# authorized_keys line holds them.
{
  echo "# the team"
  echo
  echo "$mine_pub"
  echo "no-pty,command=\"echo hi\" $(cat ed.pub)"
  cat rsa.pub
} >team
cp plain f
expect_status 0 "$cli" encrypt -R team -r "$(cat theirs.pub)" --no-backup --no-hex f
for identity in mine theirs ed rsa; do
  rm -f back && age -d -i "$identity" -o back f || fail "age with $identity cannot open the file for four"
  same back plain "age with $identity"
  rm -rf d && mkdir d
  expect_status 0 "$cli" decrypt -i "$identity" -o d f
  same d/f plain "$identity on the file for four"
done
# Several identity files: the one that matches is found.
age -r "$(cat theirs.pub)" -o g plain
expect_status 0 "$cli" decrypt -i ed -i rsa -i theirs --no-backup g
same g plain "the third identity file"
tally

# ---------------------------------------------------------------- refusals
# A file for nobody here: exit 1, "no identity matched" as its cause, the file
# and its folder as they were.
age -r "$(cat theirs.pub)" -o h plain
cp h h.before
ls -a >listing.before
expect_status 1 "$cli" decrypt -i mine -i ed h
grep -qx "Cause: no identity matched" out || fail "no cause line for a file for nobody here: $(cat out)"
same h h.before "a file for nobody here"
ls -a | grep -v '^listing' | diff - <(grep -v '^listing' listing.before) >/dev/null || fail "the folder changed: $(ls -a)"
"$cli" decrypt-text -i mine <t2.age >back 2>err && fail "decrypt-text with the wrong identity succeeded"
[ "$(cat err)" = "halvane-cli: no identity matched" ] || fail "decrypt-text, wrong identity: $(cat err)"
[ -s back ] && fail "decrypt-text wrote output for a wrong identity"
# A classic file with identities only: no password to open it, refused as it
# is (an empty password would give noise, with RC4 even a "Success!").
cp plain c
expect_status 0 "$cli" encrypt -a RC4 --password-file pw --quiet --no-backup c
cp c c.before
expect_status 1 "$cli" decrypt -i mine --no-backup c
grep -qx "Cause: not an age file" out || fail "a classic file with -i only: $(cat out)"
same c c.before "a classic file with -i only"
"$cli" encrypt-text -a RC4 --password-file pw --quiet <plain >c.hex
"$cli" decrypt-text -i mine <c.hex >back 2>err && fail "decrypt-text -i of a classic text succeeded"
[ "$(cat err)" = "halvane-cli: Unsupported algorithm." ] || fail "decrypt-text -i of a classic text: $(cat err)"
[ -s back ] && fail "decrypt-text -i of a classic text wrote output"
# A file sealed with a passphrase needs one; --password-file gives it.
cp plain p
expect_status 0 "$cli" encrypt --format age --work-factor 10 --password-file pw --quiet --no-backup p
expect_status 1 "$cli" decrypt -i mine p
grep -qx "Cause: the file is sealed with a passphrase" out || fail "an scrypt file with -i only: $(cat out)"
expect_status 0 "$cli" decrypt -i mine --password-file pw --no-backup p
same p plain "an scrypt file with -i and --password-file"
tally

# Hostile identity and recipients files are refused before anything is done:
# status 2, a cause, the file to decrypt untouched.
mkfifo fifo
ln -s /dev/zero zero
head -c $((2 * 1024 * 1024)) /dev/zero | tr '\0' '#' >big
printf '\xff\xfe\xfdAGE-SECRET-KEY-1\x80\n' >latin
ssh-keygen -q -t rsa -b 1024 -N '' -f weak 2>/dev/null || ssh-keygen -q -t rsa -b 1024 -N '' -f weak
ssh-keygen -q -t ed25519 -N 'a passphrase' -f locked
while IFS='|' read -r file words; do
  file=${file% }
  for option in -i -R; do
    [ "$option" = -R ] && [ "$file" = locked ] && continue
    command=decrypt
    target=h
    [ "$option" = -R ] && command=encrypt && target=plain
    cp "$target" target.before
    [ "$option" = -R ] && [ "$file" = weak ] && file=weak.pub
    timeout 60 "$cli" "$command" "$option" "$file" "$target" >out 2>err
    status=$?
    [ "$status" -eq 2 ] || fail "$command $option $file exited with $status; $(cat err)"
    grep -qF "${words# }" err || fail "$command $option $file: $(cat err)"
    same "$target" target.before "$command $option $file"
    [ "$file" = weak.pub ] && file=weak
  done
done <<'EOF'
fifo | a fifo, not a regular file
zero | a device, not a regular file
big | larger than 1 MiB
latin | line 1
weak | at least 2048 bits
locked | ssh-keygen -p
EOF
run 2 encrypt -r age1notakey plain
grep -q "not a valid age recipient" err || fail "a malformed recipient: $(cat err)"
run 2 encrypt -r "$(cat ed.pub)" --password-file pw plain
grep -q "exclude each other" err || fail "recipients with a password: $(cat err)"
tally

# An identity file sealed with an age passphrase: the passphrase comes from
# --password-file (or the terminal); a wrong one is refused, nothing is done.
"$cli" encrypt-text --format age --work-factor 10 --password-file pw --quiet <mine >mine.age
age -r "$mine_pub" -o k plain
cp k k.before
printf 'other\n' >wrong
expect_status 2 "$cli" decrypt -i mine.age --password-file wrong k
grep -q "wrong passphrase" err || fail "a sealed identity file with the wrong passphrase: $(cat err)"
same k k.before "a sealed identity file with the wrong passphrase"
expect_status 0 "$cli" decrypt -i mine.age --password-file pw --no-backup k
same k plain "a sealed identity file"
# keygen -y asks for it at the terminal, and there is none here.
run 2 keygen -y mine.age
grep -q "sealed with a passphrase" err || fail "keygen -y of a sealed identity file: $(cat err)"
tally

# ---------------------------------------------------------------- as a user
# Modes as an unprivileged user (root passes every permission check): keygen's
# file is 0600 and the user's whatever the umask; an identity file the user may
# not read is refused with the system's reason, the file left as it was.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  mkdir user && chown 65534:65534 user && chmod 700 user
  (cd user && umask 000 && "${as[@]}" "$cli" keygen -o key >out 2>err) || fail "keygen as a user: $(cat user/err)"
  [ "$(stat -c '%a %u' user/key)" = "600 65534" ] || fail "keygen as a user made $(stat -c '%a %u' user/key)"
  cp mine closed && chmod 600 closed
  cp h user/h && chown 65534 user/h
  cp h h.before
  (cd user && "${as[@]}" "$cli" decrypt -i ../closed h >out 2>err)
  [ "$?" -eq 1 ] || fail "an unreadable identity file: $(cat user/err)"
  grep -q "Permission denied" user/err || fail "an unreadable identity file: $(cat user/err)"
  same user/h h.before "decrypt with an unreadable identity file"
  tally
else
  echo "SKIP: the unprivileged cases need root and setpriv"
fi

summary
