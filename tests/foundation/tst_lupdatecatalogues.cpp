// lupdate over the sources, into copies of the catalogues: it keeps every entry as it stands and finds
// no text that the catalogues lack, but for the few that stay untranslated on purpose.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Entry
{
    QString type; // the translation's type attribute: empty, "unfinished", "vanished" or "obsolete"
    QString translation;
};

// Context, source text and comment of a message.
using Key = QString;

Key keyOf(const QString& context, const QString& source, const QString& comment)
{
    return context + QLatin1String(" | ") + source + QLatin1String(" | ") + comment;
}

// The messages of a catalogue by key; empty with `error` set when the file does not parse.
QMap<Key, Entry> readCatalogue(const QString& path, QString* error)
{
    QMap<Key, Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        *error = QStringLiteral("cannot open ") + path;
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
        {
            context = xml.readElementText();
            continue;
        }
        if (xml.name() != QLatin1String("message"))
            continue;
        QString source, comment;
        Entry entry;
        while (xml.readNextStartElement())
        {
            if (xml.name() == QLatin1String("source"))
            {
                source = xml.readElementText();
            }
            else if (xml.name() == QLatin1String("comment"))
            {
                comment = xml.readElementText();
            }
            else if (xml.name() == QLatin1String("translation"))
            {
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            }
            else
            {
                xml.skipCurrentElement();
            }
        }
        entries.insert(keyOf(context, source, comment), entry);
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}

bool isGone(const Entry& entry)
{
    return entry.type == QLatin1String("vanished") || entry.type == QLatin1String("obsolete");
}

// Texts that no catalogue translates: they show as they stand in every language.
const QSet<Key>& untranslatedOnPurpose()
{
    static const QSet<Key> keys = {
        keyOf(QStringLiteral("QObject"), QStringLiteral("Range: %1 - %2"), QString()),
        keyOf(QStringLiteral("QObject"), QStringLiteral("Open Settings"), QString()),
        keyOf(QStringLiteral("Vantix::DataProcessingGui::Core::EditorWidgetBase"), QStringLiteral("Settings"),
              QString()),
    };
    return keys;
}

QString catalogueName(const QString& language)
{
    return QStringLiteral("vantixlumettrove_%1.ts").arg(language);
}

} // namespace

class tst_LupdateCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsTheCatalogue_data();
    void keepsTheCatalogue();

private:
    QTemporaryDir m_copies;
};

// One lupdate run over the project's sources updates the copies of all four catalogues.
void tst_LupdateCatalogues::initTestCase()
{
    QVERIFY(m_copies.isValid());
    QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none")};
    arguments << QString::fromUtf8(VANTIX_LUPDATE_SOURCES).split(QLatin1Char('|'));
    arguments << QStringLiteral("-ts");
    for (const char* language : {"zh", "en", "ja", "ko"})
    {
        const QString name = catalogueName(QString::fromLatin1(language));
        QVERIFY(QFile::copy(QDir(QStringLiteral(VANTIX_TS_DIR)).filePath(name), m_copies.filePath(name)));
        QFile::setPermissions(m_copies.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
        arguments << m_copies.filePath(name);
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VANTIX_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, lupdate.readAll().constData());
}

void tst_LupdateCatalogues::keepsTheCatalogue_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"zh", "en", "ja", "ko"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// No entry vanishes or changes its translation, and no text of the sources is new to the catalogue.
void tst_LupdateCatalogues::keepsTheCatalogue()
{
    QFETCH(QString, language);
    QString error;
    const QMap<Key, Entry> before =
        readCatalogue(QDir(QStringLiteral(VANTIX_TS_DIR)).filePath(catalogueName(language)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QMap<Key, Entry> after = readCatalogue(m_copies.filePath(catalogueName(language)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!before.isEmpty());

    QStringList faults;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
    {
        const auto updated = after.constFind(it.key());
        if (updated == after.cend())
            faults << QStringLiteral("dropped: ") + it.key();
        else if (isGone(*updated) && !isGone(*it))
            faults << QStringLiteral("vanished from the sources: ") + it.key();
        else if (updated->translation != it->translation)
            faults << QStringLiteral("translation changed: ") + it.key();
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it)
    {
        if (!before.contains(it.key()) && !untranslatedOnPurpose().contains(it.key()))
            faults << QStringLiteral("new in the sources, not in the catalogue: ") + it.key();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_LupdateCatalogues)
#include "tst_lupdatecatalogues.moc"
