#pragma once

#include "CurrentStore.h"
#include "Devices.h"
#include "Profile.h"
#include "TextFile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvo {

// State that more than one window reads or writes. Windows are given this
// object and follow its signals; none reaches into another window for it.
class AppState : public QObject {
    Q_OBJECT
public:
    // workingDir is the folder every local file is named relative to.
    explicit AppState(const QString& workingDir, QObject* parent = nullptr);

    // The working directory followed by the path separator.
    const QString& currentDir() const { return m_currentDir; }
    // The path separator alone, placed between a store folder and a file name.
    const QString& separator() const { return m_separator; }

    // The company's sign-in as read from its file, and the support number once used.
    const CompanyLogin& companyLogin() const { return m_companyLogin; }
    void setCompanyLogin(const CompanyLogin& login);
    // The store picked last, empty until the first pick.
    const CurrentStore& store() const { return m_store; }
    void setStore(const CurrentStore& picked);

    // The last position the sensor gave; none until the first arrives.
    const std::optional<Position>& position() const { return m_position; }
    void setPosition(const Position& position);

    // The customer's name and mobile number as the main window's edits hold them.
    const QString& customerName() const { return m_customerName; }
    const QString& customerMobile() const { return m_customerMobile; }
    void setCustomerName(const QString& name);
    void setCustomerMobile(const QString& mobile);
    // Asks the window that holds the mobile field to bring it forward, focused.
    void requestMobileField() { Q_EMIT mobileFieldRequested(); }

    // The main window's note area, shared by day notes, messages and order documents.
    const QString& noteText() const { return m_noteText; }
    void setNoteText(const QString& text);

    // The number the services window calls; the store card's call writes it too.
    const QString& telephoneNumber() const { return m_telephoneNumber; }
    void setTelephoneNumber(const QString& number);

    // Owner mode: set by the owner sign-in, never reset.
    bool ownerMode() const { return m_ownerMode; }
    void setOwnerMode();

    // The local log, "logfile.Text" in the working directory, and its view.
    const QStringList& logLines() const { return m_log.lines(); }
    void loadLog();
    void clearLog();
    void appendLog(const QStringList& lines);
    // Adds what was appended since the last save to the file as it is on disk now, which
    // may hold records this run never read; after a clear it replaces the file.
    void saveLog();
    QString logPath() const { return m_currentDir + QStringLiteral("logfile.Text"); }

Q_SIGNALS:
    void companyLoginChanged();
    void storeChanged();
    void positionChanged();
    void customerChanged();
    void mobileFieldRequested();
    void noteChanged();
    void ownerModeChanged();
    void logChanged();
    void telephoneNumberChanged();

private:
    CompanyLogin m_companyLogin;
    CurrentStore m_store;
    std::optional<Position> m_position;
    QString m_currentDir;
    QString m_separator;
    QString m_customerName;
    QString m_customerMobile;
    QString m_noteText;
    bool m_ownerMode = false;
    QString m_telephoneNumber;
    LineBuffer m_log;
    QStringList m_logUnsaved;
    bool m_logCleared = false;
};

} // namespace nuvo
