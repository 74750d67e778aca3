# 32-bit Windows, cross-compiled with Debian's mingw-w64 (posix thread model:
# the win32 model of GCC 12 has no std::thread or std::mutex). This build makes
# the deliverable Kavro9CE.dll; its programs cannot run on a 64-bit-only host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(KAVRO_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

# SSE2 arithmetic rounds every double to 64 bits as the 64-bit builds do; the
# x87 unit's 80-bit intermediates could move the engine's exact comparisons.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
