#pragma once

// The calibration editor as the host shows it: made by the plug-in's export, in the framework's
// dialog, on a stand-in calibration tool, with the message boxes and file dialogs answered by script.

#include "calibrationimages.h"
#include "editortestsupport.h"
#include "recordingtool.h"
#include "scripteddialogs.h"

#include <vantixdataprocessinggui/qml/editorwidgetdialog.h>

#include <vantixlumettrove/calibration.h>

#include <QAction>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QStackedWidget>
#include <QToolBar>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

using Plugin::VantixLumetTrove::Calibration;
using Plugin::VantixLumetTrove::TrainingControl;

struct CalibrationEditorFixture
{
    explicit CalibrationEditorFixture(bool attach = true)
        : editor(EditorTest::createEditor("CalibrationBasicEditor"))
        , dialog(new Vantix::DataProcessingGui::Qml::EditorWidgetDialog(editor.get(), nullptr))
    {
        tool->setState(1);
        if (attach)
            editor->setObject(tool);
    }

    ~CalibrationEditorFixture()
    {
        control().releaseAll();
        editor.reset();
        dialog.reset();
    }

    template <class W>
    W* w(const char* name) const
    {
        return EditorTest::child<W>(editor.get(), name);
    }

    TrainingControl& control() { return tool->trainingControl(); }
    int trainings() { return control().trainDataCount(); }

    bool show()
    {
        dialog->show();
        return QTest::qWaitForWindowExposed(dialog.get());
    }

    // Waits until every training started has delivered its result and the editor is usable again,
    // and one more event-loop pass starts no further training (a result can lead to a merged request
    // that starts in the next pass).
    bool idle()
    {
        const auto settled = [this] {
            return control().finishedCount() == control().trainDataCount() && editor->isEnabled();
        };
        QDeadlineTimer deadline(5000);
        do
        {
            QCoreApplication::processEvents(); // merged requests start their training
            if (!QTest::qWaitFor(settled, int(deadline.remainingTime())))
                return false;
            QCoreApplication::processEvents();
            if (settled())
                return true;
        } while (!deadline.hasExpired());
        return false;
    }

    // Runs `f` and waits for the trainings it causes; returns how many it started.
    template <class F>
    int trainingsOf(F&& f)
    {
        const int before = trainings();
        f();
        if (!idle())
            return -1;
        return trainings() - before;
    }

    void page(int index)
    {
        QMetaObject::invokeMethod(editor.get(), "internalSetupKdqScreenshotConfiguration", Q_ARG(int, index));
    }

    // Selects the plate item of `path` as a refresh from the tool does, adding one for a new path; its index.
    int selectPlate(const QString& path)
    {
        QMetaObject::invokeMethod(editor.get(), "setSelectedCalibrationPlate", Q_ARG(QString, path));
        return w<QComboBox>("comboBoxSelectPlate")->currentIndex();
    }

    // The grab tool bar of step 2 (row "widgetToolbar_2") or 3 (row "widgetToolbarStep3").
    QToolBar* grabToolbar(int step) const { return toolbars(step).value(0); }
    QToolBar* zoomToolbar(int step) const { return toolbars(step).value(2); }
    QAction* singleShot(int step) const { return grabToolbar(step)->actions().value(0); }
    QAction* selectImage(int step) const { return grabToolbar(step)->actions().value(1); }
    QAction* machineSwitch() const { return w<QAction>("actionToggleMachineCalibration"); }

    QList<QToolBar*> toolbars(int step) const
    {
        return w<QWidget>(step == 2 ? "widgetToolbar_2" : "widgetToolbarStep3")
            ->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The markers P1 and P2 on the machine result image.
    QList<QObject*> markers() const
    {
        QList<QObject*> found;
        for (QObject* o : w<QWidget>("imageEditorMachineCalibResult")->findChildren<QObject*>())
            if (QByteArray(o->metaObject()->className()) == "ImageEditorOverlayImageMarker")
                found << o;
        return found;
    }
    static QPointF position(QObject* marker) { return marker->property("imageCoordinates").toPointF(); }

    // Grabs `image` as the tool's input image on step 2 or 3.
    void grab(int step, const CalibrationImagePtr& image)
    {
        {
            auto lock = tool->getLock();
            lock->lock();
            tool->setInputImage(image);
            lock->unlock();
        }
        page(step - 1);
        singleShot(step)->trigger();
    }

    // Sets pending values under the node lock and commits them, without noting the calls.
    template <class F>
    void preset(F&& f)
    {
        EditorTest::commitUnderLock(*tool, std::forward<F>(f));
        tool->clearCallLog();
    }

    // Names of the calls that reached the tool since the call log was cleared, setters only.
    QStringList setterCalls() const
    {
        QStringList names;
        for (const std::string& name : tool->calledNames())
            if (QString::fromStdString(name).startsWith("set"))
                names << QString::fromStdString(name);
        return names;
    }

    ScriptedDialogs dialogs;
    std::shared_ptr<Calibration> tool = std::make_shared<Calibration>();
    EditorTest::EditorPtr editor;
    std::unique_ptr<Vantix::DataProcessingGui::Qml::EditorWidgetDialog> dialog;
};
