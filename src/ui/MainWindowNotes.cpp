// The main window's messages panel and location sharing: note files to and from
// the current store, the local log, the sensor, periodic sending and map links.
#include "MainWindow.h"

#include "AppState.h"
#include "BuildConfig.h"
#include "Clock.h"
#include "Devices.h"
#include "Dialogs.h"
#include "FileError.h"
#include "Platform.h"
#include "Texts.h"
#include "UrlOpener.h"
#include "WebAddress.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace nuvo {

// The handlers read the note as Memo1's text split into lines.
QStringList MainWindow::noteLines() const
{
    return splitLines(Memo1->toPlainText());
}

// The entry is saved right after it is appended, so each logged note is stored before the handler
// goes on.
void MainWindow::appendLogEntry(const QStringList& lines)
{
    m_state.appendLog(lines);
    m_state.saveLog();
}

void MainWindow::Button49Click()
{
    Image2->hide();
    run([this] {
        const QStringList lines = noteLines();
        // A note with no lines, or with a single empty line, is neither sent nor logged.
        if (lines.isEmpty() || (lines.size() == 1 && lines.first().isEmpty()))
            return;
        // The checkbox state goes along with the note; it is the same box that turns periodic
        // position sending on.
        m_notes.sendNote(NoteKind::Message, TMSFMXEdit13->text(), lines, CheckBox1->isChecked());
        appendLogEntry(messageLogEntry(dateTimeStamp(m_platform.clock->now()), lines));
    });
}

void MainWindow::Button48Click()
{
    Image2->hide();
    run([this] {
        // When nothing is imported, Memo1 keeps its text and nothing is logged.
        if (!m_notes.doimportdcmn(NoteKind::Message))
            return;
        Memo1->clear();
        const QStringList lines = m_notes.fetchedNote();
        Memo1->setPlainText(lines.join(u'\n'));
        appendLogEntry(messageLogEntry(dateTimeStamp(m_platform.clock->now()), lines));
    });
}

void MainWindow::Button9Click()
{
    Image2->hide();
    run([this] {
        const QStringList lines = noteLines();
        if (!lines.isEmpty())
            appendLogEntry(messageLogEntry(dateTimeStamp(m_platform.clock->now()), lines));
    });
    // Button13Click is called after run returns, outside it.
    Button13Click();
}

void MainWindow::Button50Click()
{
    Image2->hide();
    Memo1->clear();
}

void MainWindow::swLocationSensorActiveSwitch(bool on)
{
    // Without a location source the switch changes nothing.
    if (m_platform.location)
        m_platform.location->setActive(on);
}

void MainWindow::sensorOn()
{
    swLocationSensorActive->setChecked(true);
}

bool MainWindow::positionArrived() const
{
    return m_state.position().has_value();
}

QString MainWindow::latitudeText() const
{
    // The optional position is read without a check, so callers test positionArrived first, as
    // each handler below does.
    return positionText(m_state.position()->latitude);
}

QString MainWindow::longitudeText() const
{
    return positionText(m_state.position()->longitude);
}

QString MainWindow::noPositionMessage() const
{
    // A missing source counts as NoSource. None means the source works but no fix has come yet,
    // and it falls through to noPositionYet.
    switch (m_platform.location ? m_platform.location->problem() : PositionProblem::NoSource) {
    case PositionProblem::NoSource:
        return texts::noPositionSource;
    case PositionProblem::AccessDenied:
        return texts::positionRefused;
    case PositionProblem::SourceFailed:
        return texts::positionSourceFailed;
    case PositionProblem::None:
        break;
    }
    return texts::noPositionYet;
}

void MainWindow::LocationSensor1LocationChanged(double latitude, double longitude)
{
    m_state.setPosition({latitude, longitude});
}

void MainWindow::showPosition()
{
    if (!positionArrived())
        return;
    lbLatitude->setText(texts::latitudeLabel + latitudeText());
    lbLongitude->setText(texts::longitudeLabel + longitudeText());
}

void MainWindow::sendPosition(NoteKind kind, const QString& namePart)
{
    // The record joins the position, a time stamp and three edits. Memo1 shows it before it is
    // sent, so the note area holds what went out.
    const QStringList record =
        locationRecord(latitudeText(), longitudeText(), dateTimeStamp(m_platform.clock->now()),
                       TMSFMXEdit12->text(), TMSFMXEdit13->text(), TMSFMXEdit16->text());
    Memo1->setPlainText(record.join(u'\n'));
    m_notes.sendNote(kind, namePart, record, CheckBox1->isChecked());
}

