# The barcode, Data Matrix and QR code editors.
target_sources(VantixLumetTroveEditor PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/codereaderwidgets.h ${CMAKE_CURRENT_LIST_DIR}/codereaderwidgets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/barcodeeditorbasic.h ${CMAKE_CURRENT_LIST_DIR}/barcodeeditorbasic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/barcodeeditorbasic.ui
    ${CMAKE_CURRENT_LIST_DIR}/barcodeeditorpro.h ${CMAKE_CURRENT_LIST_DIR}/barcodeeditorpro.cpp
    ${CMAKE_CURRENT_LIST_DIR}/barcodeeditorpro.ui
    ${CMAKE_CURRENT_LIST_DIR}/datacodeeditorcommon.h ${CMAKE_CURRENT_LIST_DIR}/datacodeeditorcommon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datacodeeditorbasic.h ${CMAKE_CURRENT_LIST_DIR}/datacodeeditorbasic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datacodeeditorbasic.ui
    ${CMAKE_CURRENT_LIST_DIR}/datacodeeditorpro.h ${CMAKE_CURRENT_LIST_DIR}/datacodeeditorpro.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datacodeeditorpro.ui
    ${CMAKE_CURRENT_LIST_DIR}/datamatrixcodeeditorbasic.h ${CMAKE_CURRENT_LIST_DIR}/datamatrixcodeeditorbasic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datamatrixcodeeditorpro.h ${CMAKE_CURRENT_LIST_DIR}/datamatrixcodeeditorpro.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qrcodeeditorbasic.h ${CMAKE_CURRENT_LIST_DIR}/qrcodeeditorbasic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qrcodeeditorpro.h ${CMAKE_CURRENT_LIST_DIR}/qrcodeeditorpro.cpp
)
