/*
 * Declares a Data Matrix reader that leaves settings handling to DataCodeBase.
 */
#pragma once

#include <vantixlumettrove/datacodebase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class DataMatrixCodeBasic : public DataCodeBase
{
    VANTIX_OBJECT_PROTOCOL(DataMatrixCodeBasic)

public:
    // Filled in field order: maxNumCodes 3, defaultNumCodes 1; reordering DatacodePolicy would
    // silently swap them.
    static constexpr DatacodePolicy csm_datacodePolicy{3, 1};

    DataMatrixCodeBasic();
    ~DataMatrixCodeBasic() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
