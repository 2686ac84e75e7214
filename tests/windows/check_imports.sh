#!/usr/bin/env bash
# AUTORUN.EXE must start on a bare Windows: every DLL it imports is one that
# Windows itself has.
#
#   check_imports.sh EXE
set -euo pipefail

# Windows' own DLLs, as far as a static Qt Widgets program asks for them.
system_dlls=(
  advapi32 comctl32 comdlg32 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32 kernel32 msvcrt
  netapi32 ole32 oleaut32 setupapi shell32 shlwapi user32 userenv uxtheme version winmm
  winspool.drv wtsapi32 ws2_32 authz mpr rpcrt4 crypt32 secur32 iphlpapi
)
imports=$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' |
  tr 'A-Z' 'a-z' | sed 's/\.dll$//' | sort -u)
[ -n "$imports" ] || { echo "no imports found in $1" >&2; exit 1; }
status=0
for dll in $imports; do
  if ! printf '%s\n' "${system_dlls[@]}" | grep -qxF "$dll"; then
    echo "$1 imports $dll, which Windows does not have" >&2
    status=1
  fi
done
echo "imports:" $imports
exit $status
