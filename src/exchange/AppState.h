#pragma once

#include "CurrentStore.h"
#include "Profile.h"

#include <QObject>
#include <QString>

namespace nuvo {

// State that more than one window reads or writes. Windows are given this
// object; none reaches into another window for it.
class AppState : public QObject {
    Q_OBJECT
public:
    // workingDir is the folder every local file is named relative to.
    explicit AppState(const QString& workingDir, QObject* parent = nullptr);

    // The working directory followed by the path separator.
    const QString& currentDir() const { return m_currentDir; }
    // The path separator alone, placed between a store folder and a file name.
    const QString& splsh() const { return m_splsh; }

    CompanyLogin companyLogin;
    // Empty until the first store pick.
    CurrentStore store;

private:
    QString m_currentDir;
    QString m_splsh;
};

} // namespace nuvo
