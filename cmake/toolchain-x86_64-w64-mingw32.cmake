# 64-bit Windows, cross-compiled with Debian's mingw-w64 (posix thread model).
# Its programs run under Wine's 64-bit loader, which CTest and the example
# script use as the emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(KAVRO_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

find_program(KAVRO_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KAVRO_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KAVRO_WINE64})
endif()
