# Runs the include check on one small tree and judges its verdict:
#   cmake -DCHECKER=<CheckLayers.cmake> -DTREE=<folder> -DSTAMP=<file>
#         [-DEXPECT=<line>|<line>...] -P RunCheck.cmake
# Without EXPECT the tree must pass and the stamp be made; with it the check
# must fail, report each line given, and leave no stamp.
file(REMOVE "${STAMP}")
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -DSTAMP=${STAMP} -P ${CHECKER}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT EXPECT)
  if(NOT result EQUAL 0 OR NOT EXISTS "${STAMP}")
    message(FATAL_ERROR "the check refused a tree that keeps to its layers")
  endif()
  return()
endif()
if(result EQUAL 0 OR EXISTS "${STAMP}")
  message(FATAL_ERROR "the check passed a tree that breaks its layers")
endif()
string(REPLACE "|" ";" expected "${EXPECT}")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report: ${line}")
  endif()
endforeach()
