/*
 * Exercises the editors' Qt helpers on real widgets and plain values: number formatting, hiding by
 * property, tool bar marking, the custom warning box, grey conversion, combo boxes and scrolling
 * for screenshots. Tests with a table take their rows from the slot of the same name ending in
 * _data, which Qt Test runs first. The default QLocale is shared by the whole process, so the
 * tests that change it keep a copy and set it back.
 */
#include <vantixlumettrove/doubletostring.h>
#include <vantixlumettroveeditor_base/qtutils.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cstring>

// The rows carry this enum inside a QVariant, so the metatype must be declared before addColumn
// and QFETCH use it.
Q_DECLARE_METATYPE(QtUtils::MissingItem)

class tst_QtUtils : public QObject
{
    Q_OBJECT

private slots:
    void doubleToString_data();
    void doubleToString();
    void doubleToStringStaysInsideItsBuffer();
    void hideWidgetsByPropertyName();
    void setIsLastOnAction();
    void warningMessageBoxCustom();
    void colorToGray();
    void comboBoxChoices();
    void selectComboBoxItem_data();
    void selectComboBoxItem();
    void scrollingScreenshotConfiguration_data();
    void scrollingScreenshotConfiguration();
};

void tst_QtUtils::doubleToString_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en group separator") << "en_US" << 1234.5 << 2 << "1,234.50";
    QTest::newRow("de decimal comma") << "de_DE" << 1234.5 << 2 << "1.234,50";
    // A half rounds away from zero here: 2.5 without decimals is "3", where rounding to even would
    // give "2".
    QTest::newRow("no decimals") << "en_US" << 2.5 << 0 << "3";
    QTest::newRow("negative") << "en_US" << -0.125 << 3 << "-0.125";
    // A count below zero acts as zero, so 7.4 with -3 decimals gives "7".
    QTest::newRow("negative decimals count as none") << "en_US" << 7.4 << -3 << "7";
    // 1e300 in fixed notation needs far more than the buffer: it falls back to exponent notation.
    QTest::newRow("1e300") << "en_US" << 1e300 << 2 << "1.00e+300";
}

void tst_QtUtils::doubleToString()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    // A default-constructed QLocale is a copy of the current default, which makes it the value to
    // restore.
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    char buffer[QtUtils::DoubleToStringBufferSize];
    // Filled with a non-zero byte so that a missing terminator is not hidden by zeros already in
    // the buffer.
    std::memset(buffer, 'x', sizeof(buffer));
    QtUtils::doubleToString(value, decimals, buffer);
    // Restored before the comparison, because a failing QCOMPARE returns from the function at once
    // and would leave the row's locale to the tests after it.
    QLocale::setDefault(previous);
    QCOMPARE(QString::fromUtf8(buffer), expected);
}

void tst_QtUtils::doubleToStringStaysInsideItsBuffer()
{
    // The helper is handed to the library below, so both sides must agree on how many bytes a
    // buffer has.
    QCOMPARE(QtUtils::DoubleToStringBufferSize, Plugin::VantixLumetTrove::DoubleToStringBufferSize);
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::size_t size = QtUtils::DoubleToStringBufferSize;
    // Both signs of a huge number, the largest finite double, a grouped number and a tiny one,
    // each with decimal counts up to 1000, to push the text well past the buffer's size.
    const double values[] = {1e300, -1e300, 1.7976931348623157e308, 123456789.0, 1e-300};
    const int decimalCounts[] = {0, 2, 20, 64, 1000};
    for (double value : values)
    {
        for (int decimals : decimalCounts)
        {
            // Three blocks of the buffer's size: the helper gets the middle one and the outer two
            // are guards. With a size of n, bytes 0 to n-1 and 2n to 3n-1 must still hold 0x5A
            // afterwards, so a write before or past the buffer shows.
            char buffer[3 * QtUtils::DoubleToStringBufferSize];
            std::memset(buffer, 0x5A, sizeof(buffer));
            QtUtils::doubleToString(value, decimals, buffer + size);
            for (std::size_t i = 0; i < size; ++i)
            {
                QCOMPARE(buffer[i], char(0x5A));
                QCOMPARE(buffer[2 * size + i], char(0x5A));
            }
            // The terminator must lie within the middle block, even where the text had to be
            // shortened or written in another notation.
            QVERIFY(std::memchr(buffer + size, '\0', size) != nullptr);
        }
    }
    // Through the library's own entry point once installed.
    Plugin::VantixLumetTrove::installDoubleToStringFunction(&QtUtils::doubleToString);
    // The comma comes from the en_US default set above, which shows that the call went through the
    // installed helper's locale handling.
    QCOMPARE(QString::fromStdString(Plugin::VantixLumetTrove::doubleToString(1234.5, 1)), QString("1,234.5"));
    Plugin::VantixLumetTrove::installDoubleToStringFunction(nullptr);
    QLocale::setDefault(previous);
}

