/*
 * Checks that a HelpLink makes a QLabel show a link to one help chapter and leaves the opening to
 * others. Activating the link becomes the callHelpLink signal with the chapter id. Copying asks
 * for the address through getHelpLink, whose receiver fills in a QString reference, and puts the
 * answer on the clipboard. The clipboard outlives a single test, so tests that read it set a known
 * text first.
 */
#include <vantixdataprocessinggui/core/helplink.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using Vantix::DataProcessingGui::Core::HelpLink;

namespace {
// Gives the whole text expected for this chapter id, so a change to the link's markup has to be
// repeated here. Only the colour varies: 00457C at rest, 666666 while pressed, 999999 when
// disabled.
QString link(const QString& colour)
{
    return QString("<a href=\"vantixLumetRegionSelection\"><span style=\"text-decoration: underline; color:#%1;\">"
                   "Get help</span></a>")
        .arg(colour);
}
} // namespace

class tst_HelpLink : public QObject
{
    Q_OBJECT

private slots:
    void showsTheLinkByState();
    void activationCallsWithTheChapter();
    void copyLinkLocation_data();
    void copyLinkLocation();
    void contextMenuOffersCopy();
    void nullLabelStaysInert();
    void chapterIdIsEncoded();
};

void tst_HelpLink::showsTheLinkByState()
{
    QLabel label;
    HelpLink help("vantixLumetRegionSelection", &label, nullptr);
    QCOMPARE(label.text(), link("00457C"));
    // With this on, QLabel would open the target itself instead of emitting linkActivated, and
    // callHelpLink would not follow.
    QVERIFY(!label.openExternalLinks());
    QCOMPARE(label.contextMenuPolicy(), Qt::CustomContextMenu);

    QTest::mousePress(&label, Qt::LeftButton);
    QCOMPARE(label.text(), link("666666"));
    QTest::mouseRelease(&label, Qt::LeftButton);
    QCOMPARE(label.text(), link("00457C"));

    label.setEnabled(false);
    QCOMPARE(label.text(), link("999999"));
    QTest::mousePress(&label, Qt::RightButton);
    QCOMPARE(label.text(), link("999999")); // disabled wins over pressed
    QTest::mouseRelease(&label, Qt::RightButton);
    label.setEnabled(true);
    QCOMPARE(label.text(), link("00457C"));
}

void tst_HelpLink::activationCallsWithTheChapter()
{
    QLabel label;
    HelpLink help("vantixLumetRegionSelection", &label, nullptr);
    QSignalSpy calls(&help, &HelpLink::callHelpLink);
    // The target passed by the label is ignored; the id given to the constructor is what goes out.
    emit label.linkActivated("something else");
    QCOMPARE(calls.count(), 1);
    QCOMPARE(calls.first().first().toString(), QString("vantixLumetRegionSelection"));
}

void tst_HelpLink::copyLinkLocation_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("address") << "https://help.example/region-selection"
                             << "https://help.example/region-selection";
    // An empty answer must not wipe what the user has on the clipboard.
    QTest::newRow("no answer") << QString() << "unchanged";
}

void tst_HelpLink::copyLinkLocation()
{
    QFETCH(QString, answer);
    QFETCH(QString, clipboard);
    QApplication::clipboard()->setText("unchanged");
    QLabel label;
    HelpLink help("vantixLumetRegionSelection", &label, nullptr);
    QString askedFor;
    // The receiver lives in the same thread, so it runs during the emit and the address is there
    // when the emit returns.
    connect(&help, &HelpLink::getHelpLink, this, [&](const QString& chapter, QString& url) {
        askedFor = chapter;
        url = answer;
    });
    help.onHelpLinkCopyActionTriggered(false);
    QCOMPARE(askedFor, QString("vantixLumetRegionSelection"));
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
}

void tst_HelpLink::contextMenuOffersCopy()
{
    QLabel label;
    HelpLink help("vantixLumetRegionSelection", &label, nullptr);
    connect(&help, &HelpLink::getHelpLink, this, [](const QString&, QString& url) { url = "https://help.example/x"; });
    QApplication::clipboard()->setText("before");
    QStringList actions;
    // The menu blocks the emit below in its own event loop, where this timer fires. The lambda
    // must close the menu, or the emit would not return.
    QTimer::singleShot(0, this, [&]() {
        auto* menu = label.findChild<QMenu*>();
        QVERIFY(menu);
        for (QAction* action : menu->actions())
            actions << action->text();
        menu->actions().first()->trigger();
        menu->close();
    });
    emit label.customContextMenuRequested(QPoint(1, 1));
    QCOMPARE(actions, QStringList{"Copy Link Location"});
    QCOMPARE(QApplication::clipboard()->text(), QString("https://help.example/x"));
}

void tst_HelpLink::nullLabelStaysInert()
{
    QObject parent;
    // The parent on the stack deletes this object at the end of the test.
    auto* help = new HelpLink("vantixLumetRegionSelection", nullptr, &parent);
    QSignalSpy calls(help, &HelpLink::callHelpLink);
    QSignalSpy gets(help, &HelpLink::getHelpLink);
    help->updateHyperLink();
    QVERIFY(help->findChild<QMenu*>() == nullptr);
    QCOMPARE(calls.count() + gets.count(), 0);
    QCOMPARE(help->parent(), &parent);
}

// A chapter id with characters of HTML or URL syntax stays inside the link target.
void tst_HelpLink::chapterIdIsEncoded()
{
    QLabel label;
    HelpLink help("a\"b><i>c d&e", &label, nullptr);
    QCOMPARE(label.text(),
             QString("<a href=\"a%22b%3E%3Ci%3Ec%20d%26e\"><span style=\"text-decoration: underline; "
                     "color:#00457C;\">Get help</span></a>"));
    // Percent encoding is for the link target only: the quote becomes %22 there, but the signal
    // carries the id as it was given.
    QSignalSpy calls(&help, &HelpLink::callHelpLink);
    emit label.linkActivated("a%22b");
    QCOMPARE(calls.first().first().toString(), QString("a\"b><i>c d&e"));
}

QTEST_MAIN(tst_HelpLink)
#include "tst_helplink.moc"
