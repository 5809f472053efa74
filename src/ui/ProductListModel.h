#pragma once

#include "ProductCatalogue.h"
#include "StoreDirectory.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QVector>

#include <memory>

namespace nuvo {

// The shopping window's product list: entries of the catalogue in the current
// mode, filtered by the search box. It keeps positions only: display texts are
// made for the rows drawn, search keys come folded from the catalogue, and a
// picture file is looked for only when its entry is first drawn (entries without
// one share the store's category picture).
class ProductListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { DetailRole = Qt::UserRole + 1, PriceRole };

    explicit ProductListModel(QObject* parent = nullptr);

    // All entries of one showing; pictures found for them are kept until the next
    // call. folder: the local store folder the pictures lie in.
    void setCatalogue(std::shared_ptr<const ParsedCatalogue> all, const QString& folder,
                      CategoryPicture category);
    // Lists the entries at these positions of the catalogue, in this order.
    void setListed(QList<int> listed);
    // A list of its own (the branch list): its entries, all listed.
    void setEntries(QList<ProductEntry> entries, const QString& folder, CategoryPicture category);
    void clear();
    // Shows only listed entries whose text holds the query, as people spell it.
    void setFilter(const QString& query);
    // The picture of the entries numbered so is looked for again (it was fetched anew).
    void forgetPicture(const QString& number);

    ProductEntry entry(int row) const { return m_all->entry(m_visible[row]); }
    QModelIndex index(int row, int column = 0,
                      const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // keepIfSame: no reset when the same entries stay listed (a new listing
    // always resets, so the list starts again at its top).
    void applyFilter(const QString& query, bool keepIfSame);

    std::shared_ptr<const ParsedCatalogue> m_all;
    QList<int> m_listed;
    QVector<int> m_visible;
    QString m_folder;
    QIcon m_categoryIcon;
    // The folded query m_visible was filtered by, from m_listed.
    QString m_filter;
    mutable QHash<int, QIcon> m_pictures;
};

} // namespace nuvo
