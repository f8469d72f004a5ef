# Records of the barcode, Data Matrix and QR code readers.
target_sources(VantixLumetTrove PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/barcodetype.h
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/barcodepolicy.h
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/barcodesettings.h
    ${CMAKE_CURRENT_LIST_DIR}/src/barcodesettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/datacodepolicy.h
    ${CMAKE_CURRENT_LIST_DIR}/include/vantixlumettrove/datacodesettings.h
    ${CMAKE_CURRENT_LIST_DIR}/src/datacodesettings.cpp)
