# The engine's folders are floors, and includes run down one way:
#
#   engine/                  run sequence, case loop, optional analyses   (top)
#   report/                  report writer
#   solver/                  finite-difference solution of the pile
#   soil/  section/          side by side: neither includes the other
#   input/                   input reader, job model of the input
#   base/                    run status, channels, formatting, node model  (bottom)
#   include/kavro/           the public entry, which includes nothing of the engine
#
# A file may include files of its own folder and of the floors below it, never
# one of a floor above it nor of the folder beside it. One kind of exception is
# known: input/ may include the section headers listed in LEAVES (bar
# placement, the section type table) because they stand on base/ alone; the
# check also holds them to that.
#
#   cmake -DROOT=<source tree> -P check_include_floors.cmake
# fails with the list of climbing includes. With -DEXPECTED="a>b;c>d" it
# instead fails unless the climbs found are exactly those (the check's own
# test, on a small tree made for it).

if(NOT ROOT)
  message(FATAL_ERROR "ROOT not given")
endif()

# Folder of a file (relative to ROOT) -> rank. Equal ranks are side by side.
set(rank_base 0)
set(rank_kavro -1)   # the public header stands on nothing
set(rank_input 1)
set(rank_soil 2)
set(rank_section 2)
set(rank_solver 3)
set(rank_report 4)
set(rank_engine 5)
set(FLOORS base kavro input soil section solver report engine)
set(LEAVES section/bar_placement.h section/section_types.h)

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
  set(rank ${rank_${folder}})
  list(FIND LEAVES "${as_included}" leaf)
  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+" target_folder "${target}")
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
    if(target_rank LESS rank)
      continue()
    endif()
    list(FIND LEAVES "${target}" target_leaf)
    if(folder STREQUAL "input" AND target_leaf GREATER -1)
      continue()
    endif()
    list(APPEND climbs "${as_included}>${target}")
  endforeach()
endforeach()

if(DEFINED EXPECTED)
  if(NOT climbs STREQUAL EXPECTED)
    string(REPLACE ";" "\n  " got "${climbs}")
    string(REPLACE ";" "\n  " want "${EXPECTED}")
    message(FATAL_ERROR "climbing includes found:\n  ${got}\nexpected:\n  ${want}")
  endif()
  list(LENGTH climbs n)
  message(STATUS "the ${n} climbing includes of the test tree were all found")
  return()
endif()

if(climbs)
  string(REPLACE ";" "\n  " got "${climbs}")
  string(REPLACE ">" " includes " got "${got}")
  message(FATAL_ERROR "includes that climb a floor (a file never includes one from a floor above it "
                      "or from the folder beside it; move what it needs lower):\n  ${got}")
endif()
list(LENGTH files n)
message(STATUS "${n} files: no include climbs a floor")
