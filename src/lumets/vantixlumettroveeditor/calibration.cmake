# The calibration editor.

target_sources(VantixLumetTroveEditor PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/calibrationeditor.h ${CMAKE_CURRENT_LIST_DIR}/calibrationeditor.cpp
)
