# The job model is written while the run sets up, by input/ alone (the
# reader, the unit conversion and the set-up step); every later stage reads it
# through the const accessors. Write access is the header
# input/job_model_edit.h, and the tables' storage opens to the key of
# input/job_model_key.h, so no file of another floor may include the one,
# in quotes or angle brackets and by whatever path, or name the other.
# Every call's reset copies each table from a fresh one (Fresh_Storage,
# base/storage.h), which base/ alone reaches: a file of any other folder,
# input/ included, may not name it (a specialised reset, a friend of the
# fresh tables, would compile there and write into every later call).
#
#   cmake -DROOT=<source tree> -P check_job_model_writers.cmake
# fails with the list of those files. With -DEXPECTED="file>what;..." (what:
# "include", "key" or "fresh") it instead fails unless the writers found are
# exactly those: the check's own test, on a small tree made for it.

if(NOT ROOT)
  message(FATAL_ERROR "ROOT not given")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/floors.cmake)

file(GLOB_RECURSE files RELATIVE "${ROOT}"
  "${ROOT}/base/*.h" "${ROOT}/base/*.cpp" "${ROOT}/soil/*.h" "${ROOT}/soil/*.cpp"
  "${ROOT}/section/*.h" "${ROOT}/section/*.cpp" "${ROOT}/solver/*.h" "${ROOT}/solver/*.cpp"
  "${ROOT}/report/*.h" "${ROOT}/report/*.cpp" "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp"
  "${ROOT}/app/*.cpp" "${ROOT}/include/*.h")
if(NOT files)
  message(FATAL_ERROR "no source files under ${ROOT}")
endif()
file(GLOB_RECURSE input_files RELATIVE "${ROOT}" "${ROOT}/input/*.h" "${ROOT}/input/*.cpp")
set(scanned ${files} ${input_files})
list(SORT scanned)

set(writers "")
foreach(file IN LISTS scanned)
  if(NOT file MATCHES "^input/")
    file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?job_model_edit\\.h[\">]")
    if(lines)
      list(APPEND writers "${file}>include")
    endif()
    file(STRINGS "${ROOT}/${file}" lines REGEX "(^|[^A-Za-z0-9_])Job_Model_Key([^A-Za-z0-9_]|$)")
    if(lines)
      list(APPEND writers "${file}>key")
    endif()
  endif()
  if(NOT file MATCHES "^base/")
    file(STRINGS "${ROOT}/${file}" lines REGEX "(^|[^A-Za-z0-9_])Fresh_Storage([^A-Za-z0-9_]|$)")
    if(lines)
      list(APPEND writers "${file}>fresh")
    endif()
  endif()
endforeach()

expect_found(writers "writers of the job model or the fresh tables")

if(writers)
  string(REPLACE ";" "\n  " got "${writers}")
  string(REPLACE ">include" " includes input/job_model_edit.h" got "${got}")
  string(REPLACE ">key" " names the job model's key" got "${got}")
  string(REPLACE ">fresh" " names the fresh tables every call's reset copies from (base/ alone may)" got "${got}")
  message(FATAL_ERROR "files that could write the job model from outside input/, or the fresh tables from "
                      "outside base/ (the model is written while the run sets up; a later stage reads it, "
                      "and keeps what it changes in the run state, input/run_state.h):\n  ${got}")
endif()
list(LENGTH files n)
list(LENGTH input_files n_input)
message(STATUS "${n} files outside input/: none writes the job model; "
               "none of them or of the ${n_input} of input/ names the fresh tables")
