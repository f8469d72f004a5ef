# The measurement editor.
target_sources(VantixLumetTroveEditor PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/metrology1deditor.h ${CMAKE_CURRENT_LIST_DIR}/metrology1deditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/metrology1deditor.ui
)
