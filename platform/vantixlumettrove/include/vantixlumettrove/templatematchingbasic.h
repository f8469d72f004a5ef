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

    // Template matching: grey values instead of edges, so neither contrast, scaling, polarity nor an edge preview.
    static constexpr MatchingPolicy csm_matchingPolicy{true, false, false, false, true, 1, false};
};

} // namespace VantixLumetTrove
} // namespace Plugin
