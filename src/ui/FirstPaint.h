#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace nuvo {

// With NUVOMART_QUIT_AFTER_FIRST_PAINT set, the program ends as soon as its window's
// first paint has finished, so start-up can be timed from outside up to that point.
// With NUVOMART_FIRST_PAINT_FD set as well, a byte is written to that open file
// descriptor when the paint has finished, so the timing can stop there: what the
// program does while it ends is not part of what a user waits for.
inline void quitAfterFirstPaintWhenAsked(QWidget* window)
{
    if (qEnvironmentVariableIsEmpty("NUVOMART_QUIT_AFTER_FIRST_PAINT"))
        return;
    struct Watcher : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The window paints its children in the same pass: the quit runs after it.
            if (watched == parent() && event->type() == QEvent::Paint && !m_painted) {
                m_painted = true;
                QTimer::singleShot(0, qApp, [] {
                    bool known = false;
                    const int fd = qEnvironmentVariableIntValue("NUVOMART_FIRST_PAINT_FD", &known);
                    QFile signal;
                    if (known && signal.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                                             QFileDevice::DontCloseHandle))
                        signal.write("p", 1);
                    QCoreApplication::quit();
                });
            }
            return false;
        }
        bool m_painted = false;
    };
    window->installEventFilter(new Watcher(window));
}

} // namespace nuvo
