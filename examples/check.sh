#!/usr/bin/env bash
# Runs the analyser on the bundled examples and compares its console output and
# result file with the expected ones.
#
#   examples/check.sh                  # every example
#   examples/check.sh Proxy Bridge     # the named ones
#
# The analyser reads its inputs from fixed paths; on this platform they are
# names relative to the working directory, backslashes included. Each example
# is copied under those names into a fresh directory and run there.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=${EIFFEL_PATTERNS:-$here/../build/release/eiffel-patterns}
[ $# -gt 0 ] || set -- Proxy Singleton Bridge

failed=0
for name in "$@"; do
    work=$(mktemp -d)
    cp -R "$here/$name/src" "$work/"'C:\Projects\patterns\struct\proxy'
    cp "$here/$name/facts" "$work/"'C:\Projects\Input\Proxy\Proxy.fg'
    cp "$here/$name/candidates" "$work/"'C:\Projects\Output\Proxy\dy_result_Proxy.txt'
    (cd "$work" && "$program" >report) || true
    ok=1
    if ! cmp -s "$work/report" "$here/$name/expected/report"; then
        ok=0
        diff -u "$here/$name/expected/report" "$work/report" || true
    fi
    result="$work/"'C:\Projects\Output\Proxy\fg_result_Proxy.txt'
    if [ ! -f "$result" ] || ! cmp -s "$result" "$here/$name/expected/result"; then
        ok=0
        if [ -f "$result" ]; then
            diff -u "$here/$name/expected/result" "$result" || true
        else
            echo "$name: no result file written"
        fi
    fi
    if [ $ok -eq 1 ]; then echo "$name: ok"; else echo "$name: FAILED"; failed=1; fi
    rm -rf "$work"
done
exit $failed
