# The engine's folders are floors, and its files reach down them one way:
#
#   engine/                  run sequence, case loop, optional analyses   (top)
#   report/                  report writer
#   solver/                  finite-difference solution of the pile
#   soil/  section/          side by side: neither reaches the other
#   input/                   input reader, job model of the input
#   base/                    run status, channels, formatting, node model  (bottom)
#   include/kavro/           the public entry, which includes nothing of the engine
#
# A file may use files of its own folder and of the floors below it, never
# one of a floor above it nor of the folder beside it. One kind of exception
# is known: input/ may use the section leaves (bar placement, the section type
# table), headers that stand on base/ alone, and what their own source files
# define. Included by check_include_floors.cmake and check_link_floors.cmake.

# Folder -> rank. Equal ranks are side by side.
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

# Whether a file of `folder` may use what a file of `used` holds: its own
# folder or a floor below; `leaf` (an index, -1 for none) names the used file
# among the section leaves, which input/ may use.
function(floor_allows folder used leaf out)
  if(folder STREQUAL used OR rank_${used} LESS rank_${folder} OR (folder STREQUAL "input" AND leaf GREATER -1))
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The checks' own tests: with EXPECTED given ("a>b;c>d"), fail unless the
# list `found` holds exactly those, else say they were all found and end the
# script. `what` names them ("climbing includes", "writers of the job model").
# Included by check_job_model_writers.cmake for this alone.
macro(expect_found found what)
  if(DEFINED EXPECTED)
    if(NOT ${found} STREQUAL EXPECTED)
      string(REPLACE ";" "\n  " got "${${found}}")
      string(REPLACE ";" "\n  " want "${EXPECTED}")
      message(FATAL_ERROR "${what} found:\n  ${got}\nexpected:\n  ${want}")
    endif()
    list(LENGTH ${found} n)
    message(STATUS "the ${n} ${what} of the test tree were all found")
    return()
  endif()
endmacro()
