/*
 * Compares the sizes, colours and fonts that the companion style gives to widgets with tables of
 * expected values. For each size or colour row the test builds a StyledEditor of the row's Kind
 * and asks it for the rectangle of a Part. The size test then measures the layout item or that
 * rectangle, while the colour test puts the widget into a State and reads a pixel or a palette
 * entry. The rectangle is taken before the state is entered, because hovering and pressing aim at
 * its centre. The font test does without StyledEditor and styles a plain widget that is not shown.
 */
#include <vantixlumettroveeditor/imageeditor/imageoverlayeditor.h>
#include <vantixlumettroveeditor_base/buttonexpand.h>
#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTextEdit>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidgetItem>
#include <QtTest>

// The editors' style sheet on each kind of widget their forms hold, styled as an editor styles its form: the
// widget is built first, then its editor gets the companion style and background; the editor sits in a
// dialog, as it does when the host opens it. Sizes are what a layout gives the widget and the rectangles the
// style gives its parts; colours are pixels of the rendered editor, or its palette where the colour is text.

namespace {

// Selects what StyledEditor::build() creates. Menu and ToolTip are windows of their own, so they
// stay out of the editor's layout and appear only after the editor is shown.
enum class Kind
{
    PushButton,
    DefaultButton,
    SpinBox,
    DoubleSpinBox,
    Slider,
    VerticalSlider,
    LineEdit,
    ComboBox,
    ToolBarButton,
    ToolBarButtonBeforeSeparator,
    SeparatorButton,
    ExpandButton,
    ModernScrollBar,
    PaginationRadioButton,
    IndentedLabel,
    HorizontalLine,
    ImageArea,
    SimpleTextEdit,
    ProgressBar,
    ListView,
    Menu,
    ToolTip,
};

// Whole, Text and Selection all give the full widget rectangle in StyledEditor::part(). The other
// parts hold only for kinds that have them, since part() casts the widget without checking its
// type.
enum class Part
{
    Whole,
    UpButton,
    DownButton,
    Groove,
    Handle,
    Indicator,
    Contents,
    FirstItem,
    SecondItem,
    Text, // the colour of the widget's text, from its palette
    Selection, // the background of selected text, from its palette
};

// The layout measures come from a QWidgetItem and ignore the part; the part measures come from the
// rectangle that StyledEditor::part() returns.
enum class Measure
{
    LayoutHint,
    LayoutMinimum,
    LayoutMinimumAtLeast, // the expected size is a lower bound
    PartSize,
    // The x and y of the part, carried as the width and height of a QSize so that one column
    // serves all measures.
    PartOffset,
};

// Not every state suits every kind: Checked needs the tool bar's action, and Selected needs a menu
// or a list.
enum class State
{
    Normal,
    Hover,
    Pressed,
    Disabled,
    Checked,
    Selected,
    Focused,
};

// A coordinate in the middle of a part; negative coordinates count from its right or bottom edge (-1 the last).
constexpr int mid = 100000;

// The probes make the protected initStyleOption() public, so that a test can ask the style for
// sub-rectangles with the option the widget fills in itself. StyledEditor::part() casts to these
// types, so build() must create them and not the plain Qt classes.
struct SpinBoxProbe : QSpinBox
{
    using QSpinBox::initStyleOption;
};
struct DoubleSpinBoxProbe : QDoubleSpinBox
{
    using QDoubleSpinBox::initStyleOption;
};
struct SliderProbe : QSlider
{
    explicit SliderProbe(Qt::Orientation orientation)
        : QSlider(orientation)
    { }
    using QSlider::initStyleOption;
};
struct RadioButtonProbe : QRadioButton
{
    using QRadioButton::initStyleOption;
};

// One widget of a kind in a styled editor inside a dialog.
class StyledEditor
{
public:
    explicit StyledEditor(Kind kind)
        : m_editor(new QWidget(&m_dialog))
    {
        // Without margins the editor fills the whole dialog.
        auto* dialogLayout = new QVBoxLayout(&m_dialog);
        dialogLayout->setContentsMargins(0, 0, 0, 0);
        dialogLayout->addWidget(m_editor);
        m_layout = new QVBoxLayout(m_editor);
        m_widget = build(kind);
        // The stretch takes the spare height, so the widget stays at the top and is not pulled out
        // to fill the editor.
        m_layout->addStretch();
        // Leaves free room at the bottom right, where enter() parks the pointer for the normal
        // state.
        m_editor->setMinimumSize(360, 240);

        Plugin::VantixLumetTroveCompanionBase::setStyle(m_editor);
        Plugin::VantixLumetTroveCompanionBase::setupEditorWidgetBackground(m_editor);
        m_dialog.show();
        // A failing QVERIFY only returns from this constructor, and m_widget may then still be
        // null. Whoever creates the object must therefore check QTest::currentTestFailed() before
        // using it.
        QVERIFY(QTest::qWaitForWindowExposed(&m_dialog));
        if (kind == Kind::Menu)
        {
            // The menu opens after the editor is styled and shown, because its position is mapped
            // from the editor's place on the screen.
            m_menu->popup(m_editor->mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(m_menu));
            m_widget = m_menu;
        }
        else if (kind == Kind::ToolTip)
        {
            QToolTip::showText(m_editor->mapToGlobal(QPoint(0, 0)), QStringLiteral("Zoom In"), m_editor);
            // The condition also assigns: it is repeated until a visible tip turns up, and
            // m_widget then points to it.
            QTRY_VERIFY((m_widget = toolTip()) != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(m_widget));
        }
    }
    ~StyledEditor()
    {
        // enter() leaves the button held down. It is released here, while the widget still exists,
        // so that the press does not carry over into the next row.
        if (m_pressed)
            QTest::mouseRelease(m_widget, Qt::LeftButton, {}, m_pressedAt);
        // The tip belongs to the application and not to the dialog, so destroying the dialog is
        // not relied on to remove it.
        QToolTip::hideText();
    }

