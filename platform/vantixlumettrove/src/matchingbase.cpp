#include <vantixlumettrove/matchingbase.h>

namespace Plugin {
namespace VantixLumetTrove {

MatchingBase::MatchingBase() = default;
MatchingBase::~MatchingBase() = default;

} // namespace VantixLumetTrove
} // namespace Plugin
