#!/usr/bin/env bash
# pack and unpack with each of their file-system calls failing in turn (the
# fault-injection library, preloaded): every call of a clean run made to fail
# with EIO, to report failure after doing its work, to move half the bytes,
# and to end the process right after it. Whatever fails, a pack either
# writes an archive that unpacks to the tree or leaves no archive and no
# temporary file, and an unpack either gives the whole tree or shows nothing
# that differs from it (a killed run may leave its hidden folder, which
# clean-up removes).
# Usage: cli_pack_faults_test.sh PATH-TO-halvane-cli PATH-TO-FAULT-LIBRARY
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
lib=$(absolute "$2")
enter_work halvane-cli-pack-faults
printf 'pw\n' >pw

mkdir -p pristine/tree/sub/empty
head -c 150000 /dev/urandom >pristine/tree/sub/big  # more than two age chunks
printf 'hello\n' >pristine/tree/a.txt
ln -s a.txt pristine/tree/link
"$cli" pack --password-file pw --quiet --work-factor 10 -o pristine.age pristine/tree || exit 1

# faulted ENV... -- ARGUMENT...: halvane-cli under the library, counting only
# calls on files below root; its status in $status.
faulted() {
  local env=()
  while [ "$1" != -- ]; do env+=("$1"); shift; done
  shift
  env HALVANE_FAULT_ROOT="$work/root" LD_PRELOAD="$lib" "${env[@]}" "$cli" "$@" >out 2>err
  status=$?
}
# calls COUNTS-FILE: "FUNCTION COUNT" lines of a clean run.
pack_args=(pack --password-file pw --quiet --work-factor 10 -o root/a.age root/tree)
unpack_args=(unpack --password-file pw -C root/d root/a.age)
fresh() { rm -rf root && mkdir root && cp -a pristine/tree root/tree && mkdir root/d; }

fresh
faulted HALVANE_FAULT_COUNTS="$work/pack.counts" -- "${pack_args[@]}"
[ "$status" -eq 0 ] || fail "a clean pack failed: $(cat err)"
fresh
cp pristine.age root/a.age
faulted HALVANE_FAULT_COUNTS="$work/unpack.counts" -- "${unpack_args[@]}"
[ "$status" -eq 0 ] || fail "a clean unpack failed: $(cat err)"
tally

# kinds FUNCTION: the ways its calls are made to fail.
kinds() {
  case $1 in
    read | write | pread | pwrite | pwritev | readv | writev) echo EIO done short kill-after ;;
    *) echo EIO done kill-after ;;
  esac
}

# A pack: an archive that unpacks to the tree, or none at all.
while read -r fn count; do
  for n in $(seq "$count"); do
    for kind in $(kinds "$fn"); do
      fresh
      faulted HALVANE_FAULT_CALL="$fn" HALVANE_FAULT_N="$n" HALVANE_FAULT_KIND="$kind" -- "${pack_args[@]}"
      what="pack, $fn #$n $kind"
      diff -r --no-dereference pristine/tree root/tree >/dev/null || fail "$what: the tree packed was changed"
      # A run killed after the archive took its name leaves it complete.
      if [ "$status" -eq 0 ] || { [ "$status" -eq 137 ] && [ -e root/a.age ]; }; then
        rm -rf check && mkdir check
        "$cli" unpack --password-file pw -C check root/a.age >/dev/null 2>&1 || fail "$what: the archive does not unpack"
        diff -r --no-dereference pristine/tree check/root/tree >/dev/null || fail "$what: the archive holds another tree"
      else
        [ ! -e root/a.age ] || fail "$what: exit status $status, but an archive was written"
        [ "$status" -ne 137 ] && ls -A root | grep -q 'halvane-' && fail "$what: a temporary file is left: $(ls -A root)"
        [ -s err ] || [ "$status" -eq 137 ] || fail "$what: exit status $status without a word"
      fi
      tally
    done
  done
done <pack.counts

# An unpack: the whole tree, or nothing visible that differs from it.
want=pristine/tree  # the archive names its entries as packed: pristine/tree/...
while read -r fn count; do
  for n in $(seq "$count"); do
    for kind in $(kinds "$fn"); do
      fresh
      cp pristine.age root/a.age
      faulted HALVANE_FAULT_CALL="$fn" HALVANE_FAULT_N="$n" HALVANE_FAULT_KIND="$kind" -- "${unpack_args[@]}"
      what="unpack, $fn #$n $kind"
      cmp -s pristine.age root/a.age || fail "$what: the archive was changed"
      if [ "$status" -eq 0 ]; then
        diff -r --no-dereference pristine/tree "root/d/$want" >/dev/null || fail "$what: exit 0 but the tree differs"
      else
        [ -s err ] || [ "$status" -eq 137 ] || fail "$what: exit status $status without a word"
        # Every file that shows is whole: nothing cut or changed appears.
        while IFS= read -r -d '' f; do
          rel=${f#root/d/"$want"/}
          cmp -s "$f" "pristine/tree/$rel" || fail "$what: $rel shows, but differs from the packed file"
        done < <(find root/d -path '*/.halvane-unpack-*' -prune -o -type f -print0)
        if [ "$status" -eq 137 ]; then
          "$cli" clean-up --yes root/d >/dev/null 2>&1
          ls -A root/d | grep -q halvane-unpack && fail "$what: clean-up left the hidden folder"
        fi
      fi
      tally
    done
  done
done <unpack.counts

summary
