#pragma once

#include "StoreCard.h"
#include "StoreDirectory.h"
#include "TextFile.h"

#include <QWidget>

#include <functional>

class QAbstractItemModel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;

namespace nuvo {

class AppState;
class EntryListModel;
class ProfileFile;
class StoreExchange;
class TransferWorker;
struct Platform;

// The store directory: its categories, a category's stores, a store picked, and
// the button that fetches the directory again.
class StoreListPanel : public QWidget {
    Q_OBJECT
public:
    // saveProfile writes all four profile lines; the list saves them before it changes.
    StoreListPanel(Platform& platform, AppState& state, StoreExchange& exchange,
                   ProfileFile& profileFile, std::function<void()> saveProfile,
                   QWidget* parent = nullptr);

    enum class Level { None, Stores, Categories };
    Level level() const { return m_level; }

    // Lists the categories of the directory on disk, when there is one.
    void listDirectoryOnDisk();

public Q_SLOTS:
    void updateDirectory();
    void showCategories();
    // A category lists its stores; a store is read from the directory and picked.
    void pickEntry(const QModelIndex& index);

Q_SIGNALS:
    // An entry was picked: whatever the store card said of the last store is stale.
    void entryPicked();
    // The picked store's record was read: the current store changed and the card's texts.
    void storeRead(const nuvo::StoreCardTexts& card);
    // The store card is to be shown, after a store was picked.
    void storeCardWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const std::function<void()>& body);
    // Reads the directory file into m_directory; whether it has any line.
    bool readDirectory();
    // Builds the list from the directory read; entries made before a failure stay.
    void buildList(const std::function<void(QList<ListEntry>&)>& build);
    void selectFirstOfLongList();

    Platform& m_platform;
    AppState& m_state;
    StoreExchange& m_exchange;
    ProfileFile& m_profileFile;
    std::function<void()> m_saveProfile;
    TransferWorker& m_transfers;

    Level m_level = Level::None;
    // The directory as last read, and the encoding it was read in.
    DirectoryIndex m_directory;
    TextEncoding m_directoryEncoding = TextEncoding::Utf8;
    // The list is between the double-click event and the release that ends it.
    bool m_secondClick = false;

    QListView* m_list = nullptr;
    QLineEdit* m_listSearch = nullptr;
    EntryListModel* m_listModel = nullptr;
    QAbstractItemModel* m_listFilter = nullptr;
    QPushButton* m_updateDirectoryButton = nullptr;
};

} // namespace nuvo
