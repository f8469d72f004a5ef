#pragma once

#include <gcbase/gcstring.h>

#include <QString>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Rich texts of the calibration results: the state icon and the three-column result table.
namespace CalibrationResultText {
// The icon of a result state (1 success, 2 information, 3 warning, 4 error) as an image tag; empty for
// any other state.
QString stateIconRichText(int state);
QString iconRichText(const QString& iconPath);

// The table of criteria, values and quality ratings; empty without rows. Cells are inserted as they
// are, so they may carry markup. Columns of unequal length give the rows of the shortest one.
QString asRichTextTable(const GenICam::gcstring_vector& criteria, const GenICam::gcstring_vector& values,
                        const GenICam::gcstring_vector& quality);
} // namespace CalibrationResultText

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
