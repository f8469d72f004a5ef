# editorhost --list against a bare process that only creates the application and dlopens the plug-in.
add_executable(bench_editorhost_probe ${CMAKE_CURRENT_LIST_DIR}/bench_editorhost_probe.cpp)
target_link_libraries(bench_editorhost_probe PRIVATE Qt5::Widgets ${CMAKE_DL_LIBS})

vantix_add_benchmark(bench_editorhost SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_editorhost.cpp LIBRARIES ${CMAKE_DL_LIBS})
target_compile_definitions(bench_editorhost PRIVATE
    VANTIX_EDITORHOST="$<TARGET_FILE:editorhost>"
    VANTIX_DLOPEN_PROBE="$<TARGET_FILE:bench_editorhost_probe>"
    VANTIX_PLUGIN_FILE="$<TARGET_FILE:VantixLumetTroveEditor>")
add_dependencies(bench_editorhost editorhost bench_editorhost_probe VantixLumetTroveEditor)
