#include "vantixlumettrovecompanionbase.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QFile>
#include <QPalette>
#include <QTextStream>
#include <QWidget>

static void initStyleBundle()
{
    Q_INIT_RESOURCE(vantix);
}

namespace Plugin {
namespace VantixLumetTroveCompanionBase {
namespace {
bool s_styleBundleRegistered = false;

// Each time the style sheet polishes a spin box, it makes the sheet's min-width the spin box's minimum
// width, which leaves no room for a value beside the step buttons and overrides both the form's own
// minimum and the size hints, which measure the widest value. Put back after every polish, the form's
// minimum lets a layout short of room give the spin box no less than its hints.
class SpinBoxMinimumKeeper : public QObject
{
public:
    explicit SpinBoxMinimumKeeper(QAbstractSpinBox* spinBox)
        : QObject(spinBox)
        , m_minimumWidth(spinBox->minimumWidth())
    {
        spinBox->installEventFilter(this);
    }

    // Called before the sheet is set, while the spin boxes hold their forms' minimums.
    static void keep(QWidget* widget)
    {
        QList<QAbstractSpinBox*> spinBoxes = widget->findChildren<QAbstractSpinBox*>();
        if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(widget))
            spinBoxes << spinBox;
        for (QAbstractSpinBox* spinBox : qAsConst(spinBoxes))
        {
            if (spinBox->property(KeptProperty).toBool())
                continue;
            spinBox->setProperty(KeptProperty, true);
            new SpinBoxMinimumKeeper(spinBox);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // StyleChange follows the polish that caused it, and the first polish precedes the first Show;
        // the Polish event comes before the polish it announces.
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::Show)
        {
            auto* spinBox = static_cast<QWidget*>(watched);
            if (spinBox->minimumWidth() != m_minimumWidth)
                spinBox->setMinimumWidth(m_minimumWidth);
        }
        return false;
    }

private:
    // Set on a spin box that has its keeper, so that styling it again adds none.
    static constexpr const char* KeptProperty = "vantixMinimumWidthKept";
    const int m_minimumWidth;
};
} // namespace

void setupEditorWidgetBackground(QWidget* widget)
{
    if (!widget)
        return;
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(242, 242, 242, 255), Qt::SolidPattern));
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
    widget->setProperty("editorWidget", QStringLiteral("true"));
}

QString loadStyleSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qWarning("%s", qPrintable(QStringLiteral("could not read style file ") + path));
        return QString();
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString text = stream.readAll();
    file.close();
    return text;
}

void setStyle(QWidget* widget)
{
    if (!s_styleBundleRegistered)
    {
        initStyleBundle();
        s_styleBundleRegistered = true;
    }
    static const QString styleSheet = loadStyleSheet(QStringLiteral(":/style/%1").arg(QStringLiteral("vantix.qss")));
    if (!widget)
        return;
    SpinBoxMinimumKeeper::keep(widget);
    widget->setStyleSheet(styleSheet);
}
} // namespace VantixLumetTroveCompanionBase
} // namespace Plugin
