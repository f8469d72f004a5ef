# The matching editors: their common base with its form and icons, and the three editors.
target_sources(VantixLumetTroveEditor PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/matchingeditor_base/matchingeditorbase.h
    ${CMAKE_CURRENT_LIST_DIR}/matchingeditor_base/matchingeditorbase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/matchingeditor_base/matchingeditorbase.ui
    ${CMAKE_CURRENT_LIST_DIR}/matchingeditor_base/matching.qrc
    ${CMAKE_CURRENT_LIST_DIR}/geometricpatternmatchingeditorbasic.h ${CMAKE_CURRENT_LIST_DIR}/geometricpatternmatchingeditorbasic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/geometricpatternmatchingeditorpro.h ${CMAKE_CURRENT_LIST_DIR}/geometricpatternmatchingeditorpro.cpp
    ${CMAKE_CURRENT_LIST_DIR}/templatematchingeditorbasic.h ${CMAKE_CURRENT_LIST_DIR}/templatematchingeditorbasic.cpp
)
