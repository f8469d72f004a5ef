/*
 * Builds the result table of a calibration step as an HTML string, from three parallel columns of
 * text. Columns of different length are logged as an error and cut to the shortest, so that no
 * index runs past an end.
 */
#include "calibrationresulttext.h"

#include <vantixdataprocessingcore/logging.h>

#include <QCoreApplication>

#include <algorithm>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace CalibrationResultText {

namespace {
QString cell(const GenICam::gcstring& text)
{
    return QString::fromUtf8(text.c_str());
}
} // namespace

QString asRichTextTable(const GenICam::gcstring_vector& criteria, const GenICam::gcstring_vector& values,
                        const GenICam::gcstring_vector& quality)
{
    const std::size_t rows = std::min({criteria.size(), values.size(), quality.size()});
    // Lengths of 4, 4 and 3 are logged and give 3 rows; 2, 0 and 2 are logged too, but end in the
    // empty string below.
    if (rows != criteria.size() || rows != values.size() || rows != quality.size())
    {
        namespace Log = Vantix::DataProcessing::Utils;
        static const int catId = Log::getCatId("vantix.dataprocessing.lumet.CalibrationEditor");
        Log::createLogEntry(Log::Severity_Error, catId,
                            "CalibrationEditor: result table columns differ in length (%zu, %zu, %zu); %zu rows shown",
                            criteria.size(), values.size(), quality.size(), rows);
    }
    if (rows == 0)
        return QString();

    const QString gray = QStringLiteral("color: gray;");
    QString text = QStringLiteral("<table cellpadding='0' cellspacing='0'>");
    // One arg() call with all four strings fills the placeholders in a single pass, so a "%1"
    // inside a translated header is not replaced again. The gray style is %1 and serves both
    // separators; the headers are %2 to %4.
    text += QStringLiteral("<tr><td align=\"left\">%2</td><td align=\"center\" width=\"14\" style=\"%1\">|</td>"
                           "<td align=\"left\">%3</td><td align=\"center\" width=\"14\" style=\"%1\">|</td>"
                           "<td align=\"left\">%4</td></tr>")
                .arg(gray,
                     // The editor's context, spelt out in each call so that lupdate sees it.
                     QCoreApplication::translate("Plugin::VantixLumetTroveCompanion::CalibrationEditor", "Criterion",
                                                 "calibration results table header"),
                     QCoreApplication::translate("Plugin::VantixLumetTroveCompanion::CalibrationEditor", "Value",
                                                 "calibration results table header"),
                     QCoreApplication::translate("Plugin::VantixLumetTroveCompanion::CalibrationEditor", "Result",
                                                 "calibration results table header"));
    // The rule spans five cells: three texts and the two separators between them. A further column
    // adds two to this number.
    text += QStringLiteral("<tr><td colspan=\"5\"><hr width=\"100%\"></td></tr>");
    const QString separator = QStringLiteral("<td align=\"center\" style=\"%1 line-height: 22px;\">|</td>").arg(gray);
    const QString open = QStringLiteral("<td style=\"line-height: 22px;\">");
    const QString close = QStringLiteral("</td>");
    for (std::size_t i = 0; i < rows; ++i)
    {
        // The cells are joined with + and not put in by arg(), so a percent sign in a value such
        // as "95%1" stays as it is.
        text += QStringLiteral("<tr>") + open + cell(criteria[i]) + close + separator + open + cell(values[i]) + close
            + separator + open + cell(quality[i]) + close + QStringLiteral("</tr>");
    }
    text += QStringLiteral("</table>");
    return text;
}

} // namespace CalibrationResultText
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
