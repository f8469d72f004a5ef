/*
 * Checks that an EditorDescriptor refuses bad constructor arguments with a fixed message and
 * source line, and that copies carry the values of their source. The validation rows pass through
 * Qt's data table; the test body builds one descriptor for each row and judges it by its getters
 * or by the exception it threw. The copy test compares a copy-constructed and an assigned
 * descriptor with the values given to the original. Both look up types by name, so those types
 * must be registered before the tests run.
 */
#include <vantixdataprocessinggui/core/editordescriptor.h>

#include <vantixdataprocessingcore/typeinfo.h>

#include <gcbase/exceptions.h>

#include <QtTest>

using namespace Vantix::DataProcessingGui::Core;
using Vantix::DataProcessing::Utils::TypeInfo;

// The data table stores its cells by metatype, so both column types are declared before addColumn
// and QFETCH use them.
Q_DECLARE_METATYPE(TypeInfo)
Q_DECLARE_METATYPE(std::vector<TypeInfo>)

class tst_EditorDescriptor : public QObject
{
    Q_OBJECT

private slots:
    void validation_data();
    void validation();
    void copies();
};

void tst_EditorDescriptor::validation_data()
{
    const TypeInfo editor = TypeInfo::getByName("Vantix::DataProcessingGui::Core::EditorWidgetBase", true);
    const TypeInfo tool = TypeInfo::getByName("Plugin::VantixLumetTrove::RegionSelection", true);

    // Rows stream their cells in this column order, and a cell's type must match its column, hence
    // 0u and not 0 for the unsigned line.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<TypeInfo>("editorType");
    QTest::addColumn<std::vector<TypeInfo>>("supported");
    QTest::addColumn<QString>("error");
    QTest::addColumn<unsigned>("line");

    QTest::newRow("valid") << "RegionSelectionEditor"
                           << "Editor" << editor << std::vector<TypeInfo>{tool} << "" << 0u;
    QTest::newRow("no supported types") << "A_1"
                                        << "Editor" << editor << std::vector<TypeInfo>{} << "" << 0u;
    // Name and display name are both bad here. Expecting the name's message pins the order of the
    // checks: the name comes first.
    QTest::newRow("bad name before empty display name")
        << "1abc"
        << "" << editor << std::vector<TypeInfo>{tool} << "Invalid editor name." << 31u;
    QTest::newRow("name with blank") << "a b"
                                     << "Editor" << editor << std::vector<TypeInfo>{} << "Invalid editor name." << 31u;
    QTest::newRow("empty name") << ""
                                << "Editor" << editor << std::vector<TypeInfo>{} << "Invalid editor name." << 31u;
    QTest::newRow("empty display name") << "Name"
                                        << "" << editor << std::vector<TypeInfo>{} << "Invalid editor display name."
                                        << 36u;
    // A default-constructed TypeInfo stands for no type and is the invalid value used in these
    // rows.
    QTest::newRow("invalid editor type") << "Name"
                                         << "Editor" << TypeInfo() << std::vector<TypeInfo>{tool}
                                         << "Invalid editor type passed." << 41u;
    // The bad entry comes second, so a check that looked only at the first supported type would
    // not pass.
    QTest::newRow("invalid supported type") << "Name"
                                            << "Editor" << editor << std::vector<TypeInfo>{tool, TypeInfo()}
                                            << "Invalid supported node type passed." << 48u;
}

void tst_EditorDescriptor::validation()
{
    QFETCH(QString, name);
    QFETCH(QString, displayName);
    QFETCH(TypeInfo, editorType);
    QFETCH(std::vector<TypeInfo>, supported);
    QFETCH(QString, error);
    QFETCH(unsigned, line);
    try
    {
        EditorDescriptor descriptor(name.toStdString(), displayName.toStdString(), "short", "", editorType, supported,
                                    false);
        QVERIFY2(error.isEmpty(), "no exception");
        QCOMPARE(QString(descriptor.getName().c_str()), name);
        QCOMPARE(descriptor.getSupportedTypes().size(), supported.size());
    }
    catch (const GenICam::InvalidArgumentException& e)
    {
        // A valid row that throws also fails here, because its expected text is empty.
        QCOMPARE(QString(e.what()), error);
        QCOMPARE(QString(e.getSourceFileName()), QString("editordescriptor"));
        // The expected number is the place of the throw in the source, so moving code there means
        // updating the table.
        QCOMPARE(e.getSourceLine(), line);
    }
}

void tst_EditorDescriptor::copies()
{
    const TypeInfo editor = TypeInfo::getByName("Vantix::DataProcessingGui::Core::EditorWidgetBase", true);
    const TypeInfo tool = TypeInfo::getByName("Plugin::VantixLumetTrove::ThresholdAuto", true);
    EditorDescriptor a("A", "Editor A", "short A", "long A", editor, {tool}, true);
    // Each value of b differs from a's, so one that the assignment forgot would show up in the
    // loop below.
    EditorDescriptor b("B", "Editor B", "", "", editor, {}, false);
    EditorDescriptor c(a);
    b = a;
    // Self-assignment must leave the strings and the type list intact.
    b = b;
    for (const EditorDescriptor* d : {&b, &c})
    {
        QCOMPARE(d->getName(), GenICam::gcstring("A"));
        QCOMPARE(d->getDisplayName(), GenICam::gcstring("Editor A"));
        QCOMPARE(d->getShortDescription(), GenICam::gcstring("short A"));
        QCOMPARE(d->getDetailedDescription(), GenICam::gcstring("long A"));
        QCOMPARE(d->getEditorType(), editor);
        QCOMPARE(d->getSupportedTypes().size(), std::size_t(1));
        QCOMPARE(d->getSupportedTypes().front(), tool);
        QVERIFY(d->hasDynamicInfo());
    }
}

QTEST_APPLESS_MAIN(tst_EditorDescriptor)
#include "tst_editordescriptor.moc"
