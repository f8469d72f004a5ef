/*
 * Supplies the title and the defaulted constructor and destructor of a matching tool that is
 * registered with MatchingBase as its base.
 */
#include <vantixlumettrove/templatematchingbasic.h>

namespace Plugin {
namespace VantixLumetTrove {

TemplateMatchingBasic::TemplateMatchingBasic() = default;
TemplateMatchingBasic::~TemplateMatchingBasic() = default;

GenICam::gcstring TemplateMatchingBasic::getTitle() const
{
    return "Template Matching Basic";
}

} // namespace VantixLumetTrove
} // namespace Plugin
