vantix_add_benchmark(bench_matching
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_matching.cpp
            ${CMAKE_SOURCE_DIR}/src/lumets/vantixlumettroveeditor/matchingeditor_base/edgepreviewoverlay.cpp
    LIBRARIES vantix_imageeditor VantixLumetTroveEditorFoundation VantixLumetTrove)
target_include_directories(bench_matching PRIVATE ${CMAKE_SOURCE_DIR}/src/lumets/vantixlumettroveeditor)