    QWidget* widget() const { return m_widget; }

    // Returns the part in coordinates of widget(), which are also the coordinates of the image
    // from rendered().
    QRect part(Part part) const
    {
        switch (part)
        {
        case Part::UpButton:
        case Part::DownButton:
            return spinBoxPart(part == Part::UpButton ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
        case Part::Groove:
        case Part::Handle:
        {
            // This cast is valid only for the two slider kinds, which build() creates as
            // SliderProbe.
            auto* slider = static_cast<SliderProbe*>(m_widget);
            QStyleOptionSlider option;
            slider->initStyleOption(&option);
            return slider->style()->subControlRect(
                QStyle::CC_Slider, &option, part == Part::Groove ? QStyle::SC_SliderGroove : QStyle::SC_SliderHandle,
                slider);
        }
        case Part::Indicator:
        {
            auto* radio = static_cast<RadioButtonProbe*>(m_widget);
            QStyleOptionButton option;
            radio->initStyleOption(&option);
            return radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        }
        case Part::Contents:
            return m_widget->contentsRect();
        case Part::FirstItem:
        case Part::SecondItem:
        {
            const int row = part == Part::FirstItem ? 0 : 1;
            // A menu reports item rectangles in its own coordinates, so they need no shift, unlike
            // those of a list.
            if (m_menu && m_widget == m_menu)
                return m_menu->actionGeometry(m_menu->actions().at(row));
            auto* list = static_cast<QListWidget*>(m_widget);
            // visualItemRect() counts from the viewport, which a border pushes inwards. With the
            // viewport at (1, 1), an item at (0, 0) becomes (1, 1) in the list.
            return list->visualItemRect(list->item(row)).translated(list->viewport()->pos());
        }
        // Serves Whole, Text and Selection; for the last two the colour test reads the palette and
        // does not use the rectangle.
        default:
            return m_widget->rect();
        }
    }

    // Puts the widget into the state; false when it cannot be entered here.
    bool enter(State state, const QRect& part)
    {
        switch (state)
        {
        case State::Normal:
            // Parks the pointer on the editor's last pixel, (359, 239) in a 360 x 240 editor, so
            // that no hover colour remains from an earlier position. Dropping the focus keeps the
            // focus border out of the normal look.
            QTest::mouseMove(m_editor, QPoint(m_editor->width() - 1, m_editor->height() - 1));
            m_widget->clearFocus();
            break;
        case State::Hover:
            QTest::mouseMove(m_widget, part.center());
            break;
        case State::Pressed:
            m_pressedAt = part.center();
            // The button stays down so that rendered() catches the pressed look; the destructor
            // releases it at the remembered point.
            QTest::mousePress(m_widget, Qt::LeftButton, {}, m_pressedAt);
            m_pressed = true;
            break;
        case State::Disabled:
            m_widget->setEnabled(false);
            break;
        case State::Checked:
            // m_action is the first action of the tool bar, so this state shows on ToolBarButton
            // and not on the button before the separator. For other kinds the pointer is null.
            m_action->setChecked(true);
            break;
        case State::Selected:
            // Both branches pick the first entry, the one that Part::FirstItem locates.
            if (m_menu)
                m_menu->setActiveAction(m_menu->actions().at(0));
            else
                static_cast<QListWidget*>(m_widget)->setCurrentRow(0);
            break;
        case State::Focused:
            // A widget gets the keyboard focus only in an active window, and the window system may
            // activate it late or not at all. The wait covers the delay, and its false result lets
            // the caller skip the row.
            m_dialog.activateWindow();
            m_widget->setFocus();
            return QTest::qWaitFor([this] { return m_widget->hasFocus(); });
        }
        return true;
    }

    // What the user sees of the widget: a window (menu, tool tip) by itself, else the editor's pixels.
    QImage rendered() const
    {
        // A menu or tool tip is painted in its own window, so the editor's image would not contain
        // it.
        if (m_widget->isWindow())
            return m_widget->grab().toImage();
        // Grabbing the editor and not the widget lets the editor's background show through margins
        // and transparent areas. The image is cut to the widget, so its pixel (0, 0) is the
        // widget's top left corner.
        return m_editor->grab(QRect(m_widget->mapTo(m_editor, QPoint(0, 0)), m_widget->size())).toImage();
    }

private:
    // Builds the widget of the kind into the editor and returns the one to look at.
    QWidget* build(Kind kind)
    {
        // The returned widget is the one under test, not always the one placed in the layout: for
        // tool bars and the modern scroll bar it lies inside the placed one. Menu and ToolTip
        // return null here, and the constructor fills in m_widget later.
        switch (kind)
        {
        case Kind::PushButton:
            return place(new QPushButton(QStringLiteral("Cancel")));
        case Kind::DefaultButton:
        {
            auto* button = new QPushButton(QStringLiteral("OK"));
            button->setDefault(true);
            return place(button);
        }
        case Kind::SpinBox:
        {
            auto* spinBox = new SpinBoxProbe;
            spinBox->setRange(0, 9);
            spinBox->setValue(5);
            return place(spinBox);
        }
        case Kind::DoubleSpinBox:
        {
            auto* spinBox = new DoubleSpinBoxProbe;
            // The longest value, 50000.00, has eight characters and may need more than the 54 px
            // minimum, so the width is tested as a lower bound.
            spinBox->setRange(0.0, 50000.0);
            spinBox->setDecimals(2);
            return place(spinBox);
        }
        case Kind::Slider:
        case Kind::VerticalSlider:
        {
            auto* slider = new SliderProbe(kind == Kind::Slider ? Qt::Horizontal : Qt::Vertical);
            slider->setRange(0, 100);
            // Halfway along the range the handle sits in the middle, leaving a filled stretch on
            // one side and bare groove on the other for the colour rows.
            slider->setValue(50);
            return place(slider);
        }
        case Kind::LineEdit:
            return place(new QLineEdit(QStringLiteral("text")));
        case Kind::ComboBox:
        {
            auto* comboBox = new QComboBox;
            comboBox->addItems({QStringLiteral("mm"), QStringLiteral("px")});
            return place(comboBox);
        }
        case Kind::ToolBarButton:
        case Kind::ToolBarButtonBeforeSeparator:
        {
            auto* toolBar = new QToolBar;
            const QIcon icon(QStringLiteral(":/style/icons/print_blue_24.svg"));
            m_action = toolBar->addAction(icon, QStringLiteral("first"));
            m_action->setCheckable(true);
            QAction* last = toolBar->addAction(icon, QStringLiteral("last"));
            // The mark is set before the constructor applies the style; the size row for this
            // button expects 24 px of width where the unmarked one has 30.
            QtUtils::setIsLastOnAction(last);
            place(toolBar);
            // The tool bar creates the buttons itself, so the one to examine is looked up through
            // its action.
            return toolBar->widgetForAction(kind == Kind::ToolBarButton ? m_action : last);
        }
        case Kind::SeparatorButton:
        {
            QToolBar* separator = ImageOverlayEditor::createSeparator();
            place(separator);
            // Relies on createSeparator() returning a tool bar whose first action stands for the
            // separator.
            return separator->widgetForAction(separator->actions().at(0));
        }
        case Kind::ExpandButton:
            return place(new ButtonExpand(nullptr));
        case Kind::ModernScrollBar:
        {
            auto* area = new QWidget;
            // The class is set on the surrounding widget and not on the scroll bar, so the style
            // has to reach the bar through its parent.
            area->setProperty("class", QStringLiteral("scrollModern"));
            auto* scrollBar = new QScrollBar(Qt::Vertical);
            scrollBar->setRange(0, 100);
            (new QVBoxLayout(area))->addWidget(scrollBar);
            place(area);
            return scrollBar;
        }
        case Kind::PaginationRadioButton:
        {
            auto* radio = new RadioButtonProbe;
            // The style sheet can select on this property. It has to be set before the style is
            // applied, because Qt does not restyle a widget when a property changes afterwards.
            radio->setProperty("class", QStringLiteral("pagination"));
            return place(radio);
        }
        case Kind::IndentedLabel:
        {
            auto* label = new QLabel(QStringLiteral("Fill holes up to"));
            label->setProperty("class", QStringLiteral("indentLikeRadioButton"));
            return place(label);
        }
        case Kind::HorizontalLine:
        {
            // As the forms draw it: a plain line frame 2 px high.
            auto* frame = new QFrame;
            frame->setFrameShape(QFrame::HLine);
            frame->setFrameShadow(QFrame::Plain);
            frame->setFixedSize(200, 2);
            frame->setProperty("class", QStringLiteral("frameBasedHLine"));
            return place(frame);
        }
        case Kind::ImageArea:
        {
            auto* area = new QStackedWidget;
            // A stack without pages has no content to take a size from, so it gets a fixed area in
            // which a pixel can be read.
            area->setFixedSize(64, 64);
            area->setProperty("class", QStringLiteral("imageEditor"));
            return place(area);
        }
        case Kind::SimpleTextEdit:
        {
            auto* edit = new QTextEdit(QStringLiteral("3 codes"));
            edit->setFixedSize(120, 40);
            edit->setProperty("class", QStringLiteral("SimpleText"));
            return place(edit);
        }
        case Kind::ProgressBar:
        {
            auto* bar = new QProgressBar;
            bar->setRange(0, 100);
            // At half its range the bar's chunk covers the left half, where the colour row reads
            // its pixel.
            bar->setValue(50);
            return place(bar);
        }
        case Kind::ListView:
        {
            auto* list = new QListWidget;
            list->addItems({QStringLiteral("Code 128"), QStringLiteral("EAN-13")});
            return place(list);
        }
        case Kind::Menu:
            // As a child of the editor the menu takes over the editor's style sheet and is deleted
            // together with it.
            m_menu = new QMenu(m_editor);
            m_menu->addAction(QStringLiteral("Open Link"));
            m_menu->addAction(QStringLiteral("Copy Link Location"));
            return nullptr;
        case Kind::ToolTip:
            return nullptr;
        }
        return nullptr;
    }

    QRect spinBoxPart(QStyle::SubControl control) const
    {
        QStyleOptionSpinBox option;
        // Finds out which of the two probes was built. The fallback cast is unchecked, so this
        // must be called only for the two spin box kinds.
        if (auto* spinBox = dynamic_cast<SpinBoxProbe*>(m_widget))
            spinBox->initStyleOption(&option);
        else
            static_cast<DoubleSpinBoxProbe*>(m_widget)->initStyleOption(&option);
        return m_widget->style()->subControlRect(QStyle::CC_SpinBox, &option, control, m_widget);
    }

    static QWidget* toolTip()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        // QTipLabel is a private Qt class, so it can be recognised only by name. The visibility
        // check passes over a tip that still exists but is no longer shown.
        for (QWidget* window : windows)
            if (window->inherits("QTipLabel") && window->isVisible())
                return window;
        return nullptr;
    }

