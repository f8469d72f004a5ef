#pragma once

#include <vantixlumettrove/datacodebase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class DataMatrixCodeBasic : public DataCodeBase
{
    VANTIX_OBJECT_PROTOCOL(DataMatrixCodeBasic)

public:
    static const DatacodePolicy csm_datacodePolicy;

    DataMatrixCodeBasic();
    ~DataMatrixCodeBasic() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
