# The calibration editor, its form and icons, and the folder of built-in calibration plates that the
# build writes beside the plug-in file.
set(VANTIX_CALIBRATION_DIR ${CMAKE_CURRENT_LIST_DIR}/calibrationeditor)
target_sources(VantixLumetTroveEditor PRIVATE
    ${VANTIX_CALIBRATION_DIR}/calibrationeditor.h
    ${VANTIX_CALIBRATION_DIR}/calibrationeditor.cpp
    ${VANTIX_CALIBRATION_DIR}/calibrationeditor.ui
    ${VANTIX_CALIBRATION_DIR}/calibrationfilecopies.h
    ${VANTIX_CALIBRATION_DIR}/calibrationfilecopies.cpp
    ${VANTIX_CALIBRATION_DIR}/calibrationplatelist.h
    ${VANTIX_CALIBRATION_DIR}/calibrationplatelist.cpp
    ${VANTIX_CALIBRATION_DIR}/calibrationresulttext.h
    ${VANTIX_CALIBRATION_DIR}/calibrationresulttext.cpp
    ${VANTIX_CALIBRATION_DIR}/calibrationeditor.qrc)

set(VANTIX_PLATE_FOLDER_NAME VantixLumetTrove)
set(VANTIX_PLATE_OUTPUT_DIR ${VANTIX_PLUGIN_OUTPUT_DIRECTORY}/${VANTIX_PLATE_FOLDER_NAME})
# Each plate file with its printable document.
set(VANTIX_PLATE_SOURCES)
foreach(plate plate_30mm plate_100mm plate_400mm)
    list(APPEND VANTIX_PLATE_SOURCES ${VANTIX_CALIBRATION_DIR}/plates/${plate}.vcal ${VANTIX_CALIBRATION_DIR}/plates/${plate}.pdf)
endforeach()
set(VANTIX_PLATE_OUTPUTS)
foreach(plate ${VANTIX_PLATE_SOURCES})
    get_filename_component(plate_name ${plate} NAME)
    add_custom_command(OUTPUT ${VANTIX_PLATE_OUTPUT_DIR}/${plate_name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTIX_PLATE_OUTPUT_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${plate} ${VANTIX_PLATE_OUTPUT_DIR}/${plate_name}
        DEPENDS ${plate}
        VERBATIM)
    list(APPEND VANTIX_PLATE_OUTPUTS ${VANTIX_PLATE_OUTPUT_DIR}/${plate_name})
endforeach()
add_custom_target(VantixLumetTroveCalibrationPlates DEPENDS ${VANTIX_PLATE_OUTPUTS}
    COMMENT "Writing the built-in calibration plates beside the plug-in")
add_dependencies(VantixLumetTroveEditor VantixLumetTroveCalibrationPlates)

include(GNUInstallDirs)
install(DIRECTORY ${VANTIX_PLATE_OUTPUT_DIR} DESTINATION ${CMAKE_INSTALL_LIBDIR}/vantix/plugins)
