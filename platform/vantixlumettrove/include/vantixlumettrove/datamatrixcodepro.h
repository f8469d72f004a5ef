#pragma once

#include <vantixlumettrove/datacodebase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class DataMatrixCodePro : public DataCodeBase
{
    VANTIX_OBJECT_PROTOCOL(DataMatrixCodePro)

public:
    static const DatacodePolicy csm_datacodePolicy;

    DataMatrixCodePro();
    ~DataMatrixCodePro() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