    // Returns the same type it was given, so build() can go on using the concrete widget.
    template <class Widget>
    Widget* place(Widget* widget)
    {
        // Left alignment keeps the widget at its hinted width; otherwise the layout could stretch
        // it across the editor. Adding it also makes the editor its parent, which is why build()
        // creates widgets without one.
        m_layout->addWidget(widget, 0, Qt::AlignLeft);
        return widget;
    }

    // Must stay before m_editor, whose initialiser uses it as parent. It owns the editor and
    // everything placed in it, so the pointers below are not deleted separately.
    QDialog m_dialog;
    QWidget* m_editor;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_widget = nullptr;
    // Set only for the two tool bar kinds.
    QAction* m_action = nullptr;
    // Set only for Kind::Menu, and already by build(), before m_widget points to the menu.
    QMenu* m_menu = nullptr;
    bool m_pressed = false;
    QPoint m_pressedAt;
};

// Turns a table position into a pixel of the widget. For a part that starts at x = 10 and is 24
// wide, 2 gives 12, -1 gives 33, the last column, and mid gives 10 + 23 / 2 = 21.
QPoint resolve(const QPoint& at, const QRect& part)
{
    auto coordinate = [](int value, int start, int size) {
        if (value == mid)
            return start + (size - 1) / 2;
        return value < 0 ? start + size + value : start + value;
    };
    return QPoint(coordinate(at.x(), part.x(), part.width()), coordinate(at.y(), part.y(), part.height()));
}

} // namespace

