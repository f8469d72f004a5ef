# Installs the build into a fresh prefix, builds the tiny host against it and runs it.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DHOST_SOURCE_DIR=... [-DHOST_FLAGS=...] -P run-installed-host.cmake
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(step name)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${name} failed (${result}):\n${output}")
    endif()
    set(step_output "${output}" PARENT_SCOPE)
endfunction()

step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
step("configure the host" ${CMAKE_COMMAND} -S ${HOST_SOURCE_DIR} -B ${WORK_DIR}/host
     -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_CXX_FLAGS=${HOST_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}")
step("build the host" ${CMAKE_COMMAND} --build ${WORK_DIR}/host)
step("run the host" ${WORK_DIR}/host/installedhost)
message("${step_output}")
if(NOT step_output MATCHES "\n18 editors\n")
    message(FATAL_ERROR "the installed host does not list the 18 editors")
endif()
foreach(module ColorClassifierBasicEditor RegionSelectionEditor CalibrationBasicEditor MeasurementsBasicEditor)
    if(NOT step_output MATCHES "(^|\n)${module}\t")
        message(FATAL_ERROR "the installed host does not list ${module}")
    endif()
endforeach()
