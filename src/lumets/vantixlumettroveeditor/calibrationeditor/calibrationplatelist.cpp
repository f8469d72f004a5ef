/*
 * Lists the calibration plate files of a folder by the size in their names and finds the folder of
 * the library this code was loaded from. pluginFolder() asks the dynamic loader for the library's
 * path and folderOfLoaderPath() cuts it down to an absolute folder, which scan() can then read.
 * Nothing is cached, so each scan reads the folder again.
 */
#include "calibrationplatelist.h"

#include <QDir>
#include <QRegularExpression>

#include <dlfcn.h>

#include <algorithm>

namespace Plugin {
namespace VantixLumetTroveCompanion {

bool CalibrationPlateEntry::lessBySize(const CalibrationPlateEntry& a, const CalibrationPlateEntry& b)
{
    bool aIsInt = false;
    bool bIsInt = false;
    const int aSize = a.size.toInt(&aIsInt, 10);
    const int bSize = b.size.toInt(&bIsInt, 10);
    // toInt() fails on digits too large for an int: "99999999999" sorts after "400", and two such
    // sizes are ordered by file name alone.
    if (aIsInt != bIsInt)
        return aIsInt;
    if (aIsInt && aSize != bSize)
        return aSize < bSize;
    // Equal sizes by file name, so that the list's order does not depend on the folder's.
    return a.fileName < b.fileName;
}

namespace CalibrationPlateList {

QVector<CalibrationPlateEntry> scan(const QString& folder)
{
    QVector<CalibrationPlateEntry> entries;
    if (folder.isEmpty())
        return entries;
    static const QRegularExpression sizePattern(QStringLiteral("(\\d+)\\s*(mm)"),
                                                QRegularExpression::CaseInsensitiveOption);
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.vcal")});
    dir.setFilter(QDir::Files);
    for (const QString& name : dir.entryList())
    {
        const QRegularExpressionMatch match = sizePattern.match(name);
        // The pattern is not anchored: "plate_400mm.vcal" gives size "400" and unit "mm".
        if (match.hasMatch())
            entries.push_back({name, match.captured(1), match.captured(2)});
    }
    std::sort(entries.begin(), entries.end(), &CalibrationPlateEntry::lessBySize);
    return entries;
}

bool folderOfLoaderPath(const QString& loaderPath, QString& folder)
{
    // A bare file name gives no folder, and a relative folder is made absolute.
    const int slash = loaderPath.lastIndexOf(QLatin1Char('/'));
    if (slash < 2)
        return false;
    folder = QDir::cleanPath(QDir::current().absoluteFilePath(loaderPath.left(slash)));
    return true;
}

bool pluginFolder(QString& folder)
{
    Dl_info info{};
    // The address of this very function makes dladdr() name the library that contains it, not the
    // program.
    if (dladdr(reinterpret_cast<void*>(&pluginFolder), &info) == 0 || !info.dli_fname)
        return false;
    return folderOfLoaderPath(QString::fromLocal8Bit(info.dli_fname), folder);
}

} // namespace CalibrationPlateList
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
