# The calibration tool's records and training result.
target_sources(VantixLumetTrove PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/calibrationcoordinates.h
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/calibrationtrainingresult.h
    ${CMAKE_CURRENT_LIST_DIR}/src/calibrationtrainingresult.cpp
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/calibrationplate.h
    ${CMAKE_CURRENT_LIST_DIR}/src/calibrationplate.cpp)
