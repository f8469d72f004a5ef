/*
 * Gives an editor widget its common frame, with a help link at the top and OK and Cancel buttons
 * at the bottom. setupPlaceholderFrame builds the layout and hangs a HelpLinkUpdater under the
 * help label, which then watches the editor for show events. On a show, the updater asks for the
 * chapter's address by signal and rewrites the link; a click goes back out as a signal carrying
 * the chapter name.
 */
#include "placeholderframe.h"

#include <vantixdataprocessinggui/core/editorwidgetbase.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace Plugin {
namespace VantixLumetTroveCompanion {

namespace {

using Vantix::DataProcessingGui::Core::EditorWidgetBase;

// Refreshes the help link from the host each time the editor is shown.
class HelpLinkUpdater : public QObject
{
public:
    // The label is the parent, so the updater is destroyed with it, and Qt then drops the event
    // filter.
    HelpLinkUpdater(EditorWidgetBase* editor, QLabel* label, const QString& chapterName)
        : QObject(label)
        , m_editor(editor)
        , m_label(label)
        , m_chapterName(chapterName)
    {
        editor->installEventFilter(this);
        // The link's own address is ignored, so a click requests the same chapter whether or not
        // an address was supplied.
        QObject::connect(label, &QLabel::linkActivated, editor,
                         [editor, chapterName](const QString&) { emit editor->callHelpUrl(chapterName); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_editor && event->type() == QEvent::Show) {
            QString url;
            // A receiver answers by filling url during the emit; if it stays empty, the link
            // carries the chapter name instead.
            emit m_editor->getHelpUrl(m_chapterName, url);
            m_label->setToolTip(url);
            // One arg call fills both markers, so a sequence such as %20 in the address is not
            // taken for a marker.
            m_label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(url.isEmpty() ? m_chapterName : url.toHtmlEscaped(),
                                      QObject::tr("Help", "link to the help chapter of this editor")));
        }
        // Returning false lets the editor still handle the event itself.
        return false;
    }

private:
    EditorWidgetBase* m_editor;
    QLabel* m_label;
    QString m_chapterName;
};

} // namespace

void setupPlaceholderFrame(EditorWidgetBase* editor, const QString& objectName, const QString& chapterName)
{
    editor->setObjectName(objectName);
    editor->setProperty("editorWidget", true);
    editor->setMinimumSize(360, 160);

    // The editor must not have a layout yet, as Qt does not install a second one.
    auto* mainLayout = new QVBoxLayout(editor);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));

    auto* labelGetHelp = new QLabel(editor);
    labelGetHelp->setObjectName(QStringLiteral("labelGetHelp"));
    labelGetHelp->setTextFormat(Qt::RichText);
    labelGetHelp->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    labelGetHelp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelGetHelp->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                              .arg(chapterName, QObject::tr("Help", "link to the help chapter of this editor")));
    mainLayout->addWidget(labelGetHelp);
    new HelpLinkUpdater(editor, labelGetHelp, chapterName);

    mainLayout->addStretch(1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    auto* pushButtonOk = new QPushButton(QObject::tr("OK"), editor);
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonOk->setDefault(true);
    auto* pushButtonCancel = new QPushButton(QObject::tr("Cancel"), editor);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonCancel);
    mainLayout->addLayout(buttons);

    QObject::connect(pushButtonOk, &QPushButton::clicked, editor, [editor] { emit editor->closeDialog(1); });
    QObject::connect(pushButtonCancel, &QPushButton::clicked, editor, [editor] { emit editor->closeDialog(0); });
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
