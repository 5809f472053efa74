#pragma once

#include "TextFile.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class QPushButton;
class QTextEdit;
class QToolButton;

namespace nuvo {

class AppState;
class TransferWorker;
struct Platform;

// The day bar and the note area: a day's notes file is loaded when the day is
// shown and saved by pressing the day's caption. A cover picture lies over the
// note area until the first thing is done with it.
class DayNotesPanel : public QWidget {
    Q_OBJECT
public:
    DayNotesPanel(Platform& platform, AppState& state, TransferWorker& transfers,
                  QWidget* parent = nullptr);

    // The day shown; its notes file is loaded into the note area when there is one.
    void showDay(const QDateTime& day);
    const QDateTime& day() const { return m_day; }

public Q_SLOTS:
    void previousDay();
    void nextDay();
    void saveDay();
    void hideCover();
    // The cover pressed: it goes, the sensor comes on and the note area takes the keys.
    void openNoteArea();

Q_SIGNALS:
    void sensorWanted();

private:
    void changeDay(int step);

    Platform& m_platform;
    AppState& m_state;
    TransferWorker& m_transfers;
    QDateTime m_day;
    // The note area remembers the encoding of the last day file loaded into it.
    TextEncoding m_noteEncoding = TextEncoding::Utf8;

    QPushButton* m_dayButton = nullptr;
    QTextEdit* m_noteArea = nullptr;
    QToolButton* m_cover = nullptr;
};

} // namespace nuvo
