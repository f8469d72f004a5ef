vantix_add_benchmark(bench_imagesource
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_imagesource.cpp
    LIBRARIES VantixDataProcessingGui Qt5::Gui Qt5::Multimedia)
