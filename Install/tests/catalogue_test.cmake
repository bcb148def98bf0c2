# The catalogue step: a complete source gives its catalogue; one with an unfinished or an
# untranslated text fails and leaves none.
#   cmake -DLRELEASE=... -DSCRIPT=release_catalogue.cmake -DFIXTURES=dir -DWORK=dir -P catalogue_test.cmake
function(release source output result_var)
    execute_process(COMMAND ${CMAKE_COMMAND} -DLRELEASE=${LRELEASE} -DOUTPUT=${output} -DCOMPLETE=ON
                            -P ${SCRIPT} -- ${FIXTURES}/${source}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message(STATUS "${source}: ${out}${err}")
    set(${result_var} ${result} PARENT_SCOPE)
endfunction()

file(REMOVE ${WORK}/complete.qm ${WORK}/unfinished.qm)
release(complete.ts ${WORK}/complete.qm complete_result)
if(NOT complete_result EQUAL 0 OR NOT EXISTS ${WORK}/complete.qm)
    message(FATAL_ERROR "a complete catalogue was refused")
endif()
release(unfinished.ts ${WORK}/unfinished.qm unfinished_result)
if(unfinished_result EQUAL 0 OR EXISTS ${WORK}/unfinished.qm)
    message(FATAL_ERROR "a catalogue with untranslated texts was accepted")
endif()
message(STATUS "catalogues: 2 passed, 0 failed")
