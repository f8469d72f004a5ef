#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;
class QSlider;

namespace Plugin {
namespace VantixLumetTroveCompanion {
// Widgets that the barcode and data code editors share.
namespace CodeReaderWidgets {

// Fills a combo box with (data, text) items and connects onChoice afterwards, so that filling it
// sends nothing; the item at makeCurrent becomes current. onChoice receives the chosen item's data
// and is not called while the box has no current item: a value that no item shows stays as it is.
void setupComboBox(QComboBox* comboBox, const QList<QPair<int, QString>>& items, int makeCurrent,
                   const std::function<void(int)>& onChoice);

// Makes the first item whose data is value current; with no such item the box has none.
void selectByData(QComboBox* comboBox, int value);

// Couples the time-out spin box and slider within [min, max] in steps of 0.02 seconds, connects
// the spin box to onSeconds and the "No timeout" box to onNoTimeout (after it has enabled the pair
// exactly when the box is unchecked), then shows the default time-out, switched off.
void setupTimeoutWidgets(QWidget* editor, QSlider* slider, QDoubleSpinBox* spinBox, QCheckBox* noTimeout, double min,
                         double max, double defaultSecs, const std::function<void()>& onSeconds,
                         const std::function<void(bool)>& onNoTimeout);

// Couples the choice between a number of codes (numberChoice with spinBox) and no limit: the spin
// box is enabled exactly while the number is chosen; onChoice receives true for no limit.
void setupUnlimitedChoice(QWidget* editor, QRadioButton* numberChoice, QRadioButton* unlimitedChoice, QSpinBox* spinBox,
                          const std::function<void(bool)>& onChoice);

// The log category of an editor: "vantix.dataprocessing.lumet." and its class name without namespace.
QByteArray logCategoryOf(const QObject* editor);

// Puts name in place of marker in the text of every descendant of root of class W that has it.
template <class W>
void replaceCodeTypePlaceholder(QWidget* root, const QString& marker, const QString& name)
{
    const QList<W*> widgets = root->findChildren<W*>();
    for (W* w : widgets)
    {
        const QString text = w->text();
        if (text.contains(marker))
            w->setText(text.arg(name));
    }
}

} // namespace CodeReaderWidgets
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
