#pragma once

#include "Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace nuvo {

// Dialogs as Qt message boxes, modal over the active window.
class QtDialogs final : public Dialogs {
public:
    void showMessage(const QString& text) override;
    void ask(const QString& text, std::function<void(bool yes)> done) override;
    void input(const QString& caption, const QString& prompt, const QString& initial,
               std::function<void(bool accepted, const QString& value)> done) override;
    void showError(const QString& text) override;
};

} // namespace nuvo
