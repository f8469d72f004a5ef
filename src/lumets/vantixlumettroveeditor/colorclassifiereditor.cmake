# The colour classifier editor.
target_sources(VantixLumetTroveEditor PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/colorclassifiereditor.h ${CMAKE_CURRENT_LIST_DIR}/colorclassifiereditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/colorclassifiereditor.ui
)
