#!/usr/bin/env bash
# Runs one fuzz target on a corpus seeded from the test fixtures and the examples:
#   fuzz/fuzz.sh BUILD_DIR TARGET CORPUS [libFuzzer options]
# TARGET is scanner, class or run. CORPUS is a directory that keeps what the
# fuzzer finds (made and seeded when missing), or - for a scratch one removed
# afterwards. Crash inputs go to BUILD_DIR/fuzz-artifacts/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
[ $# -ge 3 ] || { echo "usage: $0 BUILD_DIR TARGET CORPUS [libFuzzer options]" >&2; exit 2; }
build=$(cd "$1" && pwd); target=$2; corpus=$3; shift 3
program="$build/fuzz-$target"
[ -x "$program" ] || { echo "fuzz.sh: no $program (configure with -DEP_FUZZ=ON)" >&2; exit 2; }

if [ "$corpus" = - ]; then
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
fi
if [ ! -d "$corpus" ] || [ -z "$(ls -A "$corpus")" ]; then
  mkdir -p "$corpus"
  case $target in
    scanner | class)
      for file in "$root"/tests/fixtures/*.e "$root"/examples/*/src/*.e; do
        cp "$file" "$corpus/seed-$(basename "$(dirname "$(dirname "$file")")")-$(basename "$file")"
      done ;;
    run)
      # The facts file, a NUL byte, the candidates file.
      for example in "$root"/examples/*/; do
        { cat "$example/facts"; printf '\0'; cat "$example/candidates"; } > "$corpus/seed-$(basename "$example")"
      done ;;
  esac
fi
dict=$here/eiffel.dict
[ "$target" = run ] && dict=$here/facts.dict
mkdir -p "$build/fuzz-artifacts"
exec "$program" "$corpus" -dict="$dict" -artifact_prefix="$build/fuzz-artifacts/$target-" "$@"
