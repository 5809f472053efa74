/*
 * Builds the day bar, the note area and a cover over the note area, and ties the note area to
 * AppState's shared note text in both directions. Turning the day asks NotesDay for the new day's
 * notes and puts them in the shared text, which the note area then shows. Pressing the day caption
 * saves the note area's text through NotesDay. Day changes and saves run through runInWindow with
 * the transfer worker and the dialogs.
 */
#include "DayNotesPanel.h"

#include "AppState.h"
#include "DayNotes.h"
#include "PanelRun.h"
#include "Platform.h"
#include "Texts.h"
#include "Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace nuvo {

DayNotesPanel::DayNotesPanel(Platform& platform, AppState& state, NotesDay& day,
                             TransferWorker& transfers, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_day(day)
    , m_transfers(transfers)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* dayBar = new QHBoxLayout;
    dayBar->setSpacing(4);
    column->addLayout(dayBar);
    auto* previous =
        new PictureButton(QStringLiteral("CornerButton5"), texts::previousDay,
                          picture(QStringLiteral("arrow-previous")), QSize(32, 32), this);
    m_dayButton = makeFlatButton(QStringLiteral("Label8"), dayText(m_day.day()), this);
    QFont dayFont = m_dayButton->font();
    dayFont.setPointSize(17);
    m_dayButton->setFont(dayFont);
    auto* next = new PictureButton(QStringLiteral("CornerButton6"), texts::nextDay,
                                   picture(QStringLiteral("arrow-next")), QSize(32, 32), this);
    dayBar->addWidget(previous);
    dayBar->addWidget(m_dayButton, 1);
    dayBar->addWidget(next);
    // The arrows act on release, while the caption acts on a click.
    connect(previous, &QToolButton::released, this, &DayNotesPanel::previousDay);
    connect(next, &QToolButton::released, this, &DayNotesPanel::nextDay);
    connect(m_dayButton, &QPushButton::clicked, this, &DayNotesPanel::saveDay);

    // The cover picture lies over the note area in the same cell until it is hidden.
    auto* noteCell = new QGridLayout;
    m_noteArea = new QTextEdit(this);
    m_noteArea->setObjectName(QStringLiteral("Memo1"));
    m_noteArea->setAccessibleName(texts::noteArea);
    m_noteArea->setAcceptRichText(false);
    m_noteArea->setFont(QFont(QStringLiteral("Arial"), 18));
    QTextOption centred = m_noteArea->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    m_noteArea->document()->setDefaultTextOption(centred);
    m_cover = new PictureButton(QStringLiteral("Image2"), texts::coverPicture,
                                picture(QStringLiteral("cover")), QSize(200, 200), this);
    m_cover->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_cover->setAutoRaise(false);
    m_cover->setStyleSheet(QStringLiteral("QToolButton { background: white; border: none; }"));
    noteCell->addWidget(m_noteArea, 0, 0);
    // Created after the note area and placed in the same cell, the cover is drawn over it.
    noteCell->addWidget(m_cover, 0, 0);
    column->addLayout(noteCell, 1);
    connect(m_cover, &QToolButton::clicked, this, &DayNotesPanel::openNoteArea);

    // The note area is shared with the other windows.
    m_noteArea->setPlainText(m_state.noteText());
    connect(m_noteArea, &QTextEdit::textChanged, this,
            [this] { m_state.setNoteText(m_noteArea->toPlainText()); });
    connect(&m_state, &AppState::noteChanged, this, [this] {
        // Only a different text is put back. setPlainText fires textChanged, which writes the text
        // to the state again; this check stops that round trip and leaves the cursor alone while
        // the user types.
        if (m_noteArea->toPlainText() != m_state.noteText())
            m_noteArea->setPlainText(m_state.noteText());
    });
}

void DayNotesPanel::changeDay(int step)
{
    runInWindow(this, m_transfers, *m_platform.dialogs, [&] {
        m_cover->hide();
        // From a Monday, a step of -1 gives Sunday and +1 gives Tuesday; the caption shows the new
        // day before its notes are read.
        const QDateTime day = m_day.day().addDays(step);
        m_dayButton->setText(dayText(day));
        // Emptied first: a notes file that cannot be read leaves the new day blank.
        m_state.setNoteText(QString());
        m_state.setNoteText(m_day.turnTo(m_state.currentDir(), day));
    });
}

void DayNotesPanel::previousDay()
{
    changeDay(-1);
}

void DayNotesPanel::nextDay()
{
    changeDay(+1);
}

void DayNotesPanel::saveDay()
{
    // The note area's text is saved; the textChanged link keeps it the same as the shared note.
    runInWindow(this, m_transfers, *m_platform.dialogs,
                [this] { m_day.save(m_state.currentDir(), m_noteArea->toPlainText()); });
}

void DayNotesPanel::hideCover()
{
    m_cover->hide();
}

void DayNotesPanel::openNoteArea()
{
    m_cover->hide();
    // The sensor signal goes out before the note area takes the focus.
    Q_EMIT sensorWanted();
    m_noteArea->setFocus();
}

} // namespace nuvo
