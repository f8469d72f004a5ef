// The result table of a calibration step.

#include "calibrationresulttext.h"
#include "logcapture.h"

#include <QtTest>

using GenICam::gcstring_vector;
namespace CalibrationResultText = Plugin::VantixLumetTroveCompanion::CalibrationResultText;

// The first two tests compare the returned text with a value written out in full, so a changed
// attribute or quote in the markup fails them. The third calls asRichTextTable with columns of
// different lengths and counts the rows.
class tst_CalibrationResultText : public QObject
{
    Q_OBJECT

private slots:
    void noRowsIsEmpty();
    void rowsAreCellsAsGiven();
    void unequalColumnsUseTheShortest_data();
    void unequalColumnsUseTheShortest();
};

void tst_CalibrationResultText::noRowsIsEmpty()
{
    // No rows gives an empty string, not a table that holds just the header.
    QVERIFY(CalibrationResultText::asRichTextTable({}, {}, {}).isEmpty());
}

void tst_CalibrationResultText::rowsAreCellsAsGiven()
{
    // The second criterion contains markup on purpose: it has to arrive in the cell unescaped.
    const QString table =
        CalibrationResultText::asRichTextTable({"Pixel size", "<b>Error</b>"}, {"0.2 mm", "0.1 px"}, {"Good", "Poor"});
    // The rule under the header spans five cells: three texts and the two separators between them.
    const QString header =
        "<table cellpadding='0' cellspacing='0'>"
        "<tr><td align=\"left\">Criterion</td><td align=\"center\" width=\"14\" style=\"color: gray;\">|</td>"
        "<td align=\"left\">Value</td><td align=\"center\" width=\"14\" style=\"color: gray;\">|</td>"
        "<td align=\"left\">Result</td></tr>"
        "<tr><td colspan=\"5\"><hr width=\"100%\"></td></tr>";
    const QString sep = "<td align=\"center\" style=\"color: gray; line-height: 22px;\">|</td>";
    const QString cell = "<td style=\"line-height: 22px;\">%1</td>";
    const QString rows = "<tr>" + cell.arg("Pixel size") + sep + cell.arg("0.2 mm") + sep + cell.arg("Good") + "</tr>"
        + "<tr>" + cell.arg("<b>Error</b>") + sep + cell.arg("0.1 px") + sep + cell.arg("Poor") + "</tr>";
    QCOMPARE(table, header + rows + "</table>");
}

void tst_CalibrationResultText::unequalColumnsUseTheShortest_data()
{
    QTest::addColumn<int>("criteria");
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("rows");
    // The expected count is the smallest of the three lengths, here min(3, 1, 3) = 1.
    QTest::newRow("short values") << 3 << 1 << 3 << 1;
    QTest::newRow("short quality") << 2 << 2 << 0 << 0;
    QTest::newRow("short criteria") << 1 << 4 << 4 << 1;
}

void tst_CalibrationResultText::unequalColumnsUseTheShortest()
{
    QFETCH(int, criteria);
    QFETCH(int, values);
    QFETCH(int, quality);
    QFETCH(int, rows);
    auto column = [](int n, const char* text) { return gcstring_vector(std::size_t(n), text); };
    // Created before the call, because the message to be counted is logged during it.
    LogCapture log;
    const QString table =
        CalibrationResultText::asRichTextTable(column(criteria, "c"), column(values, "v"), column(quality, "q"));
    // A row has one value cell, so counting these cells counts the rows.
    QCOMPARE(table.count("<td style=\"line-height: 22px;\">v</td>"), rows);
    QCOMPARE(table.isEmpty(), rows == 0);
    // One message for the whole call, however many cells are left over.
    QCOMPARE(log.count("columns differ in length", 3), 1);
}

QTEST_GUILESS_MAIN(tst_CalibrationResultText)
#include "tst_calibrationresulttext.moc"
