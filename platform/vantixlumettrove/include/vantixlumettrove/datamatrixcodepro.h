/*
 * Declares the Data Matrix reader with the higher code limit, again built on DataCodeBase.
 */
#pragma once

#include <vantixlumettrove/datacodebase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class DataMatrixCodePro : public DataCodeBase
{
    VANTIX_OBJECT_PROTOCOL(DataMatrixCodePro)

public:
    // Same default of 1 as DataMatrixCodeBasic, but maxNumCodes is 50 instead of 3.
    static constexpr DatacodePolicy csm_datacodePolicy{50, 1};

    DataMatrixCodePro();
    ~DataMatrixCodePro() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