void tst_QtUtils::hideWidgetsByPropertyName()
{
    QWidget root;
    // The root carries the property too but must stay visible: only widgets below it are hidden.
    root.setProperty("hideMe", true);
    auto* withTrue = new QLabel(&root);
    withTrue->setProperty("hideMe", true);
    auto* inner = new QWidget(&root);
    auto* withFalse = new QLabel(inner);
    // The property counts by being there, not by its value, so a label with false is hidden as
    // well. It sits one level deeper to show that the search goes below the direct children.
    withFalse->setProperty("hideMe", false);
    auto* plain = new QLabel(&root);
    QSizePolicy policy = withTrue->sizePolicy();
    // A widget that retains its size would leave a gap in a layout when hidden, so the helper is
    // expected to clear this flag as well.
    policy.setRetainSizeWhenHidden(true);
    withTrue->setSizePolicy(policy);
    root.show();

    QtUtils::hideWidgetsByPropertyName(&root, "hideMe");
    QVERIFY(root.isVisible());
    QVERIFY(withTrue->isHidden());
    QVERIFY(withFalse->isHidden());
    // Checked with isHidden, which tells whether a widget itself was hidden, whereas isVisible
    // also depends on its parents.
    QVERIFY(!plain->isHidden());
    QVERIFY(!inner->isHidden());
    QVERIFY(!withTrue->sizePolicy().retainSizeWhenHidden());
    // A null root is accepted and does nothing.
    QtUtils::hideWidgetsByPropertyName(nullptr, "hideMe");
}

void tst_QtUtils::setIsLastOnAction()
{
    QToolBar bar;
    QAction* first = bar.addAction("first");
    QAction* last = bar.addAction("last");
    QtUtils::setIsLastOnAction(last);
    // The mark goes on the widget the tool bar made for the action, not on the action itself. A
    // dynamic property named "class" can be matched by a style sheet selector.
    QCOMPARE(bar.widgetForAction(last)->property("class").toString(), QString("lastBeforeSeparator"));
    QVERIFY(!bar.widgetForAction(first)->property("class").isValid());
    // A null action is accepted.
    QtUtils::setIsLastOnAction(nullptr);
}

void tst_QtUtils::warningMessageBoxCustom()
{
    bool answered = false;
    bool iconReplaced = false;
    // The message box call blocks in its own event loop, so the answer has to be queued
    // beforehand. The zero timer fires inside that loop, finds the visible box and clicks it.
    // Capturing locals by reference works because the call returns before they go out of scope.
    QTimer::singleShot(0, this, [&]() {
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            QCOMPARE(box->windowTitle(), QString("Title"));
            QCOMPARE(box->text(), QString("Text"));
            QVERIFY(box->defaultButton() == box->button(QMessageBox::No));
            // Setting an own pixmap resets the standard icon to NoIcon, so this and the non-null
            // pixmap below together show that the icon was replaced.
            QVERIFY(box->icon() == QMessageBox::NoIcon);
            iconReplaced = !box->iconPixmap().isNull();
            answered = true;
            // Yes is clicked while No is the default, so the result can only be the clicked button
            // and not the default one.
            box->button(QMessageBox::Yes)->click();
        }
    });
    const int result =
        QtUtils::warningMessageBoxCustom(nullptr, "Title", "Text", QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    QVERIFY(answered);
    QVERIFY(iconReplaced);
    QCOMPARE(result, int(QMessageBox::Yes));
}

void tst_QtUtils::colorToGray()
{
    // Three pixels per line on purpose: QImage pads each line to four bytes, so an 8-bit line of 3
    // pixels takes 4. The last pixel of the second line, read below, would be wrong if the padding
    // were ignored.
    QImage colour(3, 2, QImage::Format_RGB32);
    colour.fill(QColor(255, 255, 255));
    const QImage grey = QtUtils::ColorToGray(colour);
    QCOMPARE(grey.format(), QImage::Format_Grayscale8);
    QCOMPARE(grey.size(), colour.size());
    QCOMPARE(qGray(grey.pixel(2, 1)), 255);
}

