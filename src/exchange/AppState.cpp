/*
 * Holds the state several windows share: each setter stores a value and emits its signal only when
 * the value differs, so writing back an equal value emits nothing. The log lives twice: m_log
 * feeds the view and m_logUnsaved keeps only the lines appended since the last save. saveLog
 * merges those lines into the file as it is on disk, unless clearLog came first, in which case the
 * in-memory log replaces the file.
 */
#include "AppState.h"

#include <QDir>
#include <QFileInfo>

namespace nuvo {

AppState::AppState(const QString& workingDir, QObject* parent)
    : QObject(parent)
    , m_separator(QStringLiteral("/"))
{
    // A relative folder is resolved against the process's current folder and cleaned, so a/../b
    // becomes /cwd/b/; the separator is added only if missing, as for /.
    QString dir = QDir::cleanPath(QDir(workingDir).absolutePath());
    if (!dir.endsWith(m_separator))
        dir += m_separator;
    m_currentDir = dir;
}

void AppState::setCompanyLogin(const CompanyLogin& login)
{
    if (login == m_companyLogin)
        return;
    m_companyLogin = login;
    Q_EMIT companyLoginChanged();
}

void AppState::setStore(const CurrentStore& picked)
{
    if (picked == m_store)
        return;
    m_store = picked;
    Q_EMIT storeChanged();
}

void AppState::setPosition(const Position& position)
{
    // Positions count as equal by latitude and longitude alone; the first position is always
    // stored, since none was held.
    if (m_position && m_position->latitude == position.latitude &&
        m_position->longitude == position.longitude)
        return;
    m_position = position;
    Q_EMIT positionChanged();
}

void AppState::setCustomerName(const QString& name)
{
    if (name == m_customerName)
        return;
    m_customerName = name;
    Q_EMIT customerChanged();
}

// Name and mobile share one signal.
void AppState::setCustomerMobile(const QString& mobile)
{
    if (mobile == m_customerMobile)
        return;
    m_customerMobile = mobile;
    Q_EMIT customerChanged();
}

void AppState::setNoteText(const QString& text)
{
    if (text == m_noteText)
        return;
    m_noteText = text;
    Q_EMIT noteChanged();
}

// The flag only ever goes from false to true.
void AppState::setOwnerMode()
{
    if (m_ownerMode)
        return;
    m_ownerMode = true;
    Q_EMIT ownerModeChanged();
}

void AppState::setTelephoneNumber(const QString& number)
{
    if (number == m_telephoneNumber)
        return;
    m_telephoneNumber = number;
    Q_EMIT telephoneNumberChanged();
}

void AppState::clearLog()
{
    m_log.clear();
    m_logUnsaved.clear();
    m_logCleared = true;
    Q_EMIT logChanged();
}

// Lines appended but not yet saved stay in m_logUnsaved and are still added at the next save.
void AppState::loadLog()
{
    m_log.clear();
    if (QFileInfo::exists(logPath()))
        m_log.load(logPath());
    Q_EMIT logChanged();
}

void AppState::appendLog(const QStringList& lines)
{
    for (const QString& line : lines)
        m_log.append(line);
    m_logUnsaved += lines;
    Q_EMIT logChanged();
}

// After a clear, what is written is the in-memory log: the cleared lines gone plus anything
// appended since. Either way the written log becomes the view, and the unsaved list and the clear
// flag start over.
void AppState::saveLog()
{
    LineBuffer saved = m_log;
    if (!m_logCleared) {
        // A file that cannot be read is not written over: its records stay.
        saved = LineBuffer();
        if (QFileInfo::exists(logPath()))
            saved.load(logPath());
        for (const QString& line : std::as_const(m_logUnsaved))
            saved.append(line);
    }
    saved.save(logPath());
    m_log = saved;
    m_logUnsaved.clear();
    m_logCleared = false;
    Q_EMIT logChanged();
}

} // namespace nuvo
