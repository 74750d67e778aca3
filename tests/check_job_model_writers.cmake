# The job model is written while the run sets up, by input/ alone (the
# reader, the unit conversion and the set-up step); every later stage reads it
# through the const accessors. Write access is the header
# input/job_model_edit.h, so no file of another floor may include it.
#
#   cmake -DROOT=<source tree> -P check_job_model_writers.cmake
# fails with the list of the files that include it.

if(NOT ROOT)
  message(FATAL_ERROR "ROOT not given")
endif()

file(GLOB_RECURSE files RELATIVE "${ROOT}"
  "${ROOT}/base/*.h" "${ROOT}/base/*.cpp" "${ROOT}/soil/*.h" "${ROOT}/soil/*.cpp"
  "${ROOT}/section/*.h" "${ROOT}/section/*.cpp" "${ROOT}/solver/*.h" "${ROOT}/solver/*.cpp"
  "${ROOT}/report/*.h" "${ROOT}/report/*.cpp" "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp"
  "${ROOT}/app/*.cpp" "${ROOT}/include/*.h")
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "no source files under ${ROOT}")
endif()

set(writers "")
foreach(file IN LISTS files)
  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"input/job_model_edit\\.h\"")
  if(lines)
    list(APPEND writers "${file}")
  endif()
endforeach()

if(writers)
  string(REPLACE ";" "\n  " got "${writers}")
  message(FATAL_ERROR "files outside input/ that include input/job_model_edit.h (the job model is written "
                      "while the run sets up; a later stage reads it, and keeps what it changes in the "
                      "run state, input/run_state.h):\n  ${got}")
endif()
list(LENGTH files n)
message(STATUS "${n} files outside input/: none writes the job model")
