# The job model's storage is closed to the stages that only read it: from
# outside input/, each of the five tables is reached through its const
# accessor alone, and the fresh tables every call's reset copies from are
# reached from base/ alone. tests/data/job_model_access/stage.cpp reads the
# model with PLANT=0, which must compile, and tries one way in per PLANT, each
# of which must not: the storage as other tables are reached, and the fresh
# table cast from const, for every table; a key made by hand, the object
# behind the storage, the layer values' slot, the const accessor and the
# object behind the fresh table, for the soil profile.
#
#   cmake -DCXX=<compiler> -DROOT=<source tree> -DSOURCE=<stage.cpp> -P check_job_model_access.cmake

foreach(v CXX ROOT SOURCE)
  if(NOT ${v})
    message(FATAL_ERROR "${v} not given")
  endif()
endforeach()

# plant|table|a number in the table
set(cases
  "0|SoilProfile|Ground_Surface_Depth"
  "1|AnalysisOptions|Num_Cycles"
  "1|SoilProfile|Ground_Surface_Depth"
  "1|PileSections|Pile_Length"
  "1|Loading|LoadCase_Table[1][1]"
  "1|ProblemData|Tip_Shear_Curve.Shear[1]"
  "2|SoilProfile|Ground_Surface_Depth"
  "3|SoilProfile|Ground_Surface_Depth"
  "4|SoilProfile|Ground_Surface_Depth"
  "5|SoilProfile|Ground_Surface_Depth"
  "6|AnalysisOptions|Num_Cycles"
  "6|SoilProfile|Ground_Surface_Depth"
  "6|PileSections|Pile_Length"
  "6|Loading|LoadCase_Table[1][1]"
  "6|ProblemData|Tip_Shear_Curve.Shear[1]"
  "7|SoilProfile|Ground_Surface_Depth")

set(open "")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 plant)
  list(GET entry 1 table)
  list(GET entry 2 field)
  execute_process(
    COMMAND ${CXX} -std=c++20 -fsyntax-only -I${ROOT} -I${ROOT}/include -DPLANT=${plant} -DTABLE=${table}
            "-DFIELD=${field}" ${SOURCE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(plant EQUAL 0 AND NOT rc EQUAL 0)
    message(FATAL_ERROR "the stage that only reads the job model does not compile:\n${err}")
  elseif(NOT plant EQUAL 0 AND rc EQUAL 0)
    list(APPEND open "${table}, way in ${plant}")
  endif()
endforeach()

if(open)
  string(REPLACE ";" "\n  " got "${open}")
  message(FATAL_ERROR "ways into the job model's storage from outside input/ that compile "
                      "(tests/data/job_model_access/stage.cpp names each):\n  ${got}")
endif()
list(LENGTH cases n)
math(EXPR n "${n} - 1")
message(STATUS "no way of the ${n} into the job model's storage compiles outside input/")
