# Peak memory of editorhost opening each editor with and without a 20-megapixel image. The smoke run
# of the suite opens one teach editor only.
vantix_add_benchmark(bench_editormemory SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_editormemory.cpp
    LIBRARIES Qt5::Gui
    SMOKE_ARGS --benchmark_filter=Memory/ColorClassifierBasicEditor)
target_compile_definitions(bench_editormemory PRIVATE VANTIX_EDITORHOST="$<TARGET_FILE:editorhost>")
add_dependencies(bench_editormemory editorhost VantixLumetTroveEditor)
