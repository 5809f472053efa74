#pragma once

#include <QList>
#include <QString>

namespace nuvo {

// Local files a transfer replaces. Each is moved aside rather than deleted, so a
// cancelled transfer can put every one back as it was; a transfer that ends any
// other way drops what was set aside.
class SetAsideFiles {
public:
    SetAsideFiles() = default;
    ~SetAsideFiles();
    SetAsideFiles(const SetAsideFiles&) = delete;
    SetAsideFiles& operator=(const SetAsideFiles&) = delete;

    // Takes path out of the way (it no longer exists afterwards) and remembers
    // that whatever is written there later belongs to this transfer.
    void remove(const QString& path);
    // Deletes what the transfer wrote and puts the old files back.
    void restore();
    // Deletes the old files: the transfer's result stands.
    void drop();

private:
    struct Entry {
        QString path;
        QString aside; // empty when nothing was there
    };
    QList<Entry> m_entries;
};

} // namespace nuvo
