/*
 * Checks the look that the editors share: background palette, compiled-in style sheet, icons,
 * translations and the spinner. Most tests read Qt resources by path, so they fail when a file is
 * dropped from the resource collection or cannot be decoded. The spin box test is the one about
 * layout: it applies the sheet at different moments in a widget's life, squeezes the window and
 * measures the space left for the value.
 */
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QLineEdit>
#include <QMovie>
#include <QPixmap>
#include <QSpinBox>
#include <QWidget>
#include <QtTest>

#include "warningcapture.h"

class tst_VantixLumetTroveCompanionBase : public QObject
{
    Q_OBJECT

private slots:
    void backgroundAndMarker();
    void styleSheetIsCompiledIn();
    void unreadableStyleFileWarns();
    void spinBoxesKeepRoomForTheirValues_data();
    void spinBoxesKeepRoomForTheirValues();
    void resourceFolders_data();
    void resourceFolders();
    void iconsNamedByTheEditors_data();
    void iconsNamedByTheEditors();
    void spinnerIsAnimated();
};

void tst_VantixLumetTroveCompanionBase::backgroundAndMarker()
{
    QWidget widget;
    Plugin::VantixLumetTroveCompanionBase::setupEditorWidgetBackground(&widget);
    QVERIFY(widget.autoFillBackground());
    // The sheet selects on this property as the text "true", which is why it is compared as a
    // string.
    QCOMPARE(widget.property("editorWidget").toString(), QString("true"));
    // Each colour group is checked, because a palette set for the active group alone would change
    // the background when the window loses focus or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(widget.palette().brush(group, QPalette::Window).color(), QColor(242, 242, 242, 255));
}

void tst_VantixLumetTroveCompanionBase::styleSheetIsCompiledIn()
{
    QWidget first;
    QWidget second;
    Plugin::VantixLumetTroveCompanionBase::setStyle(&first);
    Plugin::VantixLumetTroveCompanionBase::setStyle(&second);
    const QString sheet = first.styleSheet();
    QVERIFY(!sheet.isEmpty());
    QCOMPARE(second.styleSheet(), sheet);
    QCOMPARE(Plugin::VantixLumetTroveCompanionBase::loadStyleSheet(":/style/vantix.qss"), sheet);
    // A sample of the selectors the sheet must contain. On failure the message is the selector
    // that was not found.
    for (const char* rule :
         {"editorWidget=\"true\"", ".lastBeforeSeparator", ".scrollModern", ".pagination", ".frameBasedHLine",
          ".bodyBold", ".indentLikeRadioButton", ".SimpleText", ".separator", ".informationText", ".imageEditor",
          "ButtonExpand", "ImageOverlayWidget", "QPushButton[default=\"true\"]"})
        QVERIFY2(sheet.contains(QLatin1String(rule)), rule);
    // Every image the sheet names is compiled in.
    QRegularExpression url("url\\((:/[^)]+)\\)");
    // The capture is the bare resource path: url(:/style/a.svg) gives :/style/a.svg. Quoted paths
    // do not match.
    auto it = url.globalMatch(sheet);
    int images = 0;
    while (it.hasNext())
    {
        const QString path = it.next().captured(1);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        ++images;
    }
    // Without this count the test would pass if the expression matched nothing.
    QVERIFY(images > 10);
}

// How the styled editor comes to be shown.
enum class Showing
{
    Styled, // styled, then shown
    PolishedBeforeStyled, // measured before it was styled, then styled and shown
    SheetMovedAsTheDialogDoes, // the sheet taken off and given back before it is shown
    SheetMovedWhileShown,
};
// Needed before Showing can be a test data column, and it has to stand outside the class.
Q_DECLARE_METATYPE(Showing)

void tst_VantixLumetTroveCompanionBase::spinBoxesKeepRoomForTheirValues_data()
{
    QTest::addColumn<Showing>("showing");
    QTest::newRow("styled") << Showing::Styled;
    QTest::newRow("polished before styled") << Showing::PolishedBeforeStyled;
    QTest::newRow("sheet moved as the dialog does") << Showing::SheetMovedAsTheDialogDoes;
    QTest::newRow("sheet moved while shown") << Showing::SheetMovedWhileShown;
}

