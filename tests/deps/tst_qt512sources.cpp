// The sources build against Qt 5.12 and the outside libraries' named interface: the Qt names found newer
// than 5.12 appear only under a version guard, the QML imports are those Qt 5.12 offers, and the plug-in
// and framework call none of the stand-ins' own helpers that were found and replaced.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <QtTest>

#include <algorithm>

namespace {

struct Line
{
    QString file;
    int number = 0;
    QString text;
    // The smallest Qt 5 minor version that the conditional blocks around the line require (0: none).
    int guardedMinor = 0;
};

// Every line of the C++ and QML sources under the given folders of the source tree, with the Qt version
// that the `#if QT_VERSION >= QT_VERSION_CHECK(5, N, 0)` blocks around it (or the #else of a `<` test)
// guarantee.
QVector<Line> sourceLines(const QStringList& folders)
{
    static const QRegularExpression versionTest(QStringLiteral(
        "^\\s*#\\s*if\\s+QT_VERSION\\s*(>=|<)\\s*QT_VERSION_CHECK\\(\\s*5\\s*,\\s*(\\d+)\\s*,\\s*0\\s*\\)\\s*$"));
    static const QRegularExpression opening(QStringLiteral("^\\s*#\\s*if"));
    static const QRegularExpression alternative(QStringLiteral("^\\s*#\\s*(else|elif)"));
    static const QRegularExpression closing(QStringLiteral("^\\s*#\\s*endif"));
    const QString root = QStringLiteral(VANTIX_SOURCE_DIR);
    const QString self = QFileInfo(QStringLiteral(__FILE__)).fileName();
    QVector<Line> lines;
    for (const QString& folder : folders)
    {
        QDirIterator it(root + '/' + folder, {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString path = it.next();
            if (QFileInfo(path).fileName() == self)
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            {
                qWarning("cannot read %s", qPrintable(path));
                continue;
            }
            // One entry per open conditional: the minor version its current branch guarantees.
            struct Block
            {
                int ifBranch = 0;
                int elseBranch = 0;
                bool inElse = false;
            };
            QVector<Block> blocks;
            int number = 0;
            const QStringList text = QString::fromUtf8(file.readAll()).split('\n');
            for (const QString& line : text)
            {
                ++number;
                const QRegularExpressionMatch version = versionTest.match(line);
                if (version.hasMatch())
                {
                    const int minor = version.captured(2).toInt();
                    const bool atLeast = version.captured(1) == QLatin1String(">=");
                    blocks.append(Block{atLeast ? minor : 0, atLeast ? 0 : minor, false});
                }
                else if (opening.match(line).hasMatch())
                    blocks.append(Block());
                else if (alternative.match(line).hasMatch() && !blocks.isEmpty())
                    blocks.last().inElse = true;
                else if (closing.match(line).hasMatch() && !blocks.isEmpty())
                    blocks.removeLast();
                int guarded = 0;
                for (const Block& block : qAsConst(blocks))
                    guarded = std::max(guarded, block.inElse ? block.elseBranch : block.ifBranch);
                lines.append(Line{path.mid(root.size() + 1), number, line, guarded});
            }
        }
    }
    return lines;
}

const QStringList allSources = {"src", "platform", "tests", "bench"};

} // namespace

class tst_Qt512Sources : public QObject
{
    Q_OBJECT

private slots:
    void newerQtNamesStandUnderAGuard_data();
    void newerQtNamesStandUnderAGuard();
    void qmlImportsOfQt512_data();
    void qmlImportsOfQt512();
    void noStandInHelpersInTheSystem_data();
    void noStandInHelpersInTheSystem();
};

void tst_Qt512Sources::newerQtNamesStandUnderAGuard_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("minor");
    // Each name with the Qt 5 minor version that introduced it, as Qt's documentation gives it.
    QTest::newRow("QImage::Format_BGR888") << "\\bFormat_BGR888\\b" << 14;
    QTest::newRow("QImage::Format_Grayscale16") << "\\bFormat_Grayscale16\\b" << 13;
    QTest::newRow("Qt::SplitBehavior") << "\\bQt::(SkipEmptyParts|KeepEmptyParts)\\b" << 14;
    QTest::newRow("QWheelEvent::position") << "\\bevent->position\\(\\)" << 14;
}

