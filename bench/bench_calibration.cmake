vantix_add_benchmark(bench_calibration
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_calibration.cpp
    LIBRARIES VantixLumetTroveEditor VantixDataProcessingGui VantixLumetTrove VantixDataProcessingCore Qt5::Widgets
              ${CMAKE_DL_LIBS})
