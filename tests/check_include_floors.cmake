# Includes run down the floors of tests/floors.cmake: a file includes files of
# its own folder and of the floors below it, never one of a floor above it
# nor of the folder beside it; input/ may include the section leaves, which
# the check also holds to base/ alone. Includes are read in quotes and in
# angle brackets alike. (check_link_floors.cmake holds the object files to the
# same floors.)
#
#   cmake -DROOT=<source tree> -P check_include_floors.cmake
# fails with the list of climbing includes. With -DEXPECTED="a>b;c>d" it
# instead fails unless the climbs found are exactly those (the check's own
# test, on a small tree made for it).

if(NOT ROOT)
  message(FATAL_ERROR "ROOT not given")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/floors.cmake)

set(climbs "")
file(GLOB_RECURSE files RELATIVE "${ROOT}"
  "${ROOT}/base/*.h" "${ROOT}/base/*.cpp" "${ROOT}/input/*.h" "${ROOT}/input/*.cpp"
  "${ROOT}/soil/*.h" "${ROOT}/soil/*.cpp" "${ROOT}/section/*.h" "${ROOT}/section/*.cpp"
  "${ROOT}/solver/*.h" "${ROOT}/solver/*.cpp" "${ROOT}/report/*.h" "${ROOT}/report/*.cpp"
  "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp" "${ROOT}/include/kavro/*.h")
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "no source files under ${ROOT}")
endif()

foreach(file IN LISTS files)
  # include/kavro/x.h is included as kavro/x.h: its floor is "kavro".
  string(REGEX REPLACE "^include/" "" as_included "${file}")
  string(REGEX MATCH "^[^/]+" folder "${as_included}")
  list(FIND LEAVES "${as_included}" leaf)
  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+" target_folder "${target}")
    # In angle brackets a header of the system or the standard library
    # (<string>, <sys/stat.h>) is on no floor and not judged; one that names
    # an engine folder, or steps out of one with "..", is judged as if quoted.
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<")
      list(FIND FLOORS "${target_folder}" known)
      if(known EQUAL -1 AND NOT target MATCHES "(^|/)\\.\\.(/|$)")
        continue()
      endif()
    endif()
    if(target_folder STREQUAL folder)
      continue()
    endif()
    list(FIND FLOORS "${target_folder}" known)
    if(known EQUAL -1 OR NOT target MATCHES "/")
      list(APPEND climbs "${as_included}>${target}")   # on no floor
      continue()
    endif()
    set(target_rank ${rank_${target_folder}})
    if(leaf GREATER -1 AND target_rank GREATER 0)
      list(APPEND climbs "${as_included}>${target}")   # a leaf stands on base/ alone
      continue()
    endif()
    list(FIND LEAVES "${target}" target_leaf)
    floor_allows("${folder}" "${target_folder}" ${target_leaf} allowed)
    if(allowed)
      continue()
    endif()
    list(APPEND climbs "${as_included}>${target}")
  endforeach()
endforeach()

expect_found(climbs "climbing includes")

if(climbs)
  string(REPLACE ";" "\n  " got "${climbs}")
  string(REPLACE ">" " includes " got "${got}")
  message(FATAL_ERROR "includes that climb a floor (a file never includes one from a floor above it "
                      "or from the folder beside it; move what it needs lower):\n  ${got}")
endif()
list(LENGTH files n)
message(STATUS "${n} files: no include climbs a floor")
