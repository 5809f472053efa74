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

// Messages carry names and addresses from the server: shown as plain text, so
// markup in them (an <img src=…> naming a local file) is never rendered.
QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, boxTitle(), text, buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}
} // namespace

void QtDialogs::showMessage(const QString& text)
{
    showBox(QMessageBox::Information, text, QMessageBox::Ok);
}

void QtDialogs::ask(const QString& text, std::function<void(bool yes)> done)
{
    const auto answer = showBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No);
    if (done)
        done(answer == QMessageBox::Yes);
}

void QtDialogs::input(const QString& caption, const QString& prompt, const QString& initial,
                      std::function<void(bool accepted, const QString& value)> done)
{
    bool ok = false;
    const QString value = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                                QLineEdit::Normal, initial, &ok);
    if (done)
        done(ok, value);
}

void QtDialogs::showError(const QString& text)
{
    showBox(QMessageBox::Critical, text, QMessageBox::Ok);
}

} // namespace nuvo
