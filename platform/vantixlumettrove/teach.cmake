# The teach-based tools: the colour classifier and the pieces every trainable stand-in shares.
target_sources(VantixLumetTrove PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/trainingcontrol.h
    ${CMAKE_CURRENT_LIST_DIR}/src/trainingcontrol.cpp
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/teachinputs.h
    ${CMAKE_CURRENT_LIST_DIR}/src/teachinputs.cpp)
# The content comparison runs after every brush stroke.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/src/teachinputs.cpp PROPERTIES COMPILE_OPTIONS "-O3")
