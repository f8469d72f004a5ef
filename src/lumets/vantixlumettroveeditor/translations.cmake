# The translation catalogues, compiled by lrelease at build time into the foundation; lupdate runs only
# through its own target, so that a build never rewrites the .ts files.
set(VANTIX_TS_FILES
    ${CMAKE_CURRENT_LIST_DIR}/translations/vantixlumettrove_zh.ts
    ${CMAKE_CURRENT_LIST_DIR}/translations/vantixlumettrove_en.ts
    ${CMAKE_CURRENT_LIST_DIR}/translations/vantixlumettrove_ja.ts
    ${CMAKE_CURRENT_LIST_DIR}/translations/vantixlumettrove_ko.ts)
set(VANTIX_QM_DIR ${CMAKE_CURRENT_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${VANTIX_QM_DIR})
set_source_files_properties(${VANTIX_TS_FILES} PROPERTIES OUTPUT_LOCATION ${VANTIX_QM_DIR})
qt5_add_translation(VANTIX_QM_FILES ${VANTIX_TS_FILES})

set(VANTIX_TRANSLATIONS_QRC ${VANTIX_QM_DIR}/lumet_translations.qrc)
file(WRITE ${VANTIX_TRANSLATIONS_QRC}.in "<RCC>\n    <qresource prefix=\"/lumet_translations\">\n")
foreach(qm ${VANTIX_QM_FILES})
    get_filename_component(qm_name ${qm} NAME)
    file(APPEND ${VANTIX_TRANSLATIONS_QRC}.in "        <file alias=\"${qm_name}\">${qm_name}</file>\n")
endforeach()
file(APPEND ${VANTIX_TRANSLATIONS_QRC}.in "    </qresource>\n</RCC>\n")
configure_file(${VANTIX_TRANSLATIONS_QRC}.in ${VANTIX_TRANSLATIONS_QRC} COPYONLY)
set(VANTIX_TRANSLATIONS_CPP ${VANTIX_QM_DIR}/qrc_lumet_translations.cpp)
add_custom_command(OUTPUT ${VANTIX_TRANSLATIONS_CPP}
    COMMAND Qt5::rcc -name lumet_translations -compress 9 -threshold 0 -o ${VANTIX_TRANSLATIONS_CPP} ${VANTIX_TRANSLATIONS_QRC}
    DEPENDS ${VANTIX_QM_FILES} ${VANTIX_TRANSLATIONS_QRC}
    WORKING_DIRECTORY ${VANTIX_QM_DIR}
    COMMENT "Compiling the translation catalogues into the plug-in")
set_source_files_properties(${VANTIX_TRANSLATIONS_CPP} PROPERTIES GENERATED TRUE SKIP_AUTOMOC TRUE SKIP_AUTOUIC TRUE)
target_sources(VantixLumetTroveEditorFoundation PRIVATE ${VANTIX_TRANSLATIONS_CPP})

# The sources lupdate reads; tst_lupdatecatalogues runs it over the same ones.
set(VANTIX_LUPDATE_SOURCES ${CMAKE_SOURCE_DIR}/src/lumets ${CMAKE_SOURCE_DIR}/src/libs/vantixdataprocessinggui)
set_property(GLOBAL PROPERTY VANTIX_LUPDATE_SOURCES ${VANTIX_LUPDATE_SOURCES})
set_property(GLOBAL PROPERTY VANTIX_TS_DIR ${CMAKE_CURRENT_LIST_DIR}/translations)
add_custom_target(vantixlumettrove_lupdate
    COMMAND Qt5::lupdate -locations none ${VANTIX_LUPDATE_SOURCES} -ts ${VANTIX_TS_FILES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Updating the translation catalogues from the sources"
    VERBATIM)
