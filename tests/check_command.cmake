# The kavro command as a user runs it: its help, its misuse, and the line
# after a run, which names the files that hold an error's message where the
# run could write them. KAVRO is the command, WORK a scratch folder.
cmake_minimum_required(VERSION 3.22)

set(failures "")

# Runs kavro with the arguments that follow and checks its exit status and
# that its standard output and error hold the given parts ("" : empty).
function(expect what code out_part err_part)
  execute_process(COMMAND ${KAVRO} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(bad "")
  if(NOT rc STREQUAL "${code}")
    string(APPEND bad " exit ${rc}, not ${code};")
  endif()
  foreach(stream out err)
    set(part "${${stream}_part}")
    set(text "${${stream}}")
    if(part STREQUAL "")
      if(NOT text STREQUAL "")
        string(APPEND bad " ${stream} not empty: '${text}';")
      endif()
    else()
      string(FIND "${text}" "${part}" at)
      if(at EQUAL -1)
        string(APPEND bad " ${stream} '${text}' lacks '${part}';")
      endif()
    endif()
  endforeach()
  if(NOT bad STREQUAL "")
    set(failures "${failures}\n${what}:${bad}" PARENT_SCOPE)
  endif()
endfunction()

# A job folder with NAMES.DAT (unless names is "none") and an input file.
function(make_job dir names input)
  file(REMOVE_RECURSE "${WORK}/${dir}")
  file(MAKE_DIRECTORY "${WORK}/${dir}")
  if(NOT names STREQUAL "none")
    file(WRITE "${WORK}/${dir}/NAMES.DAT" "${names}")
  endif()
  file(WRITE "${WORK}/${dir}/input.dat" "${input}")
endfunction()

set(usage "usage: kavro JOBDIR [--decimal-comma]\n       kavro -h | --help\n")
expect("-h" 0 "${usage}" "" -h)
expect("--help" 0 "${usage}" "" --help)
expect("--help after a folder" 0 "${usage}" "" somewhere --help)
expect("no folder" 2 "" "${usage}")
expect("two folders" 2 "" "${usage}" one two)
expect("a folder that is not there" 2 "" "kavro: cannot enter the job directory ${WORK}/none:" "${WORK}/none")

make_job(empty_input "input.dat\nrep.out\nplt.out\nmsg.out\n" "")
expect("an input error" 2
       "kavro: result 125: The analysis ended due to input error No. 25. See the report rep.out and the run-message file msg.out.\n"
       "" "${WORK}/empty_input")
make_job(no_names none "KAVROX9\nEND\n")
expect("no NAMES.DAT: the message went to the error stream" 2
       "kavro: result 202: The analysis ended due to runtime error No. 2.\n" "Contents of file NAMES.DAT is corrupted."
       "${WORK}/no_names")
make_job(no_message_file "input.dat\nrep.out\nplt.out\nno_such_folder/msg.out\n" "KAVROX9\nEND\n")
expect("a run-message file that cannot be created" 2
       "kavro: result 208: The analysis ended due to runtime error No. 8. See the report rep.out.\n"
       "The file no_such_folder/msg.out cannot be created." "${WORK}/no_message_file")

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "kavro command:${failures}")
endif()
