vantix_add_benchmark(bench_conversion
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_conversion.cpp
    LIBRARIES VantixLumetTroveEditorFoundation)
