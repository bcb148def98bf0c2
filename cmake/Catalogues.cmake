# Qt Linguist catalogues beside the program (CorvaneFRA.qm, CorvRdaFRA.qm, ...).
include_guard(GLOBAL)

set(CORVANE_CATALOGUE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/release_catalogue.cmake)

# corvane_catalogue(NAME FOLDERS dir... [COMPLETE]): every translation source (*.ts) of the
# folders becomes one catalogue NAME.qm in bin/, which the installation takes along. With
# COMPLETE the build fails while any text of the sources has no finished translation.
function(corvane_catalogue name)
    cmake_parse_arguments(ARG "COMPLETE" "" "FOLDERS" ${ARGN})
    set(sources)
    foreach(folder ${ARG_FOLDERS})
        file(GLOB folder_sources CONFIGURE_DEPENDS ${folder}/*.ts)
        list(APPEND sources ${folder_sources})
    endforeach()
    if(NOT sources)
        message(FATAL_ERROR "corvane_catalogue(${name}): no .ts file in ${ARG_FOLDERS}")
    endif()
    set(complete OFF)
    if(ARG_COMPLETE)
        set(complete ON)
    endif()
    set(output ${CORVANE_BIN_DIR}/${name}.qm)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DLRELEASE=$<TARGET_FILE:Qt6::lrelease> -DOUTPUT=${output}
                -DCOMPLETE=${complete} -P ${CORVANE_CATALOGUE_SCRIPT} -- ${sources}
        DEPENDS ${sources} ${CORVANE_CATALOGUE_SCRIPT} Qt6::lrelease
        COMMENT "Catalogue ${name}.qm" VERBATIM)
    add_custom_target(catalogue-${name} ALL DEPENDS ${output})
endfunction()
