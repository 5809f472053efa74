#pragma once

#include <QLineEdit>

namespace nuvo {

// A single-line edit that tells when it receives the focus.
class EnterLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
Q_SIGNALS:
    void entered();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace nuvo