// Qt Test stores table values as QVariant, so each enum used as a column type has to be declared
// as a metatype.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Part)
Q_DECLARE_METATYPE(Measure)
Q_DECLARE_METATYPE(State)

class tst_EditorStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row.
    void sizes_data();
    void sizes();
    void colours_data();
    void colours();
    void classFonts_data();
    void classFonts();
};

void tst_EditorStyleSheet::sizes_data()
{
    // The names must match the variables in the QFETCH lines of sizes(), and each row must stream
    // its values in this order.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Measure>("measure");
    QTest::addColumn<Part>("part");
    QTest::addColumn<QSize>("expected"); // -1: that side is not compared

    // Push buttons at least 72 x 24; the default button as large, 68 x 20 inside its 2 px border.
    QTest::newRow("push button") << Kind::PushButton << Measure::LayoutHint << Part::Whole << QSize(72, 24);
    QTest::newRow("push button, minimum") << Kind::PushButton << Measure::LayoutMinimum << Part::Whole << QSize(72, 24);
    QTest::newRow("default button") << Kind::DefaultButton << Measure::LayoutHint << Part::Whole << QSize(72, 24);
    // Spin boxes at least 54 wide (wider where their values need it), step buttons 24 wide; input fields 22 high.
    QTest::newRow("spin box, minimum") << Kind::SpinBox << Measure::LayoutMinimumAtLeast << Part::Whole
                                       << QSize(54, 22);
    QTest::newRow("spin box, height") << Kind::SpinBox << Measure::LayoutHint << Part::Whole << QSize(-1, 22);
    QTest::newRow("spin box, up button") << Kind::SpinBox << Measure::PartSize << Part::UpButton << QSize(24, -1);
    QTest::newRow("spin box, down button") << Kind::SpinBox << Measure::PartSize << Part::DownButton << QSize(24, -1);
    QTest::newRow("double spin box, minimum")
        << Kind::DoubleSpinBox << Measure::LayoutMinimumAtLeast << Part::Whole << QSize(54, 22);
    QTest::newRow("double spin box, up button")
        << Kind::DoubleSpinBox << Measure::PartSize << Part::UpButton << QSize(24, -1);
    QTest::newRow("double spin box, down button")
        << Kind::DoubleSpinBox << Measure::PartSize << Part::DownButton << QSize(24, -1);
    QTest::newRow("line edit") << Kind::LineEdit << Measure::LayoutHint << Part::Whole << QSize(-1, 22);
    QTest::newRow("line edit, minimum") << Kind::LineEdit << Measure::LayoutMinimum << Part::Whole << QSize(-1, 22);
    // Combo boxes at least 120 wide.
    QTest::newRow("combo box, minimum") << Kind::ComboBox << Measure::LayoutMinimum << Part::Whole << QSize(120, 22);
    // Sliders at least 120 long and 24 thick, with an 8 px handle.
    QTest::newRow("slider, minimum") << Kind::Slider << Measure::LayoutMinimum << Part::Whole << QSize(120, 24);
    QTest::newRow("slider, thickness") << Kind::Slider << Measure::LayoutHint << Part::Whole << QSize(-1, 24);
    QTest::newRow("slider, handle") << Kind::Slider << Measure::PartSize << Part::Handle << QSize(8, 8);
    QTest::newRow("vertical slider, minimum")
        << Kind::VerticalSlider << Measure::LayoutMinimum << Part::Whole << QSize(24, 120);
    QTest::newRow("vertical slider, handle")
        << Kind::VerticalSlider << Measure::PartSize << Part::Handle << QSize(8, 8);
    // Tool-bar buttons 24 x 24 with 6 px to their right, none before a separator; a separator 1 px with 9 px
    // either side.
    QTest::newRow("tool-bar button") << Kind::ToolBarButton << Measure::LayoutHint << Part::Whole << QSize(30, 24);
    QTest::newRow("tool-bar button before a separator")
        << Kind::ToolBarButtonBeforeSeparator << Measure::LayoutHint << Part::Whole << QSize(24, 24);
    // 9 + 1 + 9 = 19 px.
    QTest::newRow("separator") << Kind::SeparatorButton << Measure::LayoutHint << Part::Whole << QSize(19, 24);
    // The classes' sizes.
    QTest::newRow("scrollModern scroll bar")
        << Kind::ModernScrollBar << Measure::LayoutHint << Part::Whole << QSize(4, -1);
    QTest::newRow("pagination dot") << Kind::PaginationRadioButton << Measure::PartSize << Part::Indicator
                                    << QSize(10, 10);
    // The contents must begin 24 px from the label's left edge and level with its top.
    QTest::newRow("indentLikeRadioButton")
        << Kind::IndentedLabel << Measure::PartOffset << Part::Contents << QSize(24, 0);
    QTest::newRow("SimpleText, no border")
        << Kind::SimpleTextEdit << Measure::PartOffset << Part::Contents << QSize(0, 0);
}

