# The colour classifier editor and the teach workflow.

target_sources(VantixLumetTroveEditor PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/colorclassifiereditor.h ${CMAKE_CURRENT_LIST_DIR}/colorclassifiereditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/colorclassifiereditor.ui
)
