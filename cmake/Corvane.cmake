# Helpers shared by every folder's CMakeLists.txt.
include_guard(GLOBAL)

# corvane_warnings(target): the project's warning set, as errors.
# The fuzz build (clang) shows the warnings without stopping on them: the gcc builds are
# the ones that hold the code to them.
function(corvane_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    if(NOT CORVANE_FUZZ)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# corvane_module(target SOURCES ...): a shared module loaded by name at run time
# (driver, action library). Hidden visibility; it must really unload, hence -fno-gnu-unique (gcc; clang makes no unique symbols).
function(corvane_module target)
    cmake_parse_arguments(ARG "" "OUTPUT_NAME" "SOURCES;LIBS" ${ARGN})
    add_library(${target} MODULE ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".so"
        CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
        LIBRARY_OUTPUT_DIRECTORY ${CORVANE_BIN_DIR})
    if(ARG_OUTPUT_NAME)
        set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
    endif()
    target_compile_options(${target} PRIVATE $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CXX_COMPILER_ID:GNU>>:-fno-gnu-unique>)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    corvane_warnings(${target})
endfunction()

# corvane_test(name SOURCES ... LIBS ... [LABELS ...] [WINDOW]): one test executable under CTest,
# labelled with its folder's name in lower case. GoogleTest's main is linked unless
# the sources bring their own (QTEST or OWN_MAIN).
function(corvane_test name)
    cmake_parse_arguments(ARG "QTEST;OWN_MAIN" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    if(ARG_QTEST)
        target_link_libraries(${name} PRIVATE Qt6::Test)
    elseif(ARG_OWN_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
    endif()
    corvane_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    # The folder that holds tests/ names the label: Exe/Corvane/dataitems/tests -> dataitems.
    get_filename_component(parent "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    if(parent STREQUAL "tests")
        get_filename_component(parent "${CMAKE_CURRENT_SOURCE_DIR}" DIRECTORY)
        get_filename_component(parent "${parent}" NAME)
    endif()
    string(TOLOWER "${parent}" label)
    set(timeout 300)
    if(ARG_TIMEOUT)
        set(timeout ${ARG_TIMEOUT})
    endif()
    set_tests_properties(${name} PROPERTIES LABELS "${label};${ARG_LABELS}" TIMEOUT ${timeout}
        ENVIRONMENT "CORVANE_BIN_DIR=${CORVANE_BIN_DIR};QT_QPA_PLATFORM=offscreen")
endfunction()
