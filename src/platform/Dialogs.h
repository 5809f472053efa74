#pragma once

#include <QString>

#include <functional>

namespace nuvo {

// Every message box, question and input dialog goes through here, so tests can
// record what was shown and answer questions.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box with an OK button.
    virtual void showMessage(const QString& text) = 0;
    // A Yes/No question; done may run after the asking handler returned.
    virtual void ask(const QString& text, std::function<void(bool yes)> done) = 0;
    // A one-line input dialog; done receives whether it was confirmed and the text.
    virtual void input(const QString& caption, const QString& prompt, const QString& initial,
                       std::function<void(bool accepted, const QString& value)> done) = 0;
    // The default error box that ends a failed handler.
    virtual void showError(const QString& text) = 0;
};

} // namespace nuvo
