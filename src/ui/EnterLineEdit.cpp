/*
 * Emits entered each time the edit gains the focus, after the base class's handling.
 */
#include "EnterLineEdit.h"

#include <QFocusEvent>

namespace nuvo {

void EnterLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT entered();
}

} // namespace nuvo
