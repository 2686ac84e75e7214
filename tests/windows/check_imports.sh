#!/usr/bin/env bash
# AUTORUN.EXE must start on a bare Windows: every DLL it imports is one that
# Windows itself has.
#
#   check_imports.sh EXE
set -euo pipefail

# Windows' own DLLs, as far as a static Qt Widgets program asks for them;
# besides them the API sets (api-ms-win-*), which are names Windows itself
# resolves.
system_dlls=(
  advapi32 authz comctl32 comdlg32 crypt32 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32
  iphlpapi kernel32 mpr msvcrt netapi32 ole32 oleaut32 rpcrt4 secur32 setupapi shcore
  shell32 shlwapi user32 userenv uxtheme version winmm winspool.drv ws2_32 wtsapi32
)
imports=$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' |
  tr 'A-Z' 'a-z' | sed 's/\.dll$//' | sort -u)
[ -n "$imports" ] || { echo "no imports found in $1" >&2; exit 1; }
status=0
for dll in $imports; do
  if [[ "$dll" != api-ms-win-* ]] && ! printf '%s\n' "${system_dlls[@]}" | grep -qxF "$dll"; then
    echo "$1 imports $dll, which Windows does not have" >&2
    status=1
  fi
done
echo "imports:" $imports
exit $status
