# Each editor opened through the host's factory beside its Designer form with the style sheet; the forms
# are built from the plug-in's .ui files, the tools come from the stand-in host's catalogue.
set(VANTIX_EDITOR_SOURCE_DIR ${CMAKE_SOURCE_DIR}/src/lumets/vantixlumettroveeditor)
vantix_add_benchmark(bench_editoropen
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_editoropen.cpp
            ${CMAKE_SOURCE_DIR}/platform/editorhost/toolcatalog.cpp
            ${CMAKE_SOURCE_DIR}/platform/editorhost/hostimage.cpp
    LIBRARIES VantixLumetTroveEditor VantixDataProcessingGui VantixLumetTrove VantixDataProcessingCore Qt5::Widgets)
set_target_properties(bench_editoropen PROPERTIES AUTOUIC_SEARCH_PATHS
    "${VANTIX_EDITOR_SOURCE_DIR};${VANTIX_EDITOR_SOURCE_DIR}/matchingeditor_base;${VANTIX_EDITOR_SOURCE_DIR}/calibrationeditor")
target_include_directories(bench_editoropen PRIVATE
    ${CMAKE_SOURCE_DIR}/platform/editorhost ${VANTIX_EDITOR_SOURCE_DIR}/imageeditor)
target_compile_definitions(bench_editoropen PRIVATE VANTIX_PLUGIN_FOLDER="${VANTIX_PLUGIN_OUTPUT_DIRECTORY}")
add_dependencies(bench_editoropen VantixLumetTroveEditor)
