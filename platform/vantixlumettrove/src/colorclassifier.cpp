#include <vantixlumettrove/colorclassifier.h>

namespace Plugin {
namespace VantixLumetTrove {

ColorClassifier::ColorClassifier() = default;
ColorClassifier::~ColorClassifier() = default;

GenICam::gcstring ColorClassifier::getTitle() const { return "Color Classifier Basic"; }

} // namespace VantixLumetTrove
} // namespace Plugin
