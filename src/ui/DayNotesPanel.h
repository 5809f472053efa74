#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;
class QToolButton;

namespace nuvo {

class AppState;
class NotesDay;
class TransferWorker;
struct Platform;

// The day bar and the note area: a day's notes file is loaded when the day is
// turned to and saved by pressing the day's caption. A cover picture lies over the
// note area until the first thing is done with it. The note area shows the shared
// note text, which the day's notes were loaded into.
class DayNotesPanel : public QWidget {
    Q_OBJECT
public:
    DayNotesPanel(Platform& platform, AppState& state, NotesDay& day, TransferWorker& transfers,
                  QWidget* parent = nullptr);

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
    NotesDay& m_day;
    TransferWorker& m_transfers;

    QPushButton* m_dayButton = nullptr;
    QTextEdit* m_noteArea = nullptr;
    QToolButton* m_cover = nullptr;
};

} // namespace nuvo
