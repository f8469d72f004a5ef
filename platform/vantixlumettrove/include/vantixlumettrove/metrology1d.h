#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class Metrology1D : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(Metrology1D)

public:
    Metrology1D();
    ~Metrology1D() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
