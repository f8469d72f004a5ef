# The region and threshold editors' shared helpers; the editors' own file pairs and forms are listed
# with the plug-in's editor classes.
target_sources(VantixLumetTroveEditor PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/editortoolcall.h
    ${CMAKE_CURRENT_LIST_DIR}/editortoolcall.cpp)
