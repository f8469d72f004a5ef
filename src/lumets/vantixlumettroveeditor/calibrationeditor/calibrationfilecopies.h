#pragma once

#include <QString>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Copies of compiled-in plate files and documents, for the readers that need a path: the tool, which
// keeps the path of its plate and reads the file at every training (also in a later process), and the
// desktop's document viewer. A copy lies in this user's own folder
// "<generic data location>/Corvane/VantixLumetTrove/CalibrationFiles/<digest of its content>/<file name>",
// which nobody else may write to, and is never deleted: a tool may keep its path for good. Equal
// content gives the same path, so editors share a copy; a copy is written once, by an atomic rename,
// and never rewritten while its content is right, so that no reader ever sees it change.
namespace CalibrationFileCopies {

// The folder that holds the copies.
QString folder();

// The path of the copy of `path` (a resource file such as ":/plates/plate_30mm.vcal"), made when
// missing or damaged. Empty, with the reason in `error`, when the file cannot be read or the copy
// cannot be made in a folder of this user's own.
QString copyOf(const QString& path, QString& error);

} // namespace CalibrationFileCopies
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
