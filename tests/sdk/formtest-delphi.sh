#!/usr/bin/env bash
# Builds TestPluginDelphi.dpr with Free Pascal (Delphi mode) into a shared library against the
# SDK's units and runs it in PluginFormTest with formtest-check.sh: the Delphi decoding of
# actions must give the handlers the same arguments as the C++ decoding.
#
#   formtest-delphi.sh <PluginFormTest> <sdk include directory> <work directory> <action script> <expected lines>
set -euo pipefail
host="$1" include="$2" work="$3" script="$4" expected="$5"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
command -v fpc >/dev/null || { echo "formtest-delphi: Free Pascal (fpc) is missing" >&2; exit 2; }
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && fpc -Mdelphi -ve -FU"$work" -FE"$work" -Fu"$include" -Fi"$include" -olibTestPluginDelphi.so \
  "$here/TestPluginDelphi.dpr" >"$work/fpc.log" 2>&1) || { cat "$work/fpc.log" >&2; exit 1; }
exec bash "$here/formtest-check.sh" "$host" "$work/libTestPluginDelphi.so" "$script" "$expected"
