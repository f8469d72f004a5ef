// The real plug-in file, opened through the dynamic loader: its entry points, its static
// description character for character, and its editor type registrations.

#include <vantixdataprocessinggui/core/editorwidgetbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <dlfcn.h>

#include <cstring>

using Vantix::DataProcessing::Utils::IObject;
using Vantix::DataProcessing::Utils::TypeInfo;
using Vantix::DataProcessingGui::Core::EditorWidgetBase;

namespace {

// One row of expectations, used both to build the expected description text and to drive
// createAndDestroy. The names are stored unqualified, because typeName and toolType belong to two
// different namespaces that are prepended where they are used.
struct Module
{
    // Serves as the record's "Name" and also as the suffix of the exported symbols, so
    // "RegionSelectionEditor" leads to create_RegionSelectionEditor and
    // destroy_RegionSelectionEditor.
    const char* name;
    const char* objectVersion;
    // The registered type name without its namespace. It can differ from name:
    // "QRCodeReaderBasicEditor" creates a "QrCodeEditor".
    const char* typeName;
    const char* title;
    const char* toolType;
};

// Row order matters, because staticDescriptionText writes the records in this order and compares
// bytes. Adding a row or changing a version also means adjusting the totals in
// staticDescriptionParses: 18 records, 5 of them at version 1.0.0.
const Module modules[] = {
    {"ColorClassifierBasicEditor", "1.1.0", "ColorClassifierEditor", "Color Classifier Basic", "ColorClassifier"},
    {"RegionFeatureExtractionEditor", "1.1.0", "FeatureExtractionEditor", "Region Feature Extraction",
     "FeatureExtraction"},
    {"RegionSelectionEditor", "1.1.0", "RegionSelectionEditor", "Region Selection", "RegionSelection"},
    {"RegionMorphologyEditor", "1.1.0", "RegionMorphologyEditor", "Region Morphology", "RegionMorphology"},
    {"CalibrationBasicEditor", "1.1.0", "CalibrationEditor", "Calibration Basic", "Calibration"},
    {"BarcodeReaderBasicEditor", "1.1.0", "BarcodeEditor", "Barcode Reader Basic", "Barcode"},
    {"BarcodeReaderProEditor", "1.0.0", "BarcodeEditorPro", "Barcode Reader Pro", "BarcodePro"},
    {"DataMatrixCodeReaderBasicEditor", "1.1.0", "DataMatrixCodeEditor", "Data Matrix Code Reader Basic",
     "DataMatrixCode"},
    {"DataMatrixCodeReaderProEditor", "1.0.0", "DataMatrixCodeEditorPro", "Data Matrix Code Reader Pro",
     "DataMatrixCodePro"},
    {"QRCodeReaderBasicEditor", "1.1.0", "QrCodeEditor", "QR Code Reader Basic", "QrCode"},
    {"QRCodeReaderProEditor", "1.0.0", "QrCodeEditorPro", "QR Code Reader Pro", "QrCodePro"},
    {"GeometricPatternMatchingBasicEditor", "1.0.0", "PatternMatchingEditorBasic", "Geometric Pattern Matching Basic",
     "PatternMatchingBasic"},
    {"GeometricPatternMatchingProEditor", "1.1.0", "PatternMatchingEditor", "Geometric Pattern Matching Pro",
     "PatternMatching"},
    {"TemplateMatchingBasicEditor", "1.0.0", "TemplateMatchingEditorBasic", "Template Matching Basic",
     "TemplateMatchingBasic"},
    {"MeasurementsBasicEditor", "1.1.0", "Metrology1DEditor", "Measurements Basic", "Metrology1D"},
    {"AbsoluteThresholdingBasicEditor", "1.1.0", "ThresholdAbsoluteEditor", "Absolute Thresholding Basic",
     "ThresholdAbsolute"},
    {"AutoThresholdingBasicEditor", "1.1.0", "ThresholdAutoEditor", "Auto Thresholding Basic", "ThresholdAuto"},
    {"RelativeThresholdingBasicEditor", "1.1.0", "ThresholdRelativeEditor", "Relative Thresholding Basic",
     "ThresholdRelative"},
};

// The 18 editor types from the module table plus three base types that have no module record.
// Order is irrelevant here, since registeredTypes looks each name up separately.
const char* const registeredNames[] = {
    "BarcodeEditor",
    "BarcodeEditorPro",
    "CalibrationEditor",
    "ColorClassifierEditor",
    "DataCodeEditorBasic",
    "DataCodeEditorPro",
    "DataMatrixCodeEditor",
    "DataMatrixCodeEditorPro",
    "QrCodeEditor",
    "QrCodeEditorPro",
    "FeatureExtractionEditor",
    "MatchingEditorBase",
    "PatternMatchingEditorBasic",
    "PatternMatchingEditor",
    "Metrology1DEditor",
    "RegionMorphologyEditor",
    "RegionSelectionEditor",
    "TemplateMatchingEditorBasic",
    "ThresholdAbsoluteEditor",
    "ThresholdAutoEditor",
    "ThresholdRelativeEditor",
};

QString companion(const char* name)
{
    return QStringLiteral("Plugin::VantixLumetTroveCompanion::") + QLatin1String(name);
}

// Looks a type up in the registry by its full name. An unknown name is expected to come back as an
// invalid TypeInfo, which registeredTypes relies on for its negative check.
TypeInfo type(const QString& name)
{
    return TypeInfo::getByName(name.toStdString(), false);
}

// The licence as the description must carry it: one JSON string, paragraphs joined by "\n".
QString licenseLiteral()
{
    // The directory is compiled in by the build. A file that cannot be opened gives an empty
    // string, which staticDescriptionText catches with its length check.
    QFile file(QStringLiteral(VANTIX_PLUGIN_SOURCE_DIR "/license.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Trimming drops the file's final line break, which would otherwise end the literal with an
    // extra escaped newline.
    QString text = QString::fromUtf8(file.readAll()).trimmed();
    // Backslashes must be doubled first. Done later, this step would also double the ones added
    // for quotes and line breaks, turning \" into \\" and ending the JSON string early.
    text.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    text.replace(QLatin1String("\""), QLatin1String("\\\""));
    text.replace(QLatin1String("\n"), QLatin1String("\\n"));
    return text;
}

} // namespace

// The tests share one library handle, which QtTest has initTestCase set before it runs any other
// slot. If the plug-in cannot be loaded there, QtTest runs none of the remaining tests.
class tst_VantixLumetTroveEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void staticDescriptionText();
    void staticDescriptionParses();
    void infoFunctions();
    void createAndDestroy_data();
    void createAndDestroy();
    void registeredTypes();

private:
    // Returns null when the plug-in exports no such symbol. The cast is unchecked, so F has to
    // match the exported function's real signature.
    template <class F>
    F symbol(const char* name)
    {
        return reinterpret_cast<F>(dlsym(m_handle, name));
    }
    QByteArray staticInfo();

    void* m_handle = nullptr;
};

void tst_VantixLumetTroveEditor::initTestCase()
{
    // RTLD_NOW resolves the library's undefined functions at load time, so a missing one fails
    // here rather than in the middle of a later test. RTLD_NODELETE keeps the code mapped even if
    // the handle is closed.
    m_handle = dlopen(VANTIX_PLUGIN_FILE, RTLD_NOW | RTLD_NODELETE);
    QVERIFY2(m_handle, dlerror());
}

// Fetches the description through the plug-in's own create and destroy pair and returns an
// independent copy. A missing entry point yields an empty array, which cannot equal the expected
// text.
QByteArray tst_VantixLumetTroveEditor::staticInfo()
{
    auto create = symbol<char* (*)()>("create_StaticInfo");
    auto destroy = symbol<void (*)(char**)>("destroy_Info");
    if (!create || !destroy)
        return QByteArray();
    char* buffer = create();
    // The copy holds the NUL byte.
    const QByteArray text(buffer, static_cast<int>(std::strlen(buffer) + 1));
    // The buffer goes back to the function that pairs with its creator, and only after the copy is
    // complete, since the copy reads from it.
    destroy(&buffer);
    return text;
}

// Rebuilds the whole description from the module table and compares it byte for byte, so key
// order, indentation, spacing around colons and trailing commas all count.
void tst_VantixLumetTroveEditor::staticDescriptionText()
{
    QStringList lines;
    lines << QStringLiteral("{") << QStringLiteral("    \"Version\" : \"1.2.0\",")
          << QStringLiteral("    \"Vendor\" : \"Corvane\",")
          << QStringLiteral("    \"Copyright\" : \"Copyright (C) 2019-2026 Corvane. All rights reserved.\",")
          << QStringLiteral("    \"License\" : \"%1\",").arg(licenseLiteral()) << QStringLiteral("    \"Modules\" : [");
    const int count = int(sizeof(modules) / sizeof(modules[0]));
    // An index is needed to recognise the last record: with 18 rows, i = 17 closes with a plain
    // brace while the earlier ones close with a brace and a comma.
    for (int i = 0; i < count; ++i)
    {
        const Module& m = modules[i];
        const QString display = QStringLiteral("Editor for ") + QLatin1String(m.title);
        // The two-argument form of arg fills both places in one pass. For the first row, "Name"
        // gives "Name" : "ColorClassifierBasicEditor", with twelve spaces in front.
        const QString member = QStringLiteral("            \"%1\" : \"%2\",");
        lines << QStringLiteral("        {") << member.arg(QStringLiteral("Name"), QLatin1String(m.name))
              << member.arg(QStringLiteral("ObjectVersion"), QLatin1String(m.objectVersion))
              << member.arg(QStringLiteral("MinRequiredSoftwareVersion"), QStringLiteral("1.0.0"))
              << member.arg(QStringLiteral("MinRequiredFileVersion"), QStringLiteral("1.0.0"))
              << member.arg(QStringLiteral("TypeName"), companion(m.typeName))
              << member.arg(QStringLiteral("InterfaceType"), QStringLiteral("Companion"))
              << member.arg(QStringLiteral("DisplayName"), display)
              << member.arg(QStringLiteral("Category"), QStringLiteral("Default"))
              << member.arg(QStringLiteral("ShortDescription"), display)
              << member.arg(QStringLiteral("DetailedDescription"), display)
              << QStringLiteral("            \"SupportedTypes\" : [ \"Plugin::VantixLumetTrove::%1\" ],")
                     .arg(QLatin1String(m.toolType))
              << QStringLiteral("            \"HasDynamicInfo\" : \"False\"")
              << (i + 1 < count ? QStringLiteral("        },") : QStringLiteral("        }"));
    }
    lines << QStringLiteral("    ]") << QStringLiteral("}");
    // join puts line breaks between the lines but not after the last, so that one is added by
    // hand. The NUL is appended as a one-byte array because a string literal would stop at it;
    // staticInfo includes the same byte.
    const QByteArray expected = lines.join(QLatin1Char('\n')).toUtf8() + "\n" + QByteArray(1, '\0');

    const QByteArray actual = staticInfo();
    QVERIFY(licenseLiteral().size() > 1000);
    // licenseLiteral does not escape tabs, so a tab in the licence would appear on both sides and
    // compare equal. It would still be invalid inside a JSON string, hence the separate check.
    QVERIFY(!actual.contains('\t'));
    QCOMPARE(actual, expected);
}

// Checks that the text is also valid JSON with the expected shape, using fixed totals instead of
// the module table, so an accidental change to the table shows up here.
void tst_VantixLumetTroveEditor::staticDescriptionParses()
{
    QJsonParseError error;
    // The trailing NUL is cut off first, because the parser would report it as garbage after the
    // document.
    const QJsonDocument document = QJsonDocument::fromJson(staticInfo().chopped(1), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject header = document.object();
    QCOMPARE(header.keys().size(), 5);
    // The parser has undone the escaping by now, so finding plain quotes shows that the quotes in
    // the licence survived the round trip.
    QVERIFY(header.value(QLatin1String("License")).toString().contains(QLatin1String("\"AS IS\"")));
    const QJsonArray records = header.value(QLatin1String("Modules")).toArray();
    QCOMPARE(records.size(), 18);
    int oldVersions = 0;
    for (const QJsonValue& record : records)
    {
        QCOMPARE(record.toObject().keys().size(), 12);
        // The comparison adds 1 or 0. The five matches are the three Pro code readers and the two
        // basic matching editors.
        oldVersions += record.toObject().value(QLatin1String("ObjectVersion")).toString() == QLatin1String("1.0.0");
    }
    QCOMPARE(oldVersions, 5);
}

void tst_VantixLumetTroveEditor::infoFunctions()
{
    auto version = symbol<int (*)()>("get_InterfaceVersion");
    QVERIFY(version);
    QCOMPARE(version(), 2);
    auto dynamic = symbol<char* (*)()>("create_DynamicInfo");
    QVERIFY(dynamic);
    // A null result agrees with the "HasDynamicInfo" : "False" entry in each module record.
    QVERIFY(!dynamic());

    // Every call hands out a fresh copy; destroy_Info clears the caller's pointer and takes a null buffer.
    auto create = symbol<char* (*)()>("create_StaticInfo");
    auto destroy = symbol<void (*)(char**)>("destroy_Info");
    char* first = create();
    char* second = create();
    QVERIFY(first != second);
    destroy(&first);
    QVERIFY(!first);
    destroy(&first);
    QVERIFY(!first);
    destroy(&second);
}

// Makes one row per module, labelled with the module name so that a failure points to its editor.
// The column names and types must match the QFETCH lines in createAndDestroy.
void tst_VantixLumetTroveEditor::createAndDestroy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("toolType");
    for (const Module& m : modules)
        QTest::newRow(m.name) << QString::fromLatin1(m.name) << companion(m.typeName)
                              << QStringLiteral("Plugin::VantixLumetTrove::") + QLatin1String(m.toolType);
}

// Each module's create function makes an editor of the record's type with the common frame;
// its destroy function deletes it.
void tst_VantixLumetTroveEditor::createAndDestroy()
{
    QFETCH(QString, name);
    QFETCH(QString, typeName);
    QFETCH(QString, toolType);
    // The temporary string lives until the end of the full expression, so the pointer from c_str()
    // remains valid during the lookup.
    auto create = symbol<IObject* (*)()>(("create_" + name.toStdString()).c_str());
    auto destroy = symbol<void (*)(IObject*)>(("destroy_" + name.toStdString()).c_str());
    QVERIFY(create);
    QVERIFY(destroy);

    IObject* object = create();
    QVERIFY(object);
    QCOMPARE(QString::fromUtf8(object->getTypeInfo(true).getName().c_str()), typeName);
    EditorWidgetBase* editor = Vantix::DataProcessing::Utils::type_cast<EditorWidgetBase>(object);
    QVERIFY(editor);
    // Both sides are compared as untyped addresses: the raw pointer has to be that of the
    // EditorWidgetBase part, whatever the address of the IObject part.
    QCOMPARE(static_cast<const void*>(editor), object->getRawPointer());
    // Without a parent widget, no Qt object tree owns the editor, so the destroy call at the end
    // is what must delete it.
    QVERIFY(!editor->parentWidget());
    QVERIFY(!editor->hasObject());
    // The form's root object is named after the class, or after the base class whose form it shares
    // (the data-code and the matching editors).
    const QString className = QString::fromLatin1(editor->metaObject()->className());
    QVERIFY(className.startsWith(QLatin1String("Plugin::VantixLumetTroveCompanion::")));
    // Walks from the editor's class towards its bases until a class name, with "::" written as
    // "__", equals the object name. If none matches, the loop ends on null and the next check
    // fails; that check also rejects a match outside the plug-in's namespace.
    const QMetaObject* formClass = editor->metaObject();
    while (formClass
           && QString::fromLatin1(formClass->className()).replace(QLatin1String("::"), QLatin1String("__"))
               != editor->objectName())
        formClass = formClass->superClass();
    QVERIFY2(formClass && QByteArray(formClass->className()).startsWith("Plugin::VantixLumetTroveCompanion::"),
             qPrintable(editor->objectName()));
    QCOMPARE(editor->getSupportedTypes().size(), std::size_t(1));
    QCOMPARE(QString::fromUtf8(editor->getSupportedTypes().front().getName().c_str()), toolType);

    QVERIFY(editor->findChild<QObject*>(QStringLiteral("mainLayout")));
    QVERIFY(editor->findChild<QWidget*>(QStringLiteral("labelGetHelp")));
    auto* ok = editor->findChild<QPushButton*>(QStringLiteral("pushButtonOk"));
    auto* cancel = editor->findChild<QPushButton*>(QStringLiteral("pushButtonCancel"));
    QVERIFY(ok && cancel);
    QVERIFY(ok->isDefault());
    // The spy has to exist before the clicks to record them. The signal's first argument carries
    // the result: 1 for OK and 0 for Cancel.
    QSignalSpy closed(editor, &EditorWidgetBase::closeDialog);
    // An editor whose OK waits for a measured or taught state starts with it disabled.
    if (ok->isEnabled())
        ok->click();
    else
        QCOMPARE(name, QString("MeasurementsBasicEditor"));
    cancel->click();
    // With OK enabled, two signals arrive, 1 and then 0, which also shows that the editor outlives
    // the first close request. With OK disabled, as in the measurements editor, Cancel alone gives
    // one signal with 0.
    QCOMPARE(closed.size(), ok->isEnabled() ? 2 : 1);
    if (ok->isEnabled())
        QCOMPARE(closed.at(0).at(0).toInt(), 1);
    QCOMPARE(closed.last().at(0).toInt(), 0);

    destroy(object);
    destroy(nullptr);
}

// Checks the registry itself: each listed type is known and converts to both the widget base and
// IObject, and conversions between editors follow their inheritance.
void tst_VantixLumetTroveEditor::registeredTypes()
{
    const TypeInfo base = type(QStringLiteral("Vantix::DataProcessingGui::Core::EditorWidgetBase"));
    const TypeInfo object = type(QStringLiteral("Vantix::DataProcessing::Utils::IObject"));
    QVERIFY(base.isValid() && object.isValid());
    for (const char* name : registeredNames)
    {
        const TypeInfo editor = type(companion(name));
        QVERIFY2(editor.isValid(), name);
        QVERIFY(editor.canConvert(base));
        QVERIFY(editor.canConvert(object));
    }
    // The registered name, not the class name, is what the registry knows.
    QVERIFY(!type(companion("BarcodeEditorBasic")).isValid());

    const TypeInfo pro = type(companion("PatternMatchingEditor"));
    QVERIFY(pro.canConvert(type(companion("MatchingEditorBase"))));
    // The matching and data-code families are unrelated, and the Basic and Pro data-code bases are
    // separate branches too, so neither of these conversions may exist.
    QVERIFY(!pro.canConvert(type(companion("DataCodeEditorBasic"))));
    QVERIFY(type(companion("QrCodeEditorPro")).canConvert(type(companion("DataCodeEditorPro"))));
    QVERIFY(!type(companion("QrCodeEditorPro")).canConvert(type(companion("DataCodeEditorBasic"))));

    // The abstract bases are registered but named by no module record.
    const QByteArray text = staticInfo();
    // The surrounding quotes are part of the search, so a name must match a complete JSON string
    // and not just the beginning of a longer one.
    for (const char* abstractBase : {"DataCodeEditorBasic", "DataCodeEditorPro", "MatchingEditorBase"})
        QVERIFY(!text.contains(("\"" + companion(abstractBase) + "\"").toUtf8()));
    QVERIFY(!Vantix::DataProcessing::Utils::type_cast<EditorWidgetBase>(static_cast<IObject*>(nullptr)));
}

// The editors are widgets and need an application object, which this macro creates before running
// the tests.
QTEST_MAIN(tst_VantixLumetTroveEditor)
#include "tst_vantixlumettroveeditor.moc"
