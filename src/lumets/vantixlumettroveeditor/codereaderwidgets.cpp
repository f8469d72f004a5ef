/*
 * Wires the widgets that code-reader editors share to the fields of their settings record. The
 * handlers write the field first and then call push, so that push finds the record complete. They
 * keep references to the caller's fields and refresh guard, which must therefore live as long as
 * the editor that the connections are bound to.
 */
#include "codereaderwidgets.h"

#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/refreshguard.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace CodeReaderWidgets {

void setupUnlimitedChoice(QWidget* editor, QRadioButton* numberChoice, QRadioButton* unlimitedChoice, QSpinBox* spinBox,
                          int& numCodes, bool& unlimited, const bool& updating, const std::function<void()>& push)
{
    QObject::connect(unlimitedChoice, &QRadioButton::toggled, editor,
                     [numberChoice, unlimitedChoice, spinBox, &numCodes, &unlimited, &updating, push](bool checked) {
                         // When the unlimited button is cleared, the number button gets checked
                         // here; when it is checked, the second call changes nothing.
                         spinBox->setEnabled(!checked);
                         (checked ? unlimitedChoice : numberChoice)->setChecked(true);
                         // A refresh leaves the held number alone, as the spin box may show it
                         // bounded.
                         if (!checked && !updating)
                             numCodes = RefreshGuard::valueInForce(spinBox, numCodes);
                         unlimited = checked;
                         push();
                     });
}

QByteArray logCategoryOf(const QObject* editor)
{
    // Without a colon lastIndexOf() gives -1, so mid(0) keeps the whole class name.
    const QByteArray className(editor->metaObject()->className());
    return "vantix.dataprocessing.lumet." + className.mid(className.lastIndexOf(':') + 1);
}

void setupTimeoutWidgets(QWidget* editor, QSlider* slider, QDoubleSpinBox* spinBox, QCheckBox* noTimeout,
                         const TimeoutFields& fields, const bool& updating, const std::function<void()>& onSeconds,
                         const std::function<void()>& push)
{
    QtUtils::entangleSpinboxSlider(slider, spinBox, fields.minSecs, 0.02, fields.maxSecs, 100);
    QObject::connect(spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), editor,
                     [onSeconds] { onSeconds(); });
    QObject::connect(noTimeout, &QCheckBox::toggled, editor, [spinBox, slider, fields, &updating, push](bool checked) {
        spinBox->setEnabled(!checked);
        slider->setEnabled(!checked);
        if (!checked && !updating)
            fields.secs = RefreshGuard::valueInForce(spinBox, fields.secs);
        fields.enabled = !checked;
        push();
    });
    // The handlers are connected by now, so a changed value already reaches onSeconds and checking
    // the box reaches push.
    spinBox->setValue(fields.defaultSecs);
    // Disabled explicitly, because a box that is already checked emits no toggled signal.
    spinBox->setEnabled(false);
    slider->setEnabled(false);
    noTimeout->setChecked(true);
}

} // namespace CodeReaderWidgets
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
