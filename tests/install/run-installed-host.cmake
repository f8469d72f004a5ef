# Installs the build into a fresh prefix, moves the prefix, and builds and runs hosts against it: the
# example host through CMake with a Qt that offers widgets only (no Qml, Quick or Multimedia CMake
# packages), a QML host that asks for the package's component Qml, and a tiny host through pkg-config
# and a plain compiler command line.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DINSTALL_TEST_DIR=... -DVERSION=... -DQT5_CMAKE_DIR=...
#         -DCXX=... -DPKG_CONFIG=... [-DHOST_FLAGS=...] -P run-installed-host.cmake
file(REMOVE_RECURSE ${WORK_DIR})
set(staged ${WORK_DIR}/staged)
set(prefix ${WORK_DIR}/moved)

function(step name)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output
                    TIMEOUT 120)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${name} failed (${result}):\n${output}")
    endif()
    set(step_output "${output}" PARENT_SCOPE)
endfunction()

# Fails unless `text` holds a match of each regular expression that follows.
function(expect what text)
    foreach(pattern IN LISTS ARGN)
        if(NOT text MATCHES "${pattern}")
            message(FATAL_ERROR "${what}: no match of \"${pattern}\" in:\n${text}")
        endif()
    endforeach()
endfunction()

step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${staged})
# Nothing of the installed tree may depend on where it was installed.
file(RENAME ${staged} ${prefix})

# The installed libraries carry their version: libX.so.1.2.0 with the SONAME libX.so.1.
set(gui ${prefix}/lib/libVantixDataProcessingGui.so)
if(NOT EXISTS ${gui}.${VERSION} OR NOT IS_SYMLINK ${gui})
    message(FATAL_ERROR "the framework library is not installed as ${gui}.${VERSION} with the link ${gui}")
endif()
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
step("read the framework's SONAME" readelf -d ${gui}.${VERSION})
expect("the framework library's SONAME" "${step_output}"
       "\\(SONAME\\)[^\n]*\\[libVantixDataProcessingGui\\.so\\.${major}\\]")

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

# A Qt whose CMake packages are those of a widgets-only machine: Core, Gui and Widgets.
set(widgets_qt ${WORK_DIR}/qt-widgets-only)
file(MAKE_DIRECTORY ${widgets_qt})
foreach(package Qt5 Qt5Core Qt5Gui Qt5Widgets)
    file(CREATE_LINK ${QT5_CMAKE_DIR}/${package} ${widgets_qt}/${package} SYMBOLIC)
endforeach()

# The example host, with that Qt.
step("configure the example host with a widgets-only Qt" ${CMAKE_COMMAND} -S ${INSTALL_TEST_DIR}/host
     -B ${WORK_DIR}/host -DCMAKE_PREFIX_PATH=${prefix} -DQt5_DIR=${widgets_qt}/Qt5
     "-DCMAKE_CXX_FLAGS=${HOST_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}")
file(STRINGS ${WORK_DIR}/host/CMakeCache.txt qml_dir REGEX "^Qt5Qml_DIR:")
if(NOT qml_dir MATCHES "NOTFOUND")
    message(FATAL_ERROR "the widgets-only configure found Qt's Qml package: ${qml_dir}")
endif()
step("build the example host" ${CMAKE_COMMAND} --build ${WORK_DIR}/host)
step("read the example host's libraries" readelf -d ${WORK_DIR}/host/installedhost)
expect("the example host's libraries" "${step_output}"
       "\\(NEEDED\\)[^\n]*\\[libVantixDataProcessingGui\\.so\\.${major}\\]")
step("run the example host" ${WORK_DIR}/host/installedhost --drive)
message("${step_output}")
set(help_address "https://help\\.example\\.invalid/editors/vantixLumetRegionSelection\\.html")
expect("the example host" "${step_output}"
       "(^|\n)18 editors\n"
       "help address copied: ${help_address}\n"
       "help opened: ${help_address}\n"
       "editor RegionSelectionEditor closed\n")

# A QML host asks for the component Qml: it builds with the whole Qt, and is refused by the widgets-only one.
step("configure the QML host" ${CMAKE_COMMAND} -S ${INSTALL_TEST_DIR}/qmlhost -B ${WORK_DIR}/qmlhost
     -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_CXX_FLAGS=${HOST_FLAGS}")
step("build the QML host" ${CMAKE_COMMAND} --build ${WORK_DIR}/qmlhost)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${INSTALL_TEST_DIR}/qmlhost -B ${WORK_DIR}/qmlhost-widgets-only
                -DCMAKE_PREFIX_PATH=${prefix} -DQt5_DIR=${widgets_qt}/Qt5
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "a widgets-only Qt gave the package's component Qml:\n${output}")
endif()
expect("the QML host with a widgets-only Qt" "${output}" "the component Qml needs Qt.s CMake packages Qt5Qml")

# The tiny host: pkg-config and a plain compiler command line, with the pkg-config files of the moved
# prefix and of Qt's Core, Gui and Widgets only.
execute_process(COMMAND ${PKG_CONFIG} --variable=pcfiledir Qt5Widgets OUTPUT_VARIABLE qt_pc_dir
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(widgets_pc ${WORK_DIR}/pkgconfig-widgets-only)
file(MAKE_DIRECTORY ${widgets_pc})
foreach(module Qt5Core Qt5Gui Qt5Widgets)
    file(CREATE_LINK ${qt_pc_dir}/${module}.pc ${widgets_pc}/${module}.pc SYMBOLIC)
endforeach()
unset(ENV{PKG_CONFIG_PATH})
set(ENV{PKG_CONFIG_LIBDIR} "${prefix}/lib/pkgconfig:${widgets_pc}")
step("pkg-config --cflags --libs" ${PKG_CONFIG} --cflags --libs VantixDataProcessingGui)
separate_arguments(package_flags UNIX_COMMAND "${step_output}")
step("pkg-config --variable=libdir" ${PKG_CONFIG} --variable=libdir VantixDataProcessingGui)
string(STRIP "${step_output}" libdir)
step("pkg-config --variable=plugindir" ${PKG_CONFIG} --variable=plugindir VantixDataProcessingGui)
string(STRIP "${step_output}" plugindir)
separate_arguments(host_flags UNIX_COMMAND "${HOST_FLAGS}")
step("compile the tiny host" ${CXX} -std=c++17 ${host_flags} ${INSTALL_TEST_DIR}/tinyhost/main.cpp
     -o ${WORK_DIR}/tinyhost ${package_flags} -Wl,-rpath,${libdir})
step("run the tiny host" ${WORK_DIR}/tinyhost ${plugindir})
expect("the tiny host" "${step_output}" "(^|\n)18 editors\n" "(^|\n)RegionSelectionEditor\tEditor for Region Selection\n")
