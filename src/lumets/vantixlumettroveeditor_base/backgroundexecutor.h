#pragma once

#include <vantixdataprocessingcore/iobject.h>
#include <vantixlumettrove/backgroundexecutorresult.h>
#include <vantixlumettrove/interruptor.h>
#include <vantixlumettrove/trainabletool.h>
#include <vantixlumettrove/traindata.h>

#include <QLabel>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>
#include <mutex>

class QMovie;
class QThread;

Q_DECLARE_METATYPE(Plugin::VantixLumetTrove::Interruptor)
Q_DECLARE_METATYPE(std::shared_ptr<BackgroundExecutorResult>)

namespace Plugin {
namespace VantixLumetTroveCompanion {
using Vantix::DataProcessing::Utils::SharedPtr;

// Runs the training function of a TrainData on the executor's own thread.
class BackgroundExecutorWorker : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundExecutorWorker(std::shared_ptr<Plugin::VantixLumetTrove::TrainData> trainData);
    ~BackgroundExecutorWorker() override;

    // Interrupts the run from any thread; a request made before the run has its interruptor is kept
    // and delivered as soon as it has one.
    void requestInterruption();

signals:
    void resultReady(SharedPtr<BackgroundExecutorResult> ptrResult);
    void interruptorAvailable(Plugin::VantixLumetTrove::Interruptor interruptor);

public slots:
    void doWork();

private:
    std::shared_ptr<Plugin::VantixLumetTrove::TrainData> m_trainData;
    std::mutex m_mutex;
    Plugin::VantixLumetTrove::Interruptor m_interruptor;
    bool m_hasInterruptor = false;
    bool m_interruptionRequested = false;
};

// One training run of a tool on a worker thread. While it runs the parent widget is disabled, with an
// optional wait cursor and a spinner; the result arrives through handleResults on the GUI thread, then
// the executor restores the widget and deletes itself. The disabled widget is painted greyed out only
// once the training has run on its thread for the grey-out delay (as the spinner waits for its delay):
// a training that ends sooner costs the widget's window one repaint, not two, however long its thread
// took to start.
class BackgroundExecutor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool useWaitCursor READ useWaitCursor WRITE setUseWaitCursor)
    Q_PROPERTY(bool useSpinner READ useSpinner WRITE setUseSpinner)

public:
    // Takes the training data from the tool at once; call it under the tool node's lock.
    BackgroundExecutor(Plugin::VantixLumetTrove::TrainableTool* tool, QObject* parent);
    ~BackgroundExecutor() override;

    bool useWaitCursor() const;
    bool useSpinner() const;

    // How long the destructor waits for a training that ignores its interruption.
    std::chrono::milliseconds shutdownTimeout() const;
    void setShutdownTimeout(std::chrono::milliseconds timeout);
    // How long after the training has started on its thread the disabled parent waits to be painted
    // (1 ms, the spinner's delay; 100 ms after operate at the latest); read when the run starts.
    std::chrono::milliseconds greyOutDelay() const;
    void setGreyOutDelay(std::chrono::milliseconds delay);

    bool eventFilter(QObject* watched, QEvent* event) override;

    static void registerMetaTypes();

signals:
    void operate();
    void handleResults(SharedPtr<BackgroundExecutorResult> ptrResult);

public slots:
    void cancel();
    void setUseWaitCursor(bool useWaitCursor);
    void setUseSpinner(bool useSpinner);

private slots:
    void showTimedSpinner(std::chrono::milliseconds timeout = std::chrono::milliseconds(1));
    void showSpinner();
    void hideSpinner();
    void changeGui();
    void forwardResults(SharedPtr<BackgroundExecutorResult> ptrResult);
    void deleteIfSlotsWereCalled();

private:
    void receiveInterruptor(const Plugin::VantixLumetTrove::Interruptor& interruptor);
    void restoreGui(QPointer<QWidget> widget, bool waitCursor, bool spinner);
    void holdPaints(QWidget* widget);
    void releasePaints();

    QThread* m_thread = nullptr;
    Plugin::VantixLumetTrove::TrainableTool* m_tool = nullptr;
    QPointer<QLabel> m_spinner;
    QTimer* m_timer = nullptr;
    Plugin::VantixLumetTrove::Interruptor m_interruptor;
    BackgroundExecutorWorker* m_worker = nullptr;
    bool m_useWaitCursor = false;
    bool m_useSpinner = true;
    bool m_guiRestored = false;
    bool m_resultsForwarded = false;
    bool m_waitCursorActive = false;
    std::chrono::milliseconds m_shutdownTimeout{5000};
    std::chrono::milliseconds m_greyOutDelay{1};
    QPointer<QWidget> m_heldWindow; // the parent's window while its paints are held back
    QTimer* m_greyOutTimer = nullptr; // ends the hold
    bool m_paintRequested = false; // the held window asked to be painted
};
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
