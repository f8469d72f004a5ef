# The plug-in's foundation: Qt helpers, style, the editors' tool calls, life cycle and refresh guard, spin-box
# editing, image and region conversion, background training with its dialog seam, teach-state display and training
# job, image loading, help label and expand button, and the compiled-in resources: every file of this folder.
# Built once as an object library whose objects go into the plug-in (and into the tests that use them).
set(VANTIX_FOUNDATION_DIR ${CMAKE_CURRENT_LIST_DIR})

add_library(VantixLumetTroveEditorFoundation OBJECT
    ${VANTIX_FOUNDATION_DIR}/backgroundexecutor.h
    ${VANTIX_FOUNDATION_DIR}/backgroundexecutor.cpp
    ${VANTIX_FOUNDATION_DIR}/initqttranslation.h
    ${VANTIX_FOUNDATION_DIR}/initqttranslation.cpp
    ${VANTIX_FOUNDATION_DIR}/qtutils.h
    ${VANTIX_FOUNDATION_DIR}/qtutils.cpp
    ${VANTIX_FOUNDATION_DIR}/vantixlumettrovecompanionbase.h
    ${VANTIX_FOUNDATION_DIR}/vantixlumettrovecompanionbase.cpp
    ${VANTIX_FOUNDATION_DIR}/vantixqt.h
    ${VANTIX_FOUNDATION_DIR}/vantixqt.cpp
    ${VANTIX_FOUNDATION_DIR}/userdialogs.h
    ${VANTIX_FOUNDATION_DIR}/userdialogs.cpp
    ${VANTIX_FOUNDATION_DIR}/teachstatedisplay.h
    ${VANTIX_FOUNDATION_DIR}/teachstatedisplay.cpp
    ${VANTIX_FOUNDATION_DIR}/trainingjob.h
    ${VANTIX_FOUNDATION_DIR}/trainingjob.cpp
    ${VANTIX_FOUNDATION_DIR}/toolgate.h
    ${VANTIX_FOUNDATION_DIR}/toolgate.cpp
    ${VANTIX_FOUNDATION_DIR}/toolcall.h
    ${VANTIX_FOUNDATION_DIR}/toolcall.cpp
    ${VANTIX_FOUNDATION_DIR}/toolfailurereport.h
    ${VANTIX_FOUNDATION_DIR}/toolfailurereport.cpp
    ${VANTIX_FOUNDATION_DIR}/editorlifecycle.h
    ${VANTIX_FOUNDATION_DIR}/editorlifecycle.cpp
    ${VANTIX_FOUNDATION_DIR}/refreshguard.h
    ${VANTIX_FOUNDATION_DIR}/refreshguard.cpp
    ${VANTIX_FOUNDATION_DIR}/keptvalues.h
    ${VANTIX_FOUNDATION_DIR}/keptvalues.cpp
    ${VANTIX_FOUNDATION_DIR}/spinboxediting.h
    ${VANTIX_FOUNDATION_DIR}/spinboxediting.cpp
    ${VANTIX_FOUNDATION_DIR}/buttonexpand.h
    ${VANTIX_FOUNDATION_DIR}/buttonexpand.cpp
    ${VANTIX_FOUNDATION_DIR}/imageloaderasync.h
    ${VANTIX_FOUNDATION_DIR}/imageloaderasync.cpp
    ${VANTIX_FOUNDATION_DIR}/imagefileloader.h
    ${VANTIX_FOUNDATION_DIR}/imagefileloader.cpp
    ${VANTIX_FOUNDATION_DIR}/labelgethelp.h
    ${VANTIX_FOUNDATION_DIR}/labelgethelp.cpp
    ${VANTIX_FOUNDATION_DIR}/foundationregistration.cpp
    ${VANTIX_FOUNDATION_DIR}/resources/vantix.qrc
    ${VANTIX_FOUNDATION_DIR}/resources/button_expand.qrc)
# Its files are included as <vantixlumettroveeditor_base/NAME.h>.
target_include_directories(VantixLumetTroveEditorFoundation PUBLIC ${CMAKE_SOURCE_DIR}/src/lumets)
target_link_libraries(VantixLumetTroveEditorFoundation PUBLIC
    VantixDataProcessingGui VantixLumetTrove VantixDataProcessingCore VantixDataProcessingCoreUtils vantixbase
    vantixutility GCBase_gcc_v3_1_Corvane_vantix Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Svg)
# The conversions are the hot path of every image shown.
set_source_files_properties(${VANTIX_FOUNDATION_DIR}/vantixqt.cpp PROPERTIES COMPILE_OPTIONS "-O3")
