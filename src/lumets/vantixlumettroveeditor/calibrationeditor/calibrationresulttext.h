#pragma once

#include <gcbase/gcstring.h>

#include <QString>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// The three-column result table of a calibration step.
namespace CalibrationResultText {
// The table of criteria, values and quality ratings; empty without rows. Cells are inserted as they
// are, so they may carry markup. Columns of unequal length give the rows of the shortest one.
QString asRichTextTable(const GenICam::gcstring_vector& criteria, const GenICam::gcstring_vector& values,
                        const GenICam::gcstring_vector& quality);
} // namespace CalibrationResultText

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
