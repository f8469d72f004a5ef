# The plug-in's entry points, its static description and the registration of its editor types.

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/license.txt)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/license.txt VANTIX_LICENSE)
string(STRIP "${VANTIX_LICENSE}" VANTIX_LICENSE)
string(REPLACE "\\" "\\\\" VANTIX_LICENSE "${VANTIX_LICENSE}")
string(REPLACE "\"" "\\\"" VANTIX_LICENSE "${VANTIX_LICENSE}")
string(REPLACE "\n" "\\n" VANTIX_LICENSE "${VANTIX_LICENSE}")
set(VANTIX_VENDOR "Corvane")
set(VANTIX_COPYRIGHT "Copyright (C) 2019-2026 Corvane. All rights reserved.")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/vantixlumettroveeditor_info.json.in
               ${CMAKE_CURRENT_BINARY_DIR}/vantixlumettroveeditor_info.json @ONLY)
file(READ ${CMAKE_CURRENT_BINARY_DIR}/vantixlumettroveeditor_info.json VANTIX_STATIC_INFO)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/vantixlumettroveeditor_info.cpp.in
               ${CMAKE_CURRENT_BINARY_DIR}/vantixlumettroveeditor_info.cpp @ONLY)

target_sources(VantixLumetTroveEditor PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/plugin.h
    ${CMAKE_CURRENT_SOURCE_DIR}/plugin.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/vantixlumettroveeditor_info.h
    ${CMAKE_CURRENT_BINARY_DIR}/vantixlumettroveeditor_info.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/editortyperegistration.cpp)

