# The 1-D edge measurement's settings record, its rectangle and the edge profile behind the preview.
target_sources(VantixLumetTrove PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/rectangle2.h
    ${CMAKE_CURRENT_LIST_DIR}/src/rectangle2.cpp
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/metrology1dsettings.h
    ${CMAKE_CURRENT_LIST_DIR}/src/metrology1dsettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/edgeprofile.h
    ${CMAKE_CURRENT_LIST_DIR}/src/edgeprofile.cpp)
# The profile is sampled on every change the user makes.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/src/edgeprofile.cpp PROPERTIES COMPILE_OPTIONS "-O3")
