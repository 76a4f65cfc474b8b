#!/bin/bash
# The library exports its entry points and nothing else, and needs no SDL. Usage: exports_test.sh LIBRARY
set -euo pipefail
symbols=$(nm --dynamic --defined-only --format=just-symbols "$1")
libraries=$(ldd "$1")
grep -qx JNI_OnLoad <<<"$symbols"
if grep -v -e '^JNI_OnLoad$' -e '^Java_com_quillfen_marrowpine_' <<<"$symbols" || grep SDL <<<"$libraries"; then
  exit 1
fi