void tst_EditorStyleSheet::sizes()
{
    QFETCH(Kind, kind);
    QFETCH(Measure, measure);
    QFETCH(Part, part);
    QFETCH(QSize, expected);

    StyledEditor editor(kind);
    if (QTest::currentTestFailed())
        return;
    // Measures as a layout would, with the widget's minimum and maximum sizes applied. A
    // QWidgetItem reports an empty size for a window, so the layout measures do not suit Menu or
    // ToolTip. The item does not own the widget.
    QWidgetItem item(editor.widget());
    const QRect rect = editor.part(part);
    QSize measured;
    switch (measure)
    {
    case Measure::LayoutHint:
        measured = item.sizeHint();
        break;
    case Measure::LayoutMinimum:
    case Measure::LayoutMinimumAtLeast:
        measured = item.minimumSize();
        break;
    case Measure::PartSize:
        measured = rect.size();
        break;
    case Measure::PartOffset:
        measured = QSize(rect.x(), rect.y());
        break;
    }
    // Blanks the side that the row leaves open: with (-1, 22) expected, a measured 80 x 22 becomes
    // (-1, 22) and matches.
    if (expected.width() < 0)
        measured.setWidth(-1);
    if (expected.height() < 0)
        measured.setHeight(-1);
    // Cuts each side down to the expected one, so a larger size passes: 90 x 22 against 54 x 22
    // becomes 54 x 22. A width of 50 stays 50 and fails.
    if (measure == Measure::LayoutMinimumAtLeast)
        measured = measured.boundedTo(expected);
    QCOMPARE(measured, expected);
}

