# The Qt Core without ICU that the disc's Linux runtime carries in place of
# Debian's (scripts/linux_qt.sh builds it once into a cache outside the build
# tree; scripts/setup.sh has it built). Where it is not there the build says
# so and the runtime carries Debian's Core with ICU, 37 MB more to read from
# a disc. Sets qt_core_without_icu to the library, or to nothing.

set(qt_core_without_icu "")
include("${CMAKE_CURRENT_LIST_DIR}/OwnQt.cmake")
own_qt_prefix(linux_qt.sh qt_linux_prefix)
if(NOT qt_linux_prefix)
  message(WARNING "No ICU-free Qt Core (scripts/linux_qt.sh makes it): "
                  "the disc's runtime carries ICU")
  return()
endif()
set(qt_core_without_icu "${qt_linux_prefix}/lib/libQt6Core.so.6")
