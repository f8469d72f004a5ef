/*
 * Checks how a severity number becomes an icon path, an image tag and the texts of two labels.
 * Severities 1 to 4 have an icon; 0 and numbers outside the range have none.
 */
#include <vantixlumettroveeditor_base/teachstatedisplay.h>

#include <QFile>
#include <QLabel>
#include <QtTest>

class tst_TeachStateDisplay : public QObject
{
    Q_OBJECT

private slots:
    void severity_data();
    void severity();
};

void tst_TeachStateDisplay::severity_data()
{
    QTest::addColumn<int>("severity");
    QTest::addColumn<QString>("icon");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("success") << 1 << ":/style/icons/checkmark_green_24.svg";
    QTest::newRow("information") << 2 << ":/style/icons/info_blue_24.svg";
    QTest::newRow("warning") << 3 << ":/style/icons/warning_yellow_24.svg";
    QTest::newRow("error") << 4 << ":/style/icons/error_24.svg";
    QTest::newRow("unknown") << 5 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void tst_TeachStateDisplay::severity()
{
    QFETCH(int, severity);
    QFETCH(QString, icon);
    // The old text shows that a severity without an icon clears the label rather than leaving it
    // as it was.
    QLabel iconLabel("<p>old</p>");
    QLabel messageLabel;
    TeachStateDisplay::show(&iconLabel, &messageLabel, severity, "Teaching canceled.");

    QCOMPARE(TeachStateDisplay::iconPath(severity), icon);
    const QString tag = icon.isEmpty() ? QString() : QString("<img src='%1'>").arg(icon);
    QCOMPARE(TeachStateDisplay::iconTag(severity), tag);
    QCOMPARE(iconLabel.text(), tag);
    QCOMPARE(messageLabel.text(), QString("Teaching canceled."));
    // The paths point into Qt's resources, so this also fails when an icon was not built into the
    // program.
    if (!icon.isEmpty())
        QVERIFY2(QFile::exists(icon), qPrintable(icon));
}

QTEST_MAIN(tst_TeachStateDisplay)
#include "tst_teachstatedisplay.moc"
