#pragma once

#include "StoreDirectory.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>

namespace nuvo {

// The directory list: categories or the stores of one category. Category pictures
// are shared icons; a store's own picture is read when its entry is first shown.
class EntryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { NumberRole = Qt::UserRole + 1, IndexRole, PictureKindRole };

    explicit EntryListModel(QObject* parent = nullptr);

    void setEntries(QList<ListEntry> entries);
    void clear() { setEntries({}); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    static QIcon categoryIcon(CategoryPicture picture);
    static QIcon placeholderIcon();

private:
    QList<ListEntry> m_entries;
    mutable QHash<QString, QIcon> m_files;
};

} // namespace nuvo
