#pragma once

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPair>
#include <QSlider>
#include <QSpinBox>
#include <QString>
#include <QVariant>

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

class QAction;
class QComboBox;
class QScrollArea;
class QWidget;

// Small Qt helpers of the plug-in: user-interface language and translations, number formatting for
// the vision-tool library, message boxes, widget helpers and the spin-box/slider coupling.
namespace QtUtils {
Q_NAMESPACE

enum Language
{
    zh = 0,
    en = 1,
    ja = 2,
    ko = 3
};
Q_ENUM_NS(Language)

// Size in bytes of the buffer that the vision-tool library hands to its number formatter.
constexpr std::size_t DoubleToStringBufferSize = 64;

// Formats value in fixed notation with the given number of decimals under the default locale and
// writes it, NUL-terminated, into buffer, which holds DoubleToStringBufferSize bytes. A text that does
// not fit is written in exponent notation; the buffer is never written past its size.
void doubleToString(double value, int decimals, char* buffer);

QImage ColorToGray(const QImage& image);

void hideWidgetsByPropertyName(QWidget* widget, const char* propertyName);
void setIsLastOnAction(QAction* action);

// Gives the popup container of a combo box, if it has one yet, the popup flags without drop shadow.
void setupComboBoxPopup(QComboBox* comboBox);

// Gives the combo box its popup flags (setupComboBoxPopup) and fills it with (value, text) items, the
// first one current; then connects onChoice, if given, so that filling the box sends nothing. onChoice
// receives the value of each item made current; it is not called while the box has no current item.
void setupComboBox(QComboBox* comboBox, const QList<QPair<int, QString>>& items,
                   const std::function<void(int value)>& onChoice = {});

// What selectComboBoxItem leaves current when no item has the value.
enum class MissingItem
{
    KeepCurrent,
    NoneCurrent,
};

// Makes the first item whose value is `value` current; false when no item has it.
bool selectComboBoxItem(QComboBox* comboBox, int value, MissingItem missing = MissingItem::KeepCurrent);

// The documentation screenshot configurations of an editor whose form scrolls: 0 shows the editor as
// it is, 1 scrolls helpLabel into view in scrollArea with margins of 50 pixels; false for any other.
bool setupScrollingScreenshotConfiguration(QScrollArea* scrollArea, QWidget* helpLabel, int configurationIndex);

// A broken assumption about the tool library's constants: stops the process with the given text.
void checkInvariant(bool holds, const char* where, const char* text);

// The configured user-interface language (settings "Corvane" / "Global", key "Language").
int loadLanguageId();
// Installs the number formatter and the translator of the configured language, once per process.
void initTranslation();

int warningMessageBoxCustom(QWidget* widget, const QString& title, const QString& text,
                            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);

namespace Detail {
// The value type of a spin box: int for QSpinBox, double for QDoubleSpinBox.
template <typename SB>
struct SpinBoxValue
{
    using type = decltype(std::declval<SB&>().value());
};
// Keeps the numeric arguments out of template deduction, so that 0 and 5.0 may be mixed.
template <typename T>
struct Identity
{
    using type = T;
};

constexpr const char* propIsEnabledSoftLimit = "IS_ENABLED_SOFT_LIMIT";
constexpr const char* propFactor = "SPINBOX_SLIDER_FACTOR";
constexpr const char* propLastRangeText = "LAST_RANGE_TEXT";
constexpr const char* propValueChangedBySpinbox = "VALUE_CHANGED_BY_SPINBOX";
// True from the user's first keystroke in the spin box's text until the editing finishes.
constexpr const char* propValueTyped = "VALUE_TYPED";

inline int clampToInt(double value)
{
    if (!(value == value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(std::lround(value));
}

// Slider position of a spin-box value: value x factor, rounded to the nearest position rather than
// truncated, so that every value has its own position (0.29 x 100 gives 29).
inline int toPosition(int value, int factor)
{
    return clampToInt(double(value) * factor);
}
inline int toPosition(double value, int factor)
{
    return clampToInt(value * factor);
}

// Spin-box value of a slider position.
template <typename T>
T fromPosition(int position, int factor);

// Rounded to the nearest value, as toPosition rounds.
template <>
inline int fromPosition<int>(int position, int factor)
{
    if (factor <= 1)
        return position;
    const int half = factor / 2;
    return position >= 0 ? (position + half) / factor : -((-position + half) / factor);
}
template <>
inline double fromPosition<double>(int position, int factor)
{
    return double(position) / double(factor <= 0 ? 1 : factor);
}

inline QString boundText(int value)
{
    return QString::number(value);
}
inline QString boundText(double value)
{
    return QString::number(value, 'g', 6);
}

template <typename T>
QString rangeText(T minimum, T maximum)
{
    return QObject::tr("Range: %1 - %2").arg(boundText(minimum), boundText(maximum));
}

inline int sliderFactor(const QSlider* slider)
{
    const QVariant factor = slider->property(propFactor);
    if (!factor.isValid())
        return 1;
    bool ok = false;
    const int value = factor.toInt(&ok);
    return ok ? value : 0;
}

// Widens the slider's range to include position. A slider with a soft limit shows its new range in
// its tooltip, in place of the range line it showed before.
template <typename T>
void growRange(QSlider* slider, int position, int factor)
{
    const int newMin = qMin(position, slider->minimum());
    const int newMax = qMax(position, slider->maximum());
    slider->setRange(newMin, newMax);
    if (!slider->property(propIsEnabledSoftLimit).toBool())
        return;
    const QString range = rangeText(fromPosition<T>(newMin, factor), fromPosition<T>(newMax, factor));
    QString toolTip = slider->toolTip();
    const QString last = slider->property(propLastRangeText).toString();
    if (!last.isEmpty())
        toolTip.replace(last, range, Qt::CaseSensitive);
    slider->setToolTip(toolTip);
    slider->setProperty(propLastRangeText, range);
}

inline QString appendLine(const QString& toolTip, const QString& line)
{
    QString text = toolTip;
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text + line;
}
} // namespace Detail

// Couples a spin box and a slider whose positions are the spin box's values x factor.
template <typename SB, typename T = typename Detail::SpinBoxValue<SB>::type>
void entangleSpinboxSlider(QSlider* slider, SB* spinBox, typename Detail::Identity<T>::type min,
                           typename Detail::Identity<T>::type singleStep, typename Detail::Identity<T>::type max,
                           int factor)
{
    static_assert((std::is_same<SB, QSpinBox>::value && std::is_same<T, int>::value)
                      || (std::is_same<SB, QDoubleSpinBox>::value && std::is_same<T, double>::value),
                  "entangleSpinboxSlider takes QSpinBox with int or QDoubleSpinBox with double");
    if (!slider || !spinBox)
    {
        qWarning("entangleSpinboxSlider: no slider or spin box passed");
        return;
    }
    if (factor < 1)
        factor = 1;

    spinBox->setMinimum(min);
    spinBox->setMaximum(max);
    spinBox->setSingleStep(singleStep);

    Q_ASSERT_X(!(factor > 1 && max > 0 && T(std::numeric_limits<int>::max() / factor) < max), "entangleSpinboxSlider",
               "setting spinbox with integer multiplied by factor > 1 will overflow");

    slider->setMinimum(Detail::toPosition(spinBox->minimum(), factor));
    slider->setMaximum(Detail::toPosition(spinBox->maximum(), factor));
    slider->setSingleStep(Detail::toPosition(spinBox->singleStep(), factor));
    slider->setPageStep(10 * slider->singleStep());

    if (slider->toolTip().isEmpty() && !spinBox->toolTip().isEmpty())
        slider->setToolTip(spinBox->toolTip());
    else if (!slider->toolTip().isEmpty() && spinBox->toolTip().isEmpty())
        spinBox->setToolTip(slider->toolTip());

    slider->setProperty(Detail::propIsEnabledSoftLimit, false);
    slider->setProperty(Detail::propFactor, factor);
    slider->setProperty(Detail::propLastRangeText, QString());
    slider->setProperty(Detail::propValueChangedBySpinbox, false);
    slider->setProperty(Detail::propValueTyped, false);

    QObject::connect(slider, &QSlider::valueChanged, spinBox, [slider, spinBox, factor](int position) {
        if (slider->property(Detail::propValueChangedBySpinbox).toBool())
            return;
        spinBox->setValue(Detail::fromPosition<T>(position, factor));
    });

    QObject::connect(spinBox, &QAbstractSpinBox::editingFinished, slider, [slider, spinBox, factor]() {
        const int position = Detail::toPosition(spinBox->value(), factor);
        // The slider follows the typed value without echoing its rounded position back into the
        // spin box: the typed value is the one that stays and reaches the tool.
        slider->setProperty(Detail::propValueChangedBySpinbox, true);
        slider->setProperty(Detail::propValueTyped, false);
        Detail::growRange<T>(slider, position, factor);
        slider->setValue(position);
        slider->setProperty(Detail::propValueChangedBySpinbox, false);
    });

    QObject::connect(spinBox, static_cast<void (SB::*)(T)>(&SB::valueChanged), slider, [slider, factor](T value) {
        const int position = Detail::toPosition(value, factor);
        const bool outside = position < slider->minimum() || position > slider->maximum();
        // While the user types, the slider waits for the end of the editing to follow a value beyond
        // its range. Every other value beyond it (one the tool holds, one a coupled box or a step
        // gives) widens the range as typing does, so that the slider shows the value and a step on
        // it moves one step from there.
        if (outside && slider->property(Detail::propValueTyped).toBool())
            return;
        slider->setProperty(Detail::propValueChangedBySpinbox, true);
        if (outside)
            Detail::growRange<T>(slider, position, factor);
        slider->setValue(position);
        slider->setProperty(Detail::propValueChangedBySpinbox, false);
    });

    if (QLineEdit* edit = spinBox->template findChild<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::textEdited, slider,
                         [slider] { slider->setProperty(Detail::propValueTyped, true); });

    emit spinBox->valueChanged(spinBox->value());
}

// Narrows the slider of a coupled pair to [softMin, softMax]; the spin box keeps its full range.
template <typename SB, typename T = typename Detail::SpinBoxValue<SB>::type>
void enableSoftLimit(QSlider* slider, SB* spinBox, typename Detail::Identity<T>::type softMin,
                     typename Detail::Identity<T>::type softMax)
{
    if (!slider || !spinBox)
    {
        qWarning("enableSoftLimit: no slider or spin box passed");
        return;
    }
    const int factor = Detail::sliderFactor(slider);
    const int divisor = factor == 0 ? 1 : factor;
    slider->setProperty(Detail::propIsEnabledSoftLimit, true);
    slider->setMinimum(Detail::toPosition(softMin, factor));
    slider->setMaximum(Detail::toPosition(softMax, factor));

    const QString range = Detail::rangeText(Detail::fromPosition<T>(slider->minimum(), divisor),
                                            Detail::fromPosition<T>(slider->maximum(), divisor));
    slider->setProperty(Detail::propLastRangeText, range);
    slider->setToolTip(Detail::appendLine(slider->toolTip(), range));
    spinBox->setToolTip(
        Detail::appendLine(spinBox->toolTip(), Detail::rangeText(T(spinBox->minimum()), T(spinBox->maximum()))));
}
} // namespace QtUtils