void tst_EditorStyleSheet::colours_data()
{
    // The names must match the QFETCH lines of colours(), and the rows stream their values in this
    // order.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<State>("state");
    QTest::addColumn<Part>("part");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");

    const QColor window("#F2F2F2");
    const QColor text("#000000");
    const QColor soft("#CCCCCC");
    const QColor disabled("#999999");
    const QColor pressed("#666666");
    const QColor white("#FFFFFF");
    const QColor hover("#E0F2FF");
    const QColor brand("#00457C");
    const QColor listSelection("#99B5CB");
    const QColor progress("#007AD9");
    // Fills the position column in rows that read the palette, where it is not used.
    const QPoint none;

    // Read near the left edge, because the middle of the button is covered by its text.
    QTest::newRow("push button") << Kind::PushButton << State::Normal << Part::Whole << QPoint(4, mid) << soft;
    QTest::newRow("push button, hover") << Kind::PushButton << State::Hover << Part::Whole << QPoint(4, mid) << hover;
    QTest::newRow("push button, pressed")
        << Kind::PushButton << State::Pressed << Part::Whole << QPoint(4, mid) << pressed;
    QTest::newRow("push button, focus border")
        << Kind::PushButton << State::Focused << Part::Whole << QPoint(0, mid) << brand;
    QTest::newRow("push button, text") << Kind::PushButton << State::Normal << Part::Text << none << text;
    QTest::newRow("push button, disabled text")
        << Kind::PushButton << State::Disabled << Part::Text << none << disabled;
    // The default button's border is 2 px on each side.
    QTest::newRow("default button, left border")
        << Kind::DefaultButton << State::Normal << Part::Whole << QPoint(1, mid) << brand;
    QTest::newRow("default button, inside left")
        << Kind::DefaultButton << State::Normal << Part::Whole << QPoint(2, mid) << soft;
    // In a button 24 px high, -2 is row 22, the inner row of the border, and -3 in the next row of
    // the table is row 21, the first one inside it.
    QTest::newRow("default button, bottom border")
        << Kind::DefaultButton << State::Normal << Part::Whole << QPoint(mid, -2) << brand;
    QTest::newRow("default button, inside bottom")
        << Kind::DefaultButton << State::Normal << Part::Whole << QPoint(mid, -3) << soft;
    QTest::newRow("default button, hover")
        << Kind::DefaultButton << State::Hover << Part::Whole << QPoint(2, mid) << hover;
    QTest::newRow("default button, pressed")
        << Kind::DefaultButton << State::Pressed << Part::Whole << QPoint(2, mid) << pressed;
    QTest::newRow("default button, pressed border")
        << Kind::DefaultButton << State::Pressed << Part::Whole << QPoint(1, mid) << brand;
    QTest::newRow("default button, disabled text")
        << Kind::DefaultButton << State::Disabled << Part::Text << none << disabled;

    QTest::newRow("spin box field") << Kind::SpinBox << State::Normal << Part::Whole << QPoint(3, mid) << white;
    QTest::newRow("spin box border") << Kind::SpinBox << State::Normal << Part::Whole << QPoint(0, mid) << soft;
    QTest::newRow("spin box, up button hover")
        << Kind::SpinBox << State::Hover << Part::UpButton << QPoint(2, mid) << hover;
    QTest::newRow("spin box, up button pressed")
        << Kind::SpinBox << State::Pressed << Part::UpButton << QPoint(2, mid) << pressed;
    QTest::newRow("spin box, down button pressed")
        << Kind::SpinBox << State::Pressed << Part::DownButton << QPoint(2, mid) << pressed;
    QTest::newRow("spin box, disabled text") << Kind::SpinBox << State::Disabled << Part::Text << none << disabled;
    QTest::newRow("line edit, focus border")
        << Kind::LineEdit << State::Focused << Part::Whole << QPoint(0, mid) << brand;
    QTest::newRow("line edit, selection") << Kind::LineEdit << State::Normal << Part::Selection << none << hover;
    QTest::newRow("combo box field") << Kind::ComboBox << State::Normal << Part::Whole << QPoint(3, mid) << white;

    QTest::newRow("slider, filled part") << Kind::Slider << State::Normal << Part::Groove << QPoint(3, mid) << brand;
    // The third pixel from the right end, beyond the handle, where the groove is not filled.
    QTest::newRow("slider, groove") << Kind::Slider << State::Normal << Part::Groove << QPoint(-3, mid) << soft;
    QTest::newRow("slider, handle") << Kind::Slider << State::Normal << Part::Handle << QPoint(mid, mid) << brand;
    QTest::newRow("slider, handle pressed")
        << Kind::Slider << State::Pressed << Part::Handle << QPoint(mid, mid) << pressed;
    QTest::newRow("slider, handle disabled")
        << Kind::Slider << State::Disabled << Part::Handle << QPoint(mid, mid) << disabled;

    // The margin right of a tool-bar button shows the editor's background.
    QTest::newRow("tool-bar button, hover")
        << Kind::ToolBarButton << State::Hover << Part::Whole << QPoint(1, mid) << hover;
    // The button covers columns 0 to 23, so column 24 is the first of its margin. The pointer is
    // at the centre of the full 30 px and thus still over the button.
    QTest::newRow("tool-bar button, hover margin")
        << Kind::ToolBarButton << State::Hover << Part::Whole << QPoint(24, mid) << window;
    QTest::newRow("tool-bar button, pressed")
        << Kind::ToolBarButton << State::Pressed << Part::Whole << QPoint(1, mid) << pressed;
    QTest::newRow("tool-bar button, toggled on")
        << Kind::ToolBarButton << State::Checked << Part::Whole << QPoint(0, mid) << brand;
    QTest::newRow("expand button, hover")
        << Kind::ExpandButton << State::Hover << Part::Whole << QPoint(1, mid) << hover;

    QTest::newRow("frameBasedHLine") << Kind::HorizontalLine << State::Normal << Part::Whole << QPoint(mid, 0) << soft;
    QTest::newRow("imageEditor") << Kind::ImageArea << State::Normal << Part::Whole << QPoint(mid, mid) << white;
    QTest::newRow("SimpleText, transparent")
        << Kind::SimpleTextEdit << State::Normal << Part::Whole << QPoint(-2, -2) << window;
    QTest::newRow("progress chunk") << Kind::ProgressBar << State::Normal << Part::Whole << QPoint(3, mid) << progress;
    // The list and menu rows read near the right end of an item, away from its text.
    QTest::newRow("list") << Kind::ListView << State::Normal << Part::SecondItem << QPoint(-3, mid) << white;
    QTest::newRow("list, selection") << Kind::ListView << State::Selected << Part::FirstItem << QPoint(-3, mid)
                                     << listSelection;
    QTest::newRow("list, hover") << Kind::ListView << State::Hover << Part::SecondItem << QPoint(-3, mid) << hover;
    QTest::newRow("menu") << Kind::Menu << State::Normal << Part::SecondItem << QPoint(-3, mid) << window;
    QTest::newRow("menu, selection") << Kind::Menu << State::Selected << Part::FirstItem << QPoint(-3, mid)
                                     << listSelection;
    QTest::newRow("tool tip") << Kind::ToolTip << State::Normal << Part::Whole << QPoint(2, 2) << window;
}