// Squeezed by a layout short of room, a styled spin box keeps its value readable beside its step buttons,
// and one with a minimum width of its form keeps that.
void tst_VantixLumetTroveCompanionBase::spinBoxesKeepRoomForTheirValues()
{
    QFETCH(Showing, showing);
    QWidget editor;
    auto* layout = new QHBoxLayout(&editor);
    auto* wide = new QDoubleSpinBox;
    // With the default two decimals the longest value reads 50000.00, which is the text measured
    // below.
    wide->setRange(0.0, 50000.0);
    wide->setValue(50000.0);
    auto* formMinimum = new QSpinBox;
    formMinimum->setMinimumWidth(80);
    layout->addWidget(wide);
    layout->addWidget(formMinimum);
    // The returned size is not used. Asking for it makes the layout measure its children, so sizes
    // from before the sheet may already be cached.
    if (showing == Showing::PolishedBeforeStyled)
        editor.sizeHint();
    Plugin::VantixLumetTroveCompanionBase::setStyle(&editor);
    const QString sheet = editor.styleSheet();
    if (showing == Showing::SheetMovedAsTheDialogDoes)
    {
        // Clearing the sheet and setting it again makes Qt restyle the children, and a width
        // fitted to the first styling must survive that.
        editor.setStyleSheet(QString());
        editor.setStyleSheet(sheet);
    }
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    if (showing == Showing::SheetMovedWhileShown)
    {
        editor.setStyleSheet(QString());
        editor.setStyleSheet(sheet);
    }
    // Polled, because the layout works out its minimum anew only when events are processed.
    QTRY_VERIFY(editor.minimumSizeHint().width() > 2 * 54);
    // A width of 1 is below the minimum of the layout, so the window stops at that minimum. This
    // is the tightest state a user can reach.
    editor.resize(1, editor.height());
    QTRY_COMPARE(editor.width(), editor.minimumSizeHint().width());
    // Delivers layout requests still in the queue, so the widths read below are final.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    const auto* field = wide->findChild<QLineEdit*>();
    QVERIFY(field);
    QCOMPARE(field->text(), QString("50000.00"));
    // The field is the line edit inside the spin box, without the step buttons. It must hold the
    // whole text plus 4 pixels.
    QVERIFY2(field->width() >= field->fontMetrics().horizontalAdvance(field->text()) + 4,
             qPrintable(QString("the value's field is %1 px wide").arg(field->width())));
    QCOMPARE(formMinimum->minimumWidth(), 80);
    QVERIFY(formMinimum->width() >= 80);
}

void tst_VantixLumetTroveCompanionBase::unreadableStyleFileWarns()
{
    WarningCapture capture;
    QCOMPARE(Plugin::VantixLumetTroveCompanionBase::loadStyleSheet(":/style/missing.qss"), QString());
    // Exactly one warning is expected, and the result is an empty sheet instead of an exception.
    QCOMPARE(capture.warnings(), QStringList{"could not read style file :/style/missing.qss"});
}

void tst_VantixLumetTroveCompanionBase::resourceFolders_data()
{
    QTest::addColumn<QString>("folder");
    // A lower bound, so adding files to a folder does not break the test.
    QTest::addColumn<int>("minimumEntries");
    QTest::newRow("image editor icons") << ":/imageeditor/resource/icons" << 23;
    QTest::newRow("expand button icons") << ":/button_expand/icons" << 2;
    QTest::newRow("translations") << ":/lumet_translations" << 4;
    QTest::newRow("style icons") << ":/style/icons" << 20;
    QTest::newRow("spinner") << ":/resource" << 1;
}

void tst_VantixLumetTroveCompanionBase::resourceFolders()
{
    QFETCH(QString, folder);
    QFETCH(int, minimumEntries);
    // A folder that does not exist lists no entries and so fails the count, as each minimum is at
    // least 1.
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    QVERIFY2(entries.size() >= minimumEntries, qPrintable(entries.join(", ")));
    for (const QString& entry : entries)
    {
        // Only SVG files are rendered. Other files are merely counted.
        if (!entry.endsWith(".svg"))
            continue;
        QImageReader reader(folder + "/" + entry);
        QVERIFY2(reader.canRead(), qPrintable(entry));
        QVERIFY2(!reader.read().isNull(), qPrintable(entry));
    }
}

void tst_VantixLumetTroveCompanionBase::iconsNamedByTheEditors_data()
{
    QTest::addColumn<QString>("path");
    for (const char* name : {"camera_24", "open-folder_16", "zoom_plus_24", "zoom_minus_24", "Zoom_100_blue_24",
                             "Zoom_toFit_24_1", "Pen_S_Blue_24", "Pen_M_Blue_24", "Pen_L_Blue_24", "Eraser_Blue_24",
                             "Trash_Blue_24", "referencepoint_blue_24", "referencepointdrag_blue_24", "train_blue_24",
                             "square_orange_5", "rotation_orange_7", "direction_orange_7"})
        QTest::newRow(name) << QString(":/imageeditor/resource/icons/%1.svg").arg(name);
    for (const char* name : {"arrowdown_black_10", "arrowup_black_10"})
        QTest::newRow(name) << QString(":/button_expand/icons/%1.svg").arg(name);
    for (const char* name :
         {"warning_yellow_24", "error_24", "checkmark_green_24", "info_blue_16", "info_blue_24", "question_blue_16",
          "print_blue_24", "corvane_logo", "separator-vertical_medium-grey", "pagination_on", "pagination_off"})
        QTest::newRow(name) << QString(":/style/icons/%1.svg").arg(name);
}

void tst_VantixLumetTroveCompanionBase::iconsNamedByTheEditors()
{
    QFETCH(QString, path);
    // A pixmap is null both when the path does not exist and when the file cannot be decoded.
    QVERIFY(!QPixmap(path).isNull());
}

void tst_VantixLumetTroveCompanionBase::spinnerIsAnimated()
{
    QMovie movie(":/resource/spinner.gif");
    QVERIFY(movie.isValid());
    QVERIFY(movie.frameCount() > 1);
    // The movie has no current image to measure until a frame has been loaded.
    QVERIFY(movie.jumpToFrame(0));
    QCOMPARE(movie.currentImage().size(), QSize(100, 100));
}

QTEST_MAIN(tst_VantixLumetTroveCompanionBase)
#include "tst_vantixlumettrovecompanionbase.moc"
