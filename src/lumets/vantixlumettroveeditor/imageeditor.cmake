# The image overlay editor (view, tool bars, overlays) as an object library linked into the plug-in.
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/imageeditor ${CMAKE_CURRENT_BINARY_DIR}/imageeditor)
target_link_libraries(VantixLumetTroveEditor PRIVATE vantix_imageeditor)