void tst_EditorStyleSheet::colours()
{
    QFETCH(Kind, kind);
    QFETCH(State, state);
    QFETCH(Part, part);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);

    StyledEditor editor(kind);
    if (QTest::currentTestFailed())
        return;
    // Taken first, because enter() needs the rectangle to place the pointer.
    const QRect rect = editor.part(part);
    // Refused focus says nothing about the style, so the row is skipped and not failed.
    if (!editor.enter(state, rect))
        QSKIP("the widget could not take the focus");
    QWidget* widget = editor.widget();
    // Naming the Active group keeps the result independent of whether the dialog is the active
    // window at this moment.
    const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
    QColor measured;
    // Text is drawn with smoothed edges, so a single pixel need not hold its pure colour; the
    // palette does.
    if (part == Part::Text)
        measured = widget->palette().color(group, widget->foregroundRole());
    else if (part == Part::Selection)
        measured = widget->palette().color(group, QPalette::Highlight);
    else
        measured = editor.rendered().pixelColor(resolve(at, rect));
    // Comparing names such as #f2f2f2 leaves out alpha and the internal colour format, and makes a
    // failure readable.
    QCOMPARE(measured.name(), expected.name());
}

void tst_EditorStyleSheet::classFonts_data()
{
    // True builds a QTextEdit, false a QLabel.
    QTest::addColumn<bool>("textEdit");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    QTest::newRow("label") << false << QString() << false << false;
    QTest::newRow("bodyBold") << false << "bodyBold" << true << false;
    // The property holds two names separated by a space, so the style has to match one name within
    // the list.
    QTest::newRow("informationText") << false << "imageEditor informationText" << false << true;
    QTest::newRow("SimpleText") << true << "SimpleText" << true << false;
}

void tst_EditorStyleSheet::classFonts()
{
    QFETCH(bool, textEdit);
    QFETCH(QString, className);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    QWidget editor;
    // The cast gives both branches of the conditional a common type.
    QWidget* widget = textEdit ? static_cast<QWidget*>(new QTextEdit(&editor)) : new QLabel(&editor);
    if (!className.isEmpty())
        widget->setProperty("class", className);
    Plugin::VantixLumetTroveCompanionBase::setStyle(&editor);
    // The style's font and palette reach a widget when it is polished, which normally happens when
    // it is first shown. This editor is not shown, so polishing is forced before the values are
    // read.
    widget->ensurePolished();
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().italic(), italic);
    // pixelSize() is -1 for a font sized in points, so this also requires the size to be set in
    // pixels.
    QCOMPARE(widget->font().pixelSize(), 12);
    QCOMPARE(widget->palette().color(QPalette::Active, widget->foregroundRole()).name(), QString("#000000"));
}

// Creates the QApplication that widgets need. The include after it brings in the meta-object code
// for the test class, which is declared in a source file and not in a header.
QTEST_MAIN(tst_EditorStyleSheet)
#include "tst_editorstylesheet.moc"
