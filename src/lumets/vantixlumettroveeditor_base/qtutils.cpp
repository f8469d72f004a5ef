/*
 * Holds the helpers that need no template: number formatting, widget and combo box set-up, and the
 * start of translation. initTranslation joins several of them: it registers the resource bundle,
 * hands doubleToString to the vision-tool library and loads the translator for the language that
 * loadLanguageId reads. Static flags limit this to once per process.
 */
#include "qtutils.h"
#include "userdialogs.h"

#include <vantixlumettrove/doubletostring.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLocale>
#include <QMetaEnum>
#include <QScrollArea>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cstring>

static void initTranslationsBundle()
{
    Q_INIT_RESOURCE(lumet_translations);
}

namespace QtUtils {
namespace {
bool s_translationsBundleRegistered = false;
bool s_translationInitialised = false;
// Installed for the rest of the process, never deleted.
QTranslator* s_translator = nullptr;

// Copies text with its NUL into buffer if it fits; a text cut short ends on a whole UTF-8 character.
bool copyFitting(const QByteArray& text, char* buffer, std::size_t size, bool cutAllowed)
{
    // size must be at least 1. The NUL needs a byte of its own: with size 64, a text of 63 bytes
    // fits and one of 64 does not.
    std::size_t length = std::size_t(text.size());
    if (length + 1 > size)
    {
        if (!cutAllowed)
            return false;
        length = size - 1;
        // text[length] is the first byte left out. While it is a continuation byte (10xxxxxx), the
        // cut lies inside a character and moves back: with size 64 and a three-byte character at
        // bytes 62 to 64, length goes from 63 to 62 and the whole character is dropped.
        while (length > 0 && (static_cast<unsigned char>(text[int(length)]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(buffer, text.constData(), length);
    buffer[length] = '\0';
    return true;
}
} // namespace

void doubleToString(double value, int decimals, char* buffer)
{
    if (!buffer)
        return;
    // The upper limit changes no result: a fixed text with 64 decimals cannot fit in 64 bytes and
    // goes on to the exponent form anyway.
    const int precision = std::clamp(decimals, 0, int(DoubleToStringBufferSize));
    const QLocale locale;
    if (copyFitting(locale.toString(value, 'f', precision).toUtf8(), buffer, DoubleToStringBufferSize, false))
        return;
    // For example, 1e300 with 2 decimals has over 300 digits in fixed notation and is written here
    // with an exponent.
    copyFitting(locale.toString(value, 'e', std::min(precision, 15)).toUtf8(), buffer, DoubleToStringBufferSize, true);
}

QImage ColorToGray(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Grayscale8);
}

void hideWidgetsByPropertyName(QWidget* widget, const char* propertyName)
{
    if (!widget || !propertyName)
        return;
    const QList<QWidget*> children = widget->findChildren<QWidget*>();
    for (QWidget* child : children)
    {
        // Having the property is enough: a child where it is set to false is hidden too.
        if (!child->property(propertyName).isValid())
            continue;
        QSizePolicy policy = child->sizePolicy();
        // Without this, a child whose policy retains its size would leave a gap in the layout.
        policy.setRetainSizeWhenHidden(false);
        child->setSizePolicy(policy);
        child->hide();
    }
}

void setIsLastOnAction(QAction* action)
{
    if (!action)
        return;
    // Marks the widgets the action has been added to so far; those it is added to later do not get
    // the class.
    const QList<QWidget*> widgets = action->associatedWidgets();
    for (QWidget* widget : widgets)
        widget->setProperty("class", QStringLiteral("lastBeforeSeparator"));
}

void setupComboBoxPopup(QComboBox* comboBox)
{
    QFrame* popup = comboBox->findChild<QFrame*>();
    if (!popup)
        return;
    // The popup got its type and the default hints when it was made. Until its window exists, adding
    // the hint is all that setWindowFlags would do, but it would also re-parent the popup and so
    // polish the popup's whole tree again under the editor's style sheet.
    if (popup->windowType() == Qt::Popup && !popup->testAttribute(Qt::WA_WState_Created))
        popup->overrideWindowFlags(popup->windowFlags() | Qt::NoDropShadowWindowHint);
    else
        popup->setWindowFlags(Qt::Popup | Qt::NoDropShadowWindowHint);
}

void setupComboBox(QComboBox* comboBox, const QList<QPair<int, QString>>& items,
                   const std::function<void(int value)>& onChoice)
{
    setupComboBoxPopup(comboBox);
    // Pass onChoice once per box: another call would add a second handler, and the first would
    // hear this refilling.
    comboBox->clear();
    for (const auto& item : items)
        comboBox->addItem(item.second, item.first);
    if (!onChoice)
        return;
    // Changes made by the program, such as selectComboBoxItem, reach onChoice as well as those
    // made by the user.
    QObject::connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), comboBox,
                     [comboBox, onChoice](int index) {
                         if (index >= 0)
                             onChoice(comboBox->itemData(index).toInt());
                     });
}

bool selectComboBoxItem(QComboBox* comboBox, int value, MissingItem missing)
{
    // findData gives -1 for a value no item has, and setCurrentIndex(-1) then leaves no item
    // current.
    const int index = comboBox->findData(QVariant(value));
    if (index >= 0 || missing == MissingItem::NoneCurrent)
        comboBox->setCurrentIndex(index);
    return index >= 0;
}

bool setupScrollingScreenshotConfiguration(QScrollArea* scrollArea, QWidget* helpLabel, int configurationIndex)
{
    switch (configurationIndex)
    {
    case 0:
        return true;
    case 1:
        scrollArea->ensureWidgetVisible(helpLabel, 50, 50);
        return true;
    default:
        return false;
    }
}

void checkInvariant(bool holds, const char* where, const char* text)
{
    // Unlike Q_ASSERT, this also stops a release build.
    if (!holds)
        qFatal("%s: %s", where, text);
}

int loadLanguageId()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Corvane"),
                       QStringLiteral("Global"));
    const QByteArray key = settings.value(QStringLiteral("Language"), QStringLiteral("en")).toString().toUtf8();
    // The names are case-sensitive: ja gives 2, while JA is not found and falls back to en with
    // the warning.
    const QMetaEnum languages = QMetaEnum::fromType<Language>();
    bool found = false;
    const int value = languages.keyToValue(key.constData(), &found);
    // keyToValue also accepts scoped or numeric spellings; only the exact key names count.
    if (found && key == languages.valueToKey(value))
        return value;
    qWarning("invalid language string setting in Corvane / Global");
    return en;
}

