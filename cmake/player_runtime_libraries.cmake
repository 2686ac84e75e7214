# Every library the player's runtime depends on, by the file name the loader
# asks for: whether the disc carries it, carries it for older systems only,
# or leaves it to the desktop, and why. Included by
# collect_player_runtime.cmake. A carried entry wins over a system one that
# matches too (the xcb-util helpers over the X libraries); a library left to
# the system is not looked into. A dependency that no entry names stops the
# gathering, so nothing is carried, or left out, unsaid.
#
#   runtime_library(carry|older-systems|system REGEX REASON)
#
# older-systems: the disc carries it in a folder of its own, which the start
# script uses only where the system's C library or C++ runtime is older than
# the player needs, together with the carried loader.

set(carried_libraries)
set(older_system_libraries)
set(system_libraries)
function(runtime_library decision regex reason)
  if(decision STREQUAL carry)
    set(list carried_libraries)
  elseif(decision STREQUAL older-systems)
    set(list older_system_libraries)
  elseif(decision STREQUAL system)
    set(list system_libraries)
  else()
    message(FATAL_ERROR "runtime_library: ${decision} is not carry, older-systems or system")
  endif()
  list(APPEND ${list} "${regex}")
  set(${list} "${${list}}" PARENT_SCOPE)
endfunction()

# What the disc carries.
runtime_library(carry "^libQt6"
  "the toolkit: desktops have no Qt 6, or another version of it")
runtime_library(carry "^libicu(data|uc|i18n)\\.so"
  "only where the build has no ICU-free Qt Core (scripts/linux_qt.sh): Debian's Core links this ICU, and every Debian release has another soname")
runtime_library(carry "^lib(double-conversion|b2|pcre2-16|md4c|gomp)\\.so"
  "Qt Core's and Qt Gui's helpers, found only where Qt is (libgomp: BLAKE2's threads)")
runtime_library(carry "^lib(harfbuzz|graphite2|png16|jpeg|brotli(common|dec)|bz2|zstd)\\.so"
  "text shaping and picture formats at the versions Qt was built with; a desktop's own may be older")
runtime_library(carry "^lib(proxy|gssapi_krb5|krb5|krb5support|k5crypto|com_err|keyutils)\\.so"
  "Qt Network's proxy lookup and Kerberos sign-in, which desktops do not all have")
runtime_library(carry "^libxcb-(icccm|image|keysyms|render-util|util)\\.so"
  "xcb-util helpers of Qt's X11 plugin: plain Xfce, MATE and Cinnamon installs lack them; they only call libxcb's stable interface")
runtime_library(carry "^libOpenGL\\.so"
  "GLVND's OpenGL entry, which Qt Gui links: MATE and Cinnamon installs may lack it; it dispatches to the desktop's libGLdispatch and drivers")

# What the disc carries for systems older than the one it was built on.
runtime_library(older-systems "^ld-linux|^lib(c|m|dl|pthread|rt|resolv|util|anl)\\.so"
  "the C library with its loader, as one set (without libmvec, which a desktop's libraries do not link): where the system's is older than the player needs, its parts cannot be mixed with the system's; elsewhere the system's own, which its NSS modules match")
runtime_library(older-systems "^lib(stdc\\+\\+|gcc_s)\\.so"
  "the C++ runtime: an older system's lacks the versions the player needs; the newer one serves the desktop's libraries too, and two in one process conflict, so only with the carried C library")
runtime_library(older-systems "^libfreetype\\.so"
  "font rendering: Qt Gui calls FT_Get_Transform, which FreeType has from 2.11 (Debian 11 has 2.10); elsewhere the desktop's own, as fontconfig uses it")

# What the desktop brings.
runtime_library(system "^libX|^libxcb|^lib(ICE|SM)\\.so|^libxkbcommon"
  "the X connection, its extensions, session management and the keyboard maps: every X session has them, and they must match the session's")
runtime_library(system "^libwayland-"
  "Wayland's client libraries: every Wayland session has them")
runtime_library(system "^libGL|^lib(EGL|gbm)\\.so|^libdrm|^libvulkan"
  "OpenGL, EGL and the graphics drivers' libraries, which must match the desktop's drivers")
runtime_library(system "^lib(fontconfig|z)\\.so"
  "font configuration, for which the desktop's fonts are configured, and zlib, whose interface has not changed in decades")
runtime_library(system "^lib(glib|gobject|gio|gmodule|gthread)-2"
  "GLib: GStreamer and the session bring their own, and two copies in one process do not work")
runtime_library(system "^libgst"
  "GStreamer, whose plugins on the desktop play the media; without it the player plays nothing")
runtime_library(system "^lib(dbus-1|systemd|udev)\\.so"
  "the session's message bus and device access, at the versions the session runs")
runtime_library(system "^libpulse"
  "the client of the desktop's sound server, with the codecs it brings")