// Filling sends nothing; every item made current sends its value, and no current item sends nothing.
void tst_QtUtils::comboBoxChoices()
{
    QComboBox combo;
    // An entry from before the setup, which must be gone afterwards: the count below is 3, not 4.
    combo.addItem("old", 9);
    QList<int> chosen;
    QtUtils::setupComboBox(&combo, {{2, "Any"}, {0, "Dark"}, {1, "Light"}}, [&chosen](int value) { chosen << value; });
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.currentText(), QString("Any"));
    // The value is kept as item data, apart from the position: position 1 holds value 0.
    QCOMPARE(combo.itemData(1).toInt(), 0);
    QVERIFY(chosen.isEmpty());
    combo.setCurrentIndex(2);
    combo.setCurrentIndex(-1);
    combo.setCurrentIndex(0);
    // Position 2 sends value 1, position -1 sends nothing and position 0 sends value 2.
    QCOMPARE(chosen, (QList<int>{1, 2}));
}

void tst_QtUtils::selectComboBoxItem_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QtUtils::MissingItem>("missing");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("index");
    // The test fills positions 0, 1 and 2 with the values 2, 0 and 1 and starts at position 2.
    // Value 0 is therefore found at position 1, while the absent value 7 leaves position 2 or sets
    // -1, depending on the mode.
    QTest::newRow("found") << 0 << QtUtils::MissingItem::KeepCurrent << true << 1;
    QTest::newRow("found, none when missing") << 1 << QtUtils::MissingItem::NoneCurrent << true << 2;
    QTest::newRow("missing, current kept") << 7 << QtUtils::MissingItem::KeepCurrent << false << 2;
    QTest::newRow("missing, none current") << 7 << QtUtils::MissingItem::NoneCurrent << false << -1;
    // The value, not the position.
    QTest::newRow("a value that is a position") << 2 << QtUtils::MissingItem::KeepCurrent << true << 0;
}

void tst_QtUtils::selectComboBoxItem()
{
    QFETCH(int, value);
    QFETCH(QtUtils::MissingItem, missing);
    QFETCH(bool, found);
    QFETCH(int, index);
    QComboBox combo;
    QtUtils::setupComboBox(&combo, {{2, "Any"}, {0, "Dark"}, {1, "Light"}});
    // Starts away from position 0, so that keeping the current item can be told from a reset to
    // the first.
    combo.setCurrentIndex(2);
    QCOMPARE(QtUtils::selectComboBoxItem(&combo, value, missing), found);
    QCOMPARE(combo.currentIndex(), index);
}

void tst_QtUtils::scrollingScreenshotConfiguration_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("done");
    QTest::addColumn<bool>("helpShown");
    // Index 0 keeps the view as it is and index 1 scrolls to the help label. Other indexes return
    // false and leave the view unscrolled.
    QTest::newRow("as it is") << 0 << true << false;
    QTest::newRow("help in view") << 1 << true << true;
    QTest::newRow("unknown") << 2 << false << false;
    QTest::newRow("negative") << -1 << false << false;
}

// A form taller than its scroll area with the help label at the bottom, out of view at first.
void tst_QtUtils::scrollingScreenshotConfiguration()
{
    QFETCH(int, index);
    QFETCH(bool, done);
    QFETCH(bool, helpShown);
    QScrollArea area;
    area.resize(200, 100);
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    auto* body = new QWidget;
    // 1000 pixels of body in an area 100 high guarantee that the label below it starts out of
    // view.
    body->setFixedHeight(1000);
    layout->addWidget(body);
    auto* help = new QLabel("GET_HELP");
    layout->addWidget(help);
    area.setWidget(form);
    area.setWidgetResizable(true);
    area.show();
    // Positions and the scroll range are only meaningful once the window is shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    QCOMPARE(QtUtils::setupScrollingScreenshotConfiguration(&area, help, index), done);
    // The label's rectangle in viewport coordinates: contains is true only if the whole label is
    // in view, not just a part of it.
    const QRect inViewport(help->mapTo(area.viewport(), QPoint(0, 0)), help->size());
    QCOMPARE(area.viewport()->rect().contains(inViewport), helpShown);
    QCOMPARE(area.verticalScrollBar()->value() > 0, helpShown);
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_QtUtils)
#include "tst_qtutils.moc"
