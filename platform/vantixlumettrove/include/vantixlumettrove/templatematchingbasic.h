#pragma once

#include <vantixlumettrove/matchingbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class TemplateMatchingBasic : public MatchingBase
{
    VANTIX_OBJECT_PROTOCOL(TemplateMatchingBasic)

public:
    TemplateMatchingBasic();
    ~TemplateMatchingBasic() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
