vantix_add_benchmark(bench_view SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_view.cpp LIBRARIES vantix_imageeditor)
