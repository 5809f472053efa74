#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace nuvo {

// With NUVOMART_QUIT_AFTER_FIRST_PAINT set, the program ends as soon as its window's
// first paint has finished, so start-up can be timed from outside up to that point.
inline void quitAfterFirstPaintWhenAsked(QWidget* window)
{
    if (qEnvironmentVariableIsEmpty("NUVOMART_QUIT_AFTER_FIRST_PAINT"))
        return;
    struct Watcher : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The window paints its children in the same pass: the quit runs after it.
            if (watched == parent() && event->type() == QEvent::Paint)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return false;
        }
    };
    window->installEventFilter(new Watcher(window));
}

} // namespace nuvo
