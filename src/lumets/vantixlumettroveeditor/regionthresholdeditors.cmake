# The region and threshold editors.
target_sources(VantixLumetTroveEditor PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/featureextractioneditor.h ${CMAKE_CURRENT_LIST_DIR}/featureextractioneditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/featureextractioneditor.ui
    ${CMAKE_CURRENT_LIST_DIR}/regionmorphologyeditor.h ${CMAKE_CURRENT_LIST_DIR}/regionmorphologyeditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/regionmorphologyeditor.ui
    ${CMAKE_CURRENT_LIST_DIR}/regionselectioneditor.h ${CMAKE_CURRENT_LIST_DIR}/regionselectioneditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/regionselectioneditor.ui
    ${CMAKE_CURRENT_LIST_DIR}/thresholdabsoluteeditor.h ${CMAKE_CURRENT_LIST_DIR}/thresholdabsoluteeditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/thresholdabsoluteeditor.ui
    ${CMAKE_CURRENT_LIST_DIR}/thresholdautoeditor.h ${CMAKE_CURRENT_LIST_DIR}/thresholdautoeditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/thresholdautoeditor.ui
    ${CMAKE_CURRENT_LIST_DIR}/thresholdrelativeeditor.h ${CMAKE_CURRENT_LIST_DIR}/thresholdrelativeeditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/thresholdrelativeeditor.ui)
