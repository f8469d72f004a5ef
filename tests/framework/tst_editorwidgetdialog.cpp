// The dialog that hosts one editor: the editor becomes its child and keeps its own style sheet.

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixdataprocessinggui/qml/editorwidgetdialog.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

using Vantix::DataProcessingGui::Core::EditorWidgetBase;
using Vantix::DataProcessingGui::Qml::EditorWidgetDialog;

namespace {

// Styles itself in its constructor, as the plug-in's editors do.
class StyledEditor : public EditorWidgetBase
{
public:
    explicit StyledEditor(const QString& styleSheet)
        : label(new QLabel(QStringLiteral("text"), this))
    {
        (new QVBoxLayout(this))->addWidget(label);
        setStyleSheet(styleSheet);
    }
    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override { return {}; }

    QLabel* const label;
};

} // namespace

class tst_EditorWidgetDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editorKeepsItsStyleSheet_data();
    void editorKeepsItsStyleSheet();
};

void tst_EditorWidgetDialog::initTestCase()
{
    // A pixel-sized application font, unlike any size the rows set, so that a label without a rule
    // shows a size of its own to compare.
    QFont font = QApplication::font();
    font.setPixelSize(23);
    QApplication::setFont(font);
}

void tst_EditorWidgetDialog::editorKeepsItsStyleSheet_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("labelPixelSize");
    QTest::newRow("own style sheet") << "QLabel { font-size: 31px; }" << 31;
    QTest::newRow("rule through the dialog") << "QLabel { font-size: 17px; } QDialog QLabel { font-size: 31px; }" << 31;
    QTest::newRow("none") << "" << 23;
}

void tst_EditorWidgetDialog::editorKeepsItsStyleSheet()
{
    QFETCH(QString, styleSheet);
    QFETCH(int, labelPixelSize);
    auto* editor = new StyledEditor(styleSheet);
    EditorWidgetDialog dialog(editor, nullptr);
    QCOMPARE(editor->parentWidget(), &dialog);
    QCOMPARE(editor->styleSheet(), styleSheet);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(editor->label->font().pixelSize(), labelPixelSize);
}

QTEST_MAIN(tst_EditorWidgetDialog)
#include "tst_editorwidgetdialog.moc"
