vantix_add_benchmark(bench_metrology SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_metrology.cpp
    LIBRARIES VantixLumetTroveEditor VantixDataProcessingGui VantixLumetTrove VantixDataProcessingCore Qt5::Widgets
              ${CMAKE_DL_LIBS})
