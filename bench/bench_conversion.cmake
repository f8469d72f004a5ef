# The references: libyuv (the converter links it too) and, where installed, OpenCV's demosaic.
find_library(VANTIX_OPENCV_IMGPROC opencv_imgproc)
find_library(VANTIX_OPENCV_CORE opencv_core)
find_path(VANTIX_OPENCV_INCLUDE_DIR opencv2/imgproc.hpp PATH_SUFFIXES opencv4)
vantix_add_benchmark(bench_conversion
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_conversion.cpp
    LIBRARIES VantixLumetTroveEditorFoundation vantixutility ${VANTIX_YUV_LIBRARY})
if(VANTIX_OPENCV_IMGPROC AND VANTIX_OPENCV_CORE AND VANTIX_OPENCV_INCLUDE_DIR)
    target_include_directories(bench_conversion PRIVATE ${VANTIX_OPENCV_INCLUDE_DIR})
    target_link_libraries(bench_conversion PRIVATE ${VANTIX_OPENCV_IMGPROC} ${VANTIX_OPENCV_CORE})
    target_compile_definitions(bench_conversion PRIVATE VANTIX_BENCH_OPENCV)
else()
    message(STATUS "bench_conversion: OpenCV imgproc not found, the demosaic runs without its reference")
endif()
