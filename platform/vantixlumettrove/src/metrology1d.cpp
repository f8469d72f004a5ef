#include <vantixlumettrove/metrology1d.h>

namespace Plugin {
namespace VantixLumetTrove {

Metrology1D::Metrology1D() = default;
Metrology1D::~Metrology1D() = default;

GenICam::gcstring Metrology1D::getTitle() const { return "Measurements Basic"; }

} // namespace VantixLumetTrove
} // namespace Plugin