void tst_Qt512Sources::newerQtNamesStandUnderAGuard()
{
    QFETCH(QString, pattern);
    QFETCH(int, minor);
    static const QVector<Line> lines = sourceLines(allSources);
    QVERIFY(!lines.isEmpty());
    const QRegularExpression name(pattern);
    QStringList unguarded;
    for (const Line& line : lines)
    {
        if (line.guardedMinor < minor && name.match(line.text).hasMatch())
            unguarded << QStringLiteral("%1:%2: %3").arg(line.file).arg(line.number).arg(line.text.trimmed());
    }
    QVERIFY2(unguarded.isEmpty(), qPrintable(unguarded.join('\n')));
}

void tst_Qt512Sources::qmlImportsOfQt512_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("newestMinor");
    QTest::newRow("QtQuick") << "QtQuick" << 2 << 12;
    QTest::newRow("QtQuick.Controls") << "QtQuick.Controls" << 2 << 12;
    QTest::newRow("QtMultimedia") << "QtMultimedia" << 5 << 12;
    QTest::newRow("QtTest") << "QtTest" << 1 << 0;
}

// Imports in QML files and in QML text built by the C++ code.
void tst_Qt512Sources::qmlImportsOfQt512()
{
    QFETCH(QString, module);
    QFETCH(int, major);
    QFETCH(int, newestMinor);
    static const QVector<Line> lines = sourceLines(allSources);
    const QRegularExpression import(
        QStringLiteral("\\bimport\\s+%1\\s+(\\d+)\\.(\\d+)").arg(QRegularExpression::escape(module)));
    QStringList newer;
    int found = 0;
    for (const Line& line : lines)
    {
        QRegularExpressionMatchIterator it = import.globalMatch(line.text);
        while (it.hasNext())
        {
            const QRegularExpressionMatch m = it.next();
            ++found;
            if (m.captured(1).toInt() != major || m.captured(2).toInt() > newestMinor)
                newer << QStringLiteral("%1:%2: %3").arg(line.file).arg(line.number).arg(m.captured(0));
        }
    }
    QVERIFY2(found > 0, "no import found: the pattern or the tree moved");
    QVERIFY2(newer.isEmpty(), qPrintable(newer.join('\n')));
}

void tst_Qt512Sources::noStandInHelpersInTheSystem_data()
{
    QTest::addColumn<QString>("pattern");
    // Stand-in functions that no Part names of their library, once called by the plug-in or the
    // framework; the named interface does the same work.
    QTest::newRow("IImage::getPaddingX") << "\\bgetPaddingX\\b";
    QTest::newRow("IImage::getStride") << "\\bgetStride\\b";
    QTest::newRow("IRegion::entries") << "(\\.|->)entries\\(\\)";
    QTest::newRow("pixel type predicates") << "\\bIs(Bayer|Planar|Mono|Custom)\\(";
    QTest::newRow("PluginInfoImpl::fromInfo") << "\\bfromInfo\\b";
    QTest::newRow("GenericException file and line") << "\\bgetSource(FileName|Line)\\b";
    QTest::newRow("BarcodeSettings::Types") << "\\bSettings::Types\\b";
}

void tst_Qt512Sources::noStandInHelpersInTheSystem()
{
    QFETCH(QString, pattern);
    static const QVector<Line> lines = sourceLines({"src"});
    QVERIFY(!lines.isEmpty());
    const QRegularExpression name(pattern);
    QStringList calls;
    for (const Line& line : lines)
    {
        if (name.match(line.text).hasMatch())
            calls << QStringLiteral("%1:%2: %3").arg(line.file).arg(line.number).arg(line.text.trimmed());
    }
    QVERIFY2(calls.isEmpty(), qPrintable(calls.join('\n')));
}

QTEST_APPLESS_MAIN(tst_Qt512Sources)
#include "tst_qt512sources.moc"
