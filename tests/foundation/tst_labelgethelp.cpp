/*
 * Checks how a help label turns a chapter id into a link and works with the editor above it.
 * Inside an editor, setting the chapter gives the label its link text and a HelpLink child; a
 * click ends in the editor's callHelpUrl, and the child's request for an address in its
 * getHelpUrl. Without an editor the label warns, stores the chapter and keeps its text.
 */
#include <vantixlumettroveeditor_base/labelgethelp.h>

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixdataprocessinggui/core/helplink.h>

#include <QMenu>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "warningcapture.h"

using Vantix::DataProcessingGui::Core::EditorWidgetBase;
using Vantix::DataProcessingGui::Core::HelpLink;

namespace {
// Needs no Q_OBJECT, since the tests use only signals declared by the base class.
class TestEditor : public EditorWidgetBase
{
public:
    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override { return {}; }
};
} // namespace

class tst_LabelGetHelp : public QObject
{
    Q_OBJECT

private slots:
    void routesToTheEditor();
    void chapterChangesReplaceTheLink();
    void outsideAnEditorStaysPlain();
};

void tst_LabelGetHelp::routesToTheEditor()
{
    TestEditor editor;
    auto* frame = new QWidget(&editor); // the label sits deeper in the form
    auto* label = new LabelGetHelp(frame);
    label->setText("GET_HELP");
    QSignalSpy calls(&editor, &EditorWidgetBase::callHelpUrl);
    QString askedFor;
    // The slot fills the caller's url by reference. Both objects live in one thread, so it has run
    // by the time the emit returns.
    connect(&editor, &EditorWidgetBase::getHelpUrl, this, [&](const QString& chapter, QString& url) {
        askedFor = chapter;
        url = "https://help.example/morphology";
    });

    label->setKdqChapter("vantixLumetRegionMorphology");
    QVERIFY(label->text().contains("Get help"));
    QVERIFY(label->text().contains("href=\"vantixLumetRegionMorphology\""));
    // isVisibleTo asks whether the label would appear if the frame were shown, so no window has to
    // open.
    QVERIFY(label->isVisibleTo(frame));

    emit label->linkActivated("vantixLumetRegionMorphology");
    QCOMPARE(calls.count(), 1);
    QCOMPARE(calls.first().first().toString(), QString("vantixLumetRegionMorphology"));

    QString url;
    auto* link = label->findChild<HelpLink*>();
    QVERIFY(link);
    // The argument differs from the label's chapter on purpose: askedFor shows that the label's
    // own chapter reaches the editor.
    emit link->getHelpLink("ignored", url);
    QCOMPARE(askedFor, QString("vantixLumetRegionMorphology"));
    QCOMPARE(url, QString("https://help.example/morphology"));
}

void tst_LabelGetHelp::chapterChangesReplaceTheLink()
{
    TestEditor editor;
    auto* label = new LabelGetHelp(&editor);
    QSignalSpy changes(label, &LabelGetHelp::kdqChapterChanged);
    label->setKdqChapter("vantixLumetRegionSelection");
    // Setting the same chapter again must neither signal a change nor add a second link.
    label->setKdqChapter("vantixLumetRegionSelection");
    QCOMPARE(changes.count(), 1);
    QCOMPARE(label->findChildren<HelpLink*>().size(), 1);
    label->setKdqChapter("vantixLumetRegionMorphology");
    QCOMPARE(changes.count(), 2);
    QCOMPARE(label->kdqChapter(), QString("vantixLumetRegionMorphology"));
    QCOMPARE(label->property("kdqChapter").toString(), QString("vantixLumetRegionMorphology"));
    // No events are processed in between, so the old link must already be gone, not just scheduled
    // for deletion.
    QCOMPARE(label->findChildren<HelpLink*>().size(), 1);
    QCOMPARE(label->findChildren<QMenu*>().size(), 1);
    QVERIFY(label->text().contains("href=\"vantixLumetRegionMorphology\""));
}

void tst_LabelGetHelp::outsideAnEditorStaysPlain()
{
    QWidget form;
    auto* label = new LabelGetHelp(&form);
    label->setText("GET_HELP");
    WarningCapture capture;
    label->setKdqChapter("vantixLumetRegionSelection");
    label->setKdqChapter("vantixLumetRegionSelection");
    // The second call warns too, although the chapter is unchanged.
    QCOMPARE(capture.count("parent of LabelGetHelp must be an instance of EditorWidgetBase*"), 2);
    QCOMPARE(label->text(), QString("GET_HELP"));
    QCOMPARE(label->kdqChapter(), QString("vantixLumetRegionSelection"));
    QVERIFY(label->findChild<HelpLink*>() == nullptr);
}

QTEST_MAIN(tst_LabelGetHelp)
#include "tst_labelgethelp.moc"
