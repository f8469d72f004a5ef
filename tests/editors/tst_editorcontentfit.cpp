// What the editors show fits where the host's dialog shows it: every spin box has room for its value
// beside its step buttons at the dialog's own size, at the smallest size the dialog can be given and back
// at its own size (for the matching editor that switches between one and two columns: two columns, one
// column, two again), and at its own size no pane needs scrolling sideways to show its content.
// Run once per language (VANTIX_TEST_LANGUAGE), since the catalogues and fonts change the texts' widths.

#include "editordialog.h"
#include "editortestsupport.h"
#include "hostededitors.h"
#include "isolatedsettings.h"

#include <vantixdataprocessingcore/igraphnode.h>

#include <QAbstractSpinBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollArea>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>

using namespace EditorTest;
using Vantix::DataProcessing::Core::GraphNode;
using Vantix::DataProcessingGui::Core::EditorDescriptor;

namespace {

// A line edit leaves this much space on either side of its text.
constexpr int textMargin = 2;

// Lays the dialog out at `size`, as the window system would after a resize by the user.
void resizeDialog(QDialog* dialog, const QSize& size)
{
    dialog->resize(size);
    QTRY_COMPARE(dialog->size(), size);
    // An editor may move its panes when it is resized; their layouts run on posted requests.
    for (int round = 0; round < 3; ++round)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The visible spin boxes whose value does not fit into their text field, each with its widths.
QStringList cutValues(QWidget* editor)
{
    QStringList cut;
    const auto spinBoxes = editor->findChildren<QAbstractSpinBox*>();
    for (QAbstractSpinBox* spinBox : spinBoxes)
    {
        auto* field = spinBox->findChild<QLineEdit*>();
        if (!spinBox->isVisible() || !field)
            continue;
        const int needed = field->fontMetrics().horizontalAdvance(field->text()) + 2 * textMargin;
        if (field->width() < needed)
            cut << QStringLiteral("%1 \"%2\" (field %3 px of %4 needed, spin box %5 px)")
                       .arg(spinBox->objectName(), field->text())
                       .arg(field->width())
                       .arg(needed)
                       .arg(spinBox->width());
    }
    return cut;
}

// The visible scroll areas whose content is wider than what they show of it.
QStringList sidewaysScrolled(QWidget* editor)
{
    QStringList scrolled;
    const auto areas = editor->findChildren<QScrollArea*>();
    for (QScrollArea* area : areas)
    {
        if (area->isVisible() && area->widget() && area->widget()->width() > area->viewport()->width())
            scrolled << QStringLiteral("%1 (%2 px of content in %3 px)")
                            .arg(area->objectName())
                            .arg(area->widget()->width())
                            .arg(area->viewport()->width());
    }
    return scrolled;
}

} // namespace

class tst_EditorContentFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void valuesFitTheirFields_data() { editorTable(); }
    void valuesFitTheirFields();
    void panesShowTheirWidthAtTheOwnSize_data() { editorTable(); }
    void panesShowTheirWidthAtTheOwnSize();

private:
    void editorTable();
    // Opens the editor of the row's module as the host does and calls `during` while its dialog runs.
    void openEditor(const std::function<void(QDialog*, EditorWidgetBase*)>& during);

    IsolatedSettings m_settings{qEnvironmentVariable("VANTIX_TEST_LANGUAGE", QStringLiteral("en"))};
    std::unique_ptr<OpenedEditors> m_editors;
};

void tst_EditorContentFit::initTestCase()
{
    pluginHandle();
    m_editors = std::make_unique<OpenedEditors>();
    m_editors->keepDescriptors();
    QCOMPARE(int(m_editors->descriptors().size()), 18);
}

void tst_EditorContentFit::cleanupTestCase()
{
    m_editors.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_EditorContentFit::editorTable()
{
    QTest::addColumn<QString>("module");
    for (const EditorDescriptor& d : m_editors->descriptors())
    {
        const QString module = QString::fromUtf8(d.getName().c_str());
        QTest::newRow(qPrintable(module)) << module;
    }
}

void tst_EditorContentFit::openEditor(const std::function<void(QDialog*, EditorWidgetBase*)>& during)
{
    QFETCH(QString, module);
    const EditorDescriptor* descriptor = m_editors->descriptor(module);
    QVERIFY(descriptor);
    auto node = std::make_shared<GraphNode>(toolWithImage(*descriptor));
    QVERIFY(runDialog(m_editors->factory(), descriptor->getEditorType(), node, during));
    m_editors->factory().removeEditor(node);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_EditorContentFit::valuesFitTheirFields()
{
    QStringList cut;
    openEditor([&](QDialog* dialog, EditorWidgetBase* editor) {
        const QSize own = dialog->size();
        const struct
        {
            const char* name;
            QSize size;
        } sizes[] = {{"own size", own}, {"smallest size", dialog->minimumSize()}, {"own size again", own}};
        for (const auto& at : sizes)
        {
            resizeDialog(dialog, at.size);
            for (const QString& value : cutValues(editor))
                cut << QStringLiteral("%1 at %2x%3: %4")
                           .arg(QLatin1String(at.name))
                           .arg(at.size.width())
                           .arg(at.size.height())
                           .arg(value);
        }
        dialog->reject();
    });
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

void tst_EditorContentFit::panesShowTheirWidthAtTheOwnSize()
{
    QStringList scrolled;
    openEditor([&](QDialog* dialog, EditorWidgetBase* editor) {
        resizeDialog(dialog, dialog->size());
        scrolled = sidewaysScrolled(editor);
        dialog->reject();
    });
    QVERIFY2(scrolled.isEmpty(), qPrintable(scrolled.join('\n')));
}

QTEST_MAIN(tst_EditorContentFit)
#include "tst_editorcontentfit.moc"
