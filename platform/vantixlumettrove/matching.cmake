# The matching tools' settings, policy and edges.
target_sources(VantixLumetTrove PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/matchingsettings.h
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/matchingpolicy.h
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/matchingedges.h
    ${CMAKE_CURRENT_LIST_DIR}/src/matchingedges.cpp)
