/*
 * Shows AppState's log lines in a read-only, centred text view and rewrites the whole view on each
 * logChanged. The constructor loads the log, and clearLog empties and saves it. Both go through
 * guarded, so a failing file shows an error without ending the panel.
 */
#include "LocalLogPanel.h"

#include "AppState.h"
#include "Guard.h"
#include "Platform.h"
#include "ServicesPage.h"
#include "Texts.h"
#include "Widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace nuvo {

LocalLogPanel::LocalLogPanel(Platform& platform, AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
{
    setObjectName(QStringLiteral("TabItem4"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(makeBanner(QStringLiteral("Image3"), m_platform, this));
    auto* buttons = new QHBoxLayout;
    auto* clearButton = makeButton(QStringLiteral("Button50"), texts::clear, this);
    auto* idleClearButton = makeButton(QStringLiteral("Button7"), texts::clear, this);
    // Of the two, only the right-hand one clears the log.
    buttons->addWidget(clearButton);
    buttons->addStretch();
    buttons->addWidget(idleClearButton);
    column->addLayout(buttons);
    connect(clearButton, &QPushButton::clicked, this, &LocalLogPanel::clearLog);

    m_logView = new QTextEdit(this);
    m_logView->setObjectName(QStringLiteral("Memo1"));
    m_logView->setAccessibleName(texts::localLog);
    m_logView->setReadOnly(true);
    m_logView->setFont(QFont(QStringLiteral("Arial"), 18));
    QTextOption centred = m_logView->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    m_logView->document()->setDefaultTextOption(centred);
    column->addWidget(m_logView, 1);
    connect(&m_state, &AppState::logChanged, this,
            [this] { m_logView->setPlainText(m_state.logLines().join(u'\n')); });

    // Loading comes after the connection is made, so a logChanged emitted by the load already
    // updates the view.
    guarded(*m_platform.dialogs, [this] { m_state.loadLog(); });
}

void LocalLogPanel::clearLog()
{
    // The in-memory log is cleared before saving; if the save fails, the error is shown and the
    // in-memory log stays cleared.
    m_state.clearLog();
    guarded(*m_platform.dialogs, [this] { m_state.saveLog(); });
}

} // namespace nuvo
