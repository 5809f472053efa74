#include "SetAsideFiles.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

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
    // Moved to a name of its own in the same folder: one rename, and a leftover of an
    // earlier run under that name is replaced.
    const QString aside = path + QStringLiteral(".aside");
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0)
        entry.aside = aside;
    else if (errno != ENOENT)
        QFile::remove(path);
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