void initTranslation()
{
    if (!s_translationsBundleRegistered)
    {
        initTranslationsBundle();
        s_translationsBundleRegistered = true;
    }
    if (s_translationInitialised)
        return;

    Plugin::VantixLumetTrove::installDoubleToStringFunction(&doubleToString);

    const QString key = QString::fromLatin1(QMetaEnum::fromType<Language>().valueToKey(loadLanguageId()));
    // cleanPath turns a backslash separator on Windows into a slash and removes the doubled one;
    // ja gives :/lumet_translations/vantixlumettrove_ja.
    const QString path = QDir::cleanPath(QStringLiteral(":/lumet_translations/") + QDir::separator()
                                         + QStringLiteral("vantixlumettrove_%1").arg(key));
    s_translator = new QTranslator();
    // A failed load is only reported: the empty translator is installed all the same, the texts
    // keep their source language and no later call tries again.
    if (!s_translator->load(path))
        qWarning("%s", qPrintable(QStringLiteral("could not load translation for language '%1'").arg(key)));
    QCoreApplication::installTranslator(s_translator);
    s_translationInitialised = true;
}

int warningMessageBoxCustom(QWidget* widget, const QString& title, const QString& text,
                            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // Through the dialog seam, so that tests answer it; a box offering Yes or No is a question.
    const bool asks = buttons & (QMessageBox::Yes | QMessageBox::No);
    return messageBox(asks ? MessageBoxKind::Question : MessageBoxKind::Warning, widget, title, text, buttons,
                      defaultButton);
}
} // namespace QtUtils
