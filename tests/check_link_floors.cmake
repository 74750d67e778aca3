# The floors of tests/floors.cmake at link time: an object file uses only
# what objects of its own folder and of the floors below it define. An
# include that climbs is caught by check_include_floors.cmake; a name
# declared where it is used (an extern, a function declared by hand) climbs
# without any include, and only the object files show it.
#
#   cmake -DNM=<nm> -DOBJECTS="<object files>" -P check_link_floors.cmake
# reads the symbols of the objects with the target's nm and fails with the
# list of climbing references. An object's folder is the folder its object
# file lies in (the build mirrors the source tree). A symbol has a home when
# exactly one object defines it as a strong global: a name several objects
# define (an inline function, a template, a COMDAT) comes from a header, which
# the include check holds. References to names the objects do not define (the
# standard library) are not judged. A reference to one of the job model's
# write accessors (kavro::edit_*) from a folder other than input/ is judged
# whatever floor defines it: the model is written by input/ alone. With -DEXPECTED="a>b;c>d" it instead
# fails unless the climbs found (source files, user > definer) are exactly
# those: the check's own test, on a small tree made for it.

cmake_minimum_required(VERSION 3.22)
if(NOT NM)
  message(FATAL_ERROR "NM not given")
endif()
if(NOT OBJECTS)
  message(FATAL_ERROR "OBJECTS not given")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/floors.cmake)
# The leaves' own source files: input/ may use what they define.
set(LEAF_SOURCES "")
foreach(leaf IN LISTS LEAVES)
  string(REGEX REPLACE "\\.h$" ".cpp" source "${leaf}")
  list(APPEND LEAF_SOURCES "${source}")
endforeach()

# "folder/source.cpp" of an object file ".../folder/source.cpp.o(bj)".
function(source_of object out)
  get_filename_component(dir "${object}" DIRECTORY)
  get_filename_component(folder "${dir}" NAME)
  get_filename_component(name "${object}" NAME)
  string(REGEX REPLACE "\\.(o|obj)$" "" name "${name}")
  set(${out} "${folder}/${name}" PARENT_SCOPE)
endfunction()

# The symbols nm -A lists with `options` (lines file:address type name),
# those of the lines that `pattern` matches (group 1 the object, group 2 the
# symbol), as entries "object|symbol". Mangled names hold neither "|" nor
# ";", the list separator.
function(read_symbols options pattern out)
  execute_process(COMMAND ${NM} -A ${options} ${OBJECTS} OUTPUT_VARIABLE text ERROR_VARIABLE err
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} ${options} failed: ${err}")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${text}")
  set(entries "")
  foreach(line IN LISTS lines)
    if(line MATCHES "${pattern}")
      list(APPEND entries "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# object and symbol of an entry, and key: the symbol as a variable name
# (letters, digits and underscores).
macro(split_entry entry)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 object)
  list(GET parts 1 symbol)
  string(MAKE_C_IDENTIFIER "${symbol}" key)
endmacro()

# Definitions: strong globals in text, data, read-only data, bss, small data
# or common. Weak (W, V), unique (u) and local symbols name no home.
read_symbols("--defined-only;--extern-only" "^(.+):[0-9a-fA-F]* +[TDRBGSC] (.+)$" defined)
set(keys "")
foreach(entry IN LISTS defined)
  split_entry("${entry}")
  source_of("${object}" source)
  if(DEFINED home_${key})
    # A second definition: the name comes from a header.
    if(NOT home_${key} STREQUAL "${symbol}|${source}")
      set(home_${key} "*")
    endif()
  else()
    set(home_${key} "${symbol}|${source}")
    list(APPEND keys "${key}")
  endif()
endforeach()

read_symbols("--undefined-only" "^(.+): +[Uw] (.+)$" undefined)
set(climbs "")
set(details "")
foreach(entry IN LISTS undefined)
  split_entry("${entry}")
  # The job model's write accessors (kavro::edit_*, input/job_model_edit.h)
  # are for input/ alone: a reference from another engine folder writes the
  # model after its set-up, whether the header was included or the accessor
  # declared by hand. The accessor's name is as long as the number before it.
  if(symbol MATCHES "ZN5kavro([0-9]+)(edit_.*)$")
    string(SUBSTRING "${CMAKE_MATCH_2}" 0 ${CMAKE_MATCH_1} accessor)
    source_of("${object}" user)
    string(REGEX MATCH "^[^/]+" folder "${user}")
    list(FIND FLOORS "${folder}" known)
    if(NOT folder STREQUAL "input" AND known GREATER -1)
      list(FIND climbs "${user}>kavro::${accessor}" seen)
      if(seen EQUAL -1)
        list(APPEND climbs "${user}>kavro::${accessor}")
      endif()
      list(APPEND details "${user}|${symbol}|-")
      continue()
    endif()
  endif()
  if(NOT DEFINED home_${key} OR home_${key} STREQUAL "*")
    continue()
  endif()
  string(REPLACE "|" ";" home "${home_${key}}")
  list(GET home 0 home_symbol)
  list(GET home 1 definer)
  if(NOT home_symbol STREQUAL symbol)
    continue()   # two names with one key: not this one
  endif()
  source_of("${object}" user)
  string(REGEX MATCH "^[^/]+" folder "${user}")
  string(REGEX MATCH "^[^/]+" home_folder "${definer}")
  list(FIND FLOORS "${folder}" known)
  list(FIND FLOORS "${home_folder}" home_known)
  if(known EQUAL -1 OR home_known EQUAL -1)
    continue()   # not an engine folder
  endif()
  list(FIND LEAF_SOURCES "${definer}" leaf)
  floor_allows("${folder}" "${home_folder}" ${leaf} allowed)
  if(allowed)
    continue()
  endif()
  list(FIND climbs "${user}>${definer}" seen)
  if(seen EQUAL -1)
    list(APPEND climbs "${user}>${definer}")
  endif()
  list(APPEND details "${user}|${symbol}|${definer}")
endforeach()
list(SORT climbs)

expect_found(climbs "climbing references")

if(climbs)
  list(SORT details)
  list(REMOVE_DUPLICATES details)
  # The names as the source spells them, where the host can demangle them.
  find_program(CXXFILT c++filt)
  set(got "")
  foreach(d IN LISTS details)
    string(REPLACE "|" ";" d "${d}")
    list(GET d 0 user)
    list(GET d 1 symbol)
    list(GET d 2 definer)
    if(CXXFILT)
      execute_process(COMMAND ${CXXFILT} "${symbol}" OUTPUT_VARIABLE symbol OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    if(definer STREQUAL "-")
      string(APPEND got "\n  ${user} writes the job model through ${symbol}, which input/ alone may use")
    else()
      string(APPEND got "\n  ${user} uses ${symbol}, defined in ${definer}")
    endif()
  endforeach()

  message(FATAL_ERROR "objects that use what a floor above them or the folder beside them defines (a file "
                      "never uses a name from above it; move what it needs lower), or that write the job "
                      "model from outside input/:${got}")
endif()
list(LENGTH keys n)
list(LENGTH OBJECTS objects)
message(STATUS "${objects} objects, ${n} names defined: no reference climbs a floor")
