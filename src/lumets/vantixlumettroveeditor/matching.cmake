# The matching editors.

target_sources(VantixLumetTroveEditor PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/matchingeditorbase.h ${CMAKE_CURRENT_LIST_DIR}/matchingeditorbase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/geometricpatternmatchingeditorbasic.h ${CMAKE_CURRENT_LIST_DIR}/geometricpatternmatchingeditorbasic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/geometricpatternmatchingeditorpro.h ${CMAKE_CURRENT_LIST_DIR}/geometricpatternmatchingeditorpro.cpp
    ${CMAKE_CURRENT_LIST_DIR}/templatematchingeditorbasic.h ${CMAKE_CURRENT_LIST_DIR}/templatematchingeditorbasic.cpp
)
