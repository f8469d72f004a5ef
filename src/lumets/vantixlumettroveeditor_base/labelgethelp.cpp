/*
 * Builds a HelpLink for the chapter and forwards its two signals to the nearest EditorWidgetBase
 * above the label. Setting the chapter does this work, so the label must already have its place
 * below the editor.
 */
#include "labelgethelp.h"

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixdataprocessinggui/core/helplink.h>

using Vantix::DataProcessingGui::Core::EditorWidgetBase;
using Vantix::DataProcessingGui::Core::HelpLink;

LabelGetHelp::LabelGetHelp(QWidget* parent)
    : QLabel(parent)
{
    setVisible(true);
    // With this off, QLabel emits linkActivated for a click instead of opening the address itself.
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setTextFormat(Qt::RichText);
    setWordWrap(false);
}

QString LabelGetHelp::kdqChapter() const
{
    return m_kdqChapter;
}

void LabelGetHelp::setKdqChapter(QString kdqChapter)
{
    const QString previous = m_kdqChapter;
    m_kdqChapter = std::move(kdqChapter);
    setVisible(true);

    EditorWidgetBase* editor = nullptr;
    for (QObject* ancestor = parent(); ancestor && !editor; ancestor = ancestor->parent())
        editor = qobject_cast<EditorWidgetBase*>(ancestor);
    if (!editor)
    {
        qWarning("parent of LabelGetHelp must be an instance of EditorWidgetBase*");
        return;
    }

    // Deleting the old link also ends its connections, so a request is not forwarded twice after
    // the chapter is set again.
    delete m_helpLink;
    m_helpLink = new HelpLink(m_kdqChapter, this, this);
    // Both lambdas pass on m_kdqChapter, not the text the link sends.
    connect(m_helpLink, &HelpLink::callHelpLink, this,
            [this, editor](QString const&) { emit editor->callHelpUrl(m_kdqChapter); });
    connect(m_helpLink, &HelpLink::getHelpLink, this,
            [this, editor](QString const&, QString& url) { emit editor->getHelpUrl(m_kdqChapter, url); });

    if (m_kdqChapter != previous)
        emit kdqChapterChanged(m_kdqChapter);
}
