vantix_add_benchmark(bench_teach
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_teach.cpp
    LIBRARIES VantixLumetTroveEditor VantixDataProcessingGui VantixLumetTrove VantixDataProcessingCore Qt5::Widgets
              ${CMAKE_DL_LIBS})
