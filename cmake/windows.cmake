# Windows builds (the mingw-w64 toolchain files in this folder). Included by the
# top CMakeLists.txt once every target exists.
#
# The 32-bit build makes the deliverable, Kavro9CE.dll, whose callers load it
# and call KGO by name with the standard calling convention. The 64-bit build
# makes the same DLL, kavro.exe and the test suite, which run under Wine.

if(KAVRO_SANITIZE OR KAVRO_BUILD_BENCH OR KAVRO_FUZZ)
  message(FATAL_ERROR "The Windows builds have no sanitizers, benchmark or fuzz target: "
                      "configure them with KAVRO_SANITIZE, KAVRO_BUILD_BENCH and KAVRO_FUZZ off.")
endif()

# Callers load the library by the name "Kavro9CE.dll", not MinGW's "libKavro9CE.dll".
set_target_properties(Kavro9CE PROPERTIES PREFIX "" IMPORT_PREFIX "")

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  # KGO is __stdcall, so its symbol is _KGO@8; callers look it up as "KGO".
  target_link_options(Kavro9CE PRIVATE "LINKER:--kill-at")
endif()

if(TARGET kavro_tests)
  # The engine runs on its caller's thread, and Windows threads commonly get
  # 1 MB of stack: the suite runs with no more than that.
  target_link_options(kavro_tests PRIVATE "LINKER:--stack,1048576")
endif()

# The DLL's own checks: exactly one export, "KGO"; only system DLLs imported;
# on 32-bit, the callee-pops symbol _KGO@8 in the object file.
set(_kavro_dll_checks
  COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:Kavro9CE> -DOBJDUMP=${CMAKE_OBJDUMP}
          -P ${CMAKE_SOURCE_DIR}/tests/check_exports.cmake
  COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:Kavro9CE> -DOBJDUMP=${CMAKE_OBJDUMP}
          -P ${CMAKE_SOURCE_DIR}/tests/check_imports.cmake)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  list(APPEND _kavro_dll_checks
    COMMAND ${CMAKE_COMMAND} "-DOBJECT=$<FILTER:$<TARGET_OBJECTS:kavro_engine>,INCLUDE,/engine/entry\\.cpp\\.obj$>"
            -DNM=${CMAKE_NM} -DSYMBOL=_KGO@8
            -P ${CMAKE_SOURCE_DIR}/tests/check_symbol.cmake)
endif()
add_custom_target(check_windows_dll ${_kavro_dll_checks} DEPENDS Kavro9CE VERBATIM)
unset(_kavro_dll_checks)
