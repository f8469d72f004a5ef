#pragma once

#include <QString>
#include <QVector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// One plate file of the built-in plate folder whose name carries its size ("plate_400mm.vcal").
struct CalibrationPlateEntry
{
    QString fileName;
    // The digits of the size and the unit as written in the file name.
    QString size;
    QString unit;

    // Smaller sizes first; a size that is no int comes after every one that is; equal sizes by file name.
    static bool lessBySize(const CalibrationPlateEntry& a, const CalibrationPlateEntry& b);
};

namespace CalibrationPlateList {
// The ".vcal" files of a folder (not recursive, extension in any case) with a size in millimetres in
// their names, sorted with lessBySize; files without a size are left out.
QVector<CalibrationPlateEntry> scan(const QString& folder);

// The absolute folder of the library file named by the dynamic loader. A path without "/", or whose
// last "/" is its first or second character, gives no folder (false, folder untouched).
bool folderOfLoaderPath(const QString& loaderPath, QString& folder);

// The folder of the library that holds this code, as the dynamic loader names it.
bool pluginFolder(QString& folder);
} // namespace CalibrationPlateList

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
