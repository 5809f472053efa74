#include "SetAsideFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace nuvo {

SetAsideFiles::~SetAsideFiles()
{
    drop();
}

void SetAsideFiles::remove(const QString& path)
{
    for (const Entry& entry : std::as_const(m_entries)) {
        if (entry.path == path) {
            QFile::remove(path);
            return;
        }
    }
    Entry entry{path, QString()};
    if (QFileInfo::exists(path)) {
        // A unique name in the same folder, so the move is a rename.
        QTemporaryFile aside(path + QStringLiteral(".aside-XXXXXX"));
        if (aside.open()) {
            entry.aside = aside.fileName();
            aside.close();
            aside.setAutoRemove(false);
            QFile::remove(entry.aside);
            if (!QFile::rename(path, entry.aside)) {
                entry.aside.clear();
                QFile::remove(path);
            }
        } else {
            QFile::remove(path);
        }
    }
    m_entries.append(entry);
}

void SetAsideFiles::restore()
{
    for (const Entry& entry : std::as_const(m_entries)) {
        QFile::remove(entry.path);
        if (!entry.aside.isEmpty())
            QFile::rename(entry.aside, entry.path);
    }
    m_entries.clear();
}

void SetAsideFiles::drop()
{
    for (const Entry& entry : std::as_const(m_entries)) {
        if (!entry.aside.isEmpty())
            QFile::remove(entry.aside);
    }
    m_entries.clear();
}

} // namespace nuvo
