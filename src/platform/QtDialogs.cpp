/*
 * Implements Dialogs with Qt's modal boxes, each parented to the active window and titled with the
 * application's display name. Each call blocks until the box closes, so ask and input run their
 * done callback, when one is given, before returning.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace nuvo {

namespace {
QString boxTitle()
{
    return QApplication::applicationDisplayName();
}
} // namespace

void QtDialogs::showMessage(const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), boxTitle(), text);
}

void QtDialogs::ask(const QString& text, std::function<void(bool yes)> done)
{
    const auto answer = QMessageBox::question(QApplication::activeWindow(), boxTitle(), text,
                                              QMessageBox::Yes | QMessageBox::No);
    // Any answer but Yes, such as a box closed another way, is passed as false.
    if (done)
        done(answer == QMessageBox::Yes);
}

void QtDialogs::input(const QString& caption, const QString& prompt, const QString& initial,
                      std::function<void(bool accepted, const QString& value)> done)
{
    // Stays false when the dialog is cancelled, and done receives that false.
    bool ok = false;
    const QString value = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                                QLineEdit::Normal, initial, &ok);
    if (done)
        done(ok, value);
}

void QtDialogs::showError(const QString& text)
{
    QMessageBox::critical(QApplication::activeWindow(), boxTitle(), text);
}

} // namespace nuvo
