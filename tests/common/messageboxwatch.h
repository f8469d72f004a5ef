#pragma once

// Watches the application's open message boxes from the event loop, every 10 ms, as a user would see
// them: calls onPoll with the boxes open at that moment (maybe none) and notes the most that were open
// at once.
//
//     MessageBoxWatch watch([&](const QList<QMessageBox*>& open) { for (auto* box : open) box->done(0); });
//     ... trigger ...
//     QCOMPARE(watch.mostOpen(), 1);

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

class MessageBoxWatch
{
public:
    explicit MessageBoxWatch(std::function<void(const QList<QMessageBox*>&)> onPoll)
        : m_onPoll(std::move(onPoll))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            const QList<QMessageBox*> open = openBoxes();
            m_mostOpen = qMax(m_mostOpen, int(open.size()));
            m_onPoll(open);
        });
        m_poll.start();
    }

    int mostOpen() const { return m_mostOpen; }
    void stop() { m_poll.stop(); }

    static QList<QMessageBox*> openBoxes()
    {
        QList<QMessageBox*> boxes;
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows)
        {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                boxes << box;
        }
        return boxes;
    }

private:
    std::function<void(const QList<QMessageBox*>&)> m_onPoll;
    QTimer m_poll;
    int m_mostOpen = 0;
};
