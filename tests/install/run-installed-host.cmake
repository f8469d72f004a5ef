# Installs the build into a fresh prefix, builds the tiny host against it and runs it.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DHOST_SOURCE_DIR=... -DVERSION=... [-DHOST_FLAGS=...] -P run-installed-host.cmake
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
# The installed libraries carry their version: libX.so.1.2.0 with the SONAME libX.so.1.
set(gui ${prefix}/lib/libVantixDataProcessingGui.so)
if(NOT EXISTS ${gui}.${VERSION} OR NOT IS_SYMLINK ${gui})
    message(FATAL_ERROR "the framework library is not installed as ${gui}.${VERSION} with the link ${gui}")
endif()
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
step("read the framework's SONAME" readelf -d ${gui}.${VERSION})
if(NOT step_output MATCHES "\\(SONAME\\)[^\n]*\\[libVantixDataProcessingGui\\.so\\.${major}\\]")
    message(FATAL_ERROR "the framework library has no SONAME libVantixDataProcessingGui.so.${major}:\n${step_output}")
endif()

# Every exported target names each include folder once.
file(STRINGS ${prefix}/lib/cmake/VantixDataProcessingGui/VantixDataProcessingGuiTargets.cmake include_lines
     REGEX "INTERFACE_INCLUDE_DIRECTORIES")
foreach(line IN LISTS include_lines)
    string(REGEX REPLACE ".*INTERFACE_INCLUDE_DIRECTORIES \"([^\"]*)\".*" "\\1" folders "${line}")
    set(unique ${folders})
    list(REMOVE_DUPLICATES unique)
    if(NOT unique STREQUAL folders)
        message(FATAL_ERROR "an exported target names an include folder twice: ${line}")
    endif()
endforeach()

step("configure the host" ${CMAKE_COMMAND} -S ${HOST_SOURCE_DIR} -B ${WORK_DIR}/host
     -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_CXX_FLAGS=${HOST_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}")
step("build the host" ${CMAKE_COMMAND} --build ${WORK_DIR}/host)
step("read the host's libraries" readelf -d ${WORK_DIR}/host/installedhost)
if(NOT step_output MATCHES "\\(NEEDED\\)[^\n]*\\[libVantixDataProcessingGui\\.so\\.${major}\\]")
    message(FATAL_ERROR "the host does not link the versioned framework library:\n${step_output}")
endif()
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
