#include "vantixlumettrovecompanionbase.h"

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
    if (widget)
        widget->setStyleSheet(styleSheet);
}
} // namespace VantixLumetTroveCompanionBase
} // namespace Plugin
