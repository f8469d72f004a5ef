# Installation: the framework and the libraries it stands on, the editor plug-in in a folder of its own,
# the public headers, a CMake package and a pkg-config file, so that a host can
#     find_package(VantixDataProcessingGui)
#     target_link_libraries(host PRIVATE Vantix::DataProcessingGui)
# (or use `pkg-config --cflags --libs VantixDataProcessingGui`) and load the plug-ins from
# VantixDataProcessingGui_PLUGIN_DIR (the variable plugindir of the pkg-config file).
include(CMakePackageConfigHelpers)

set(VANTIX_INSTALL_PLUGINDIR ${CMAKE_INSTALL_LIBDIR}/vantix/plugins)
set(VANTIX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/VantixDataProcessingGui)

# Exported name of each library: Vantix::<name>.
set(vantix_exported_libraries
    GCBase_gcc_v3_1_Corvane_vantix GCBase
    vantixbase Base
    vantixutility Utility
    VantixDataProcessingCoreUtils DataProcessingCoreUtils
    VantixDataProcessingCore DataProcessingCore
    VantixLumetTrove LumetTrove
    VantixDataProcessingGui DataProcessingGui)
set(vantix_exported_targets)
while(vantix_exported_libraries)
    list(POP_FRONT vantix_exported_libraries target name)
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        # Installed libraries find each other beside themselves.
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()
    if(type STREQUAL "SHARED_LIBRARY")
        # libX.so.1.2.0 with the SONAME libX.so.1; libX.so links.
        set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
    endif()
    list(APPEND vantix_exported_targets ${target})
endwhile()

# Each target names its installed include folder itself ($<INSTALL_INTERFACE:include>).
install(TARGETS ${vantix_exported_targets} EXPORT VantixDataProcessingGuiTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The plug-in is loaded at run time, never linked: it finds the libraries two folders up.
set_target_properties(VantixLumetTroveEditor PROPERTIES INSTALL_RPATH "$ORIGIN/../..")
install(TARGETS VantixLumetTroveEditor LIBRARY DESTINATION ${VANTIX_INSTALL_PLUGINDIR})

# Public headers: the framework's (its internal folder stays private), the core templates and the
# stand-in libraries' include folders.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/src/libs/vantixdataprocessinggui/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vantixdataprocessinggui
    FILES_MATCHING PATTERN "*.h" PATTERN "internal" EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/src/libs/vantixdataprocessingcore/utils
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vantixdataprocessingcore
    FILES_MATCHING PATTERN "*.h")
foreach(library gcbase vantixbase vantixutility vantixdataprocessingcore vantixlumettrove)
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/platform/${library}/include/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h")
endforeach()

install(EXPORT VantixDataProcessingGuiTargets NAMESPACE Vantix:: DESTINATION ${VANTIX_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/VantixDataProcessingGuiConfig.cmake.in
    ${CMAKE_BINARY_DIR}/VantixDataProcessingGuiConfig.cmake
    INSTALL_DESTINATION ${VANTIX_INSTALL_CMAKEDIR}
    PATH_VARS VANTIX_INSTALL_PLUGINDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/VantixDataProcessingGuiConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${CMAKE_BINARY_DIR}/VantixDataProcessingGuiConfig.cmake
    ${CMAKE_BINARY_DIR}/VantixDataProcessingGuiConfigVersion.cmake
    DESTINATION ${VANTIX_INSTALL_CMAKEDIR})

# The pkg-config file finds the prefix from its own folder.
file(RELATIVE_PATH VANTIX_PC_PREFIX_FROM_PCDIR /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" VANTIX_PC_PREFIX_FROM_PCDIR "${VANTIX_PC_PREFIX_FROM_PCDIR}")
configure_file(${CMAKE_SOURCE_DIR}/cmake/VantixDataProcessingGui.pc.in ${CMAKE_BINARY_DIR}/VantixDataProcessingGui.pc
    @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/VantixDataProcessingGui.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
