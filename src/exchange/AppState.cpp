#include "AppState.h"

#include <QDir>

namespace nuvo {

AppState::AppState(const QString& workingDir, QObject* parent)
    : QObject(parent)
    , m_splsh(QStringLiteral("/"))
{
    QString dir = QDir::cleanPath(QDir(workingDir).absolutePath());
    if (!dir.endsWith(m_splsh))
        dir += m_splsh;
    m_currentDir = dir;
}

} // namespace nuvo
