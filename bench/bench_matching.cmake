vantix_add_benchmark(bench_matching
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_matching.cpp
    LIBRARIES VantixLumetTroveEditor VantixDataProcessingGui VantixLumetTrove VantixDataProcessingCore Qt5::Widgets
              ${CMAKE_DL_LIBS})