void MainWindow::Button18Click()
{
    Image2->hide();
    sensorOn();
    // The sensor is turned on for every user, but only owner mode goes on to send the profile
    // position.
    if (!m_state.ownerMode())
        return;
    if (!positionArrived()) {
        m_platform.dialogs->showMessage(noPositionMessage());
        return;
    }
    run([this] { sendPosition(NoteKind::ProfilePosition, TMSFMXEdit13->text()); });
}

void MainWindow::Button20Click()
{
    Image2->hide();
    sensorOn();
    if (!positionArrived()) {
        m_platform.dialogs->showMessage(noPositionMessage());
        return;
    }
    // A store position note is named by the store's mobno, as the timer's notes are.
    run([this] { sendPosition(NoteKind::StorePosition, m_state.store.mobno); });
}

void MainWindow::CheckBox1Click()
{
    Image2->hide();
    sensorOn();
    const bool on = CheckBox1->isChecked();
    // On: the timer starts and the bar is filled to 100, for the ticks to count down. Off: the
    // timer stops and the bar is hidden and disabled.
    Timer1->setInterval(m_platform.timerIntervalMs);
    if (on) {
        Timer1->start();
        ProgressBar1->show();
        ProgressBar1->setEnabled(true);
        ProgressBar1->setValue(100);
    } else {
        Timer1->stop();
        ProgressBar1->hide();
        ProgressBar1->setEnabled(false);
    }
}

void MainWindow::Timer1Timer()
{
    // A tick that finds a transfer running is skipped, so transfers never stack.
    if (m_transfers.isRunning())
        return;
    // Starting at 100 and losing 4 per tick, the bar reaches 0 on the 25th tick that finds no
    // transfer running; only that tick sends a position.
    ProgressBar1->setValue(ProgressBar1->value() - 4);
    if (ProgressBar1->value() != 0)
        return;
    // The timer stands still while its note is built and sent, so ticks never overlap.
    Timer1->stop();
    // Without a position the tick sends nothing, yet the bar still refills and the timer restarts.
    if (positionArrived()) {
        run([this] {
            const QStringList note = periodicPositionNote(latitudeText(), longitudeText(),
                                                          dateTimeStamp(m_platform.clock->now()));
            Memo1->setPlainText(note.join(u'\n'));
            m_notes.sendNote(NoteKind::StorePosition, m_state.store.mobno, note,
                             CheckBox1->isChecked());
        });
    }
    ProgressBar1->setValue(100);
    Timer1->start();
}

void MainWindow::openMap(const QString& positionLine)
{
    run([&] {
        // The position line is split into its parts and built into a link on the map service's
        // address.
        openWebAddress(*m_platform.urlOpener,
                       mapLink(mapServiceAddress(), splitPositionLine(positionLine)));
    });
}

void MainWindow::showFetchedPosition(NoteKind kind)
{
    sensorOn();
    Image2->hide();
    run([this, kind] {
        if (!m_notes.doimportdcmn(kind))
            return;
        Memo1->clear();
        const QStringList lines = m_notes.fetchedNote();
        Memo1->setPlainText(lines.join(u'\n'));
        // The fetched note is shown first. The map opens only when this device also has a
        // position; otherwise the problem message is shown.
        if (!positionArrived()) {
            m_platform.dialogs->showMessage(noPositionMessage());
            return;
        }
        if (lines.isEmpty())
            throw FileError(texts::noMessageWaiting);
        // The first fetched line is taken as the position line; an empty note raises FileError
        // with noMessageWaiting.
        openMap(lines.first());
    });
}

void MainWindow::Button19Click()
{
    showFetchedPosition(NoteKind::ProfilePosition);
}
void MainWindow::Button21Click()
{
    showFetchedPosition(NoteKind::StorePosition);
}

void MainWindow::Button51Click()
{
    Image2->hide();
    sensorOn();
    if (!positionArrived()) {
        m_platform.dialogs->showMessage(noPositionMessage());
        return;
    }
    run([this] {
        // Logs the time and "latitude-longitude", clears Memo1, saves the log, then opens the
        // store's lgooglplc place.
        m_state.appendLog(
            {dateTimeStamp(m_platform.clock->now()), latitudeText() + u'-' + longitudeText()});
        Memo1->clear();
        m_state.saveLog();
        openMap(m_state.store.lgooglplc);
    });
}

void MainWindow::Button53Click()
{
    // Opens the store's place with no position check.
    openMap(m_state.store.lgooglplc);
}

} // namespace nuvo
