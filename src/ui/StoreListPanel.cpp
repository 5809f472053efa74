/*
 * Shows the store directory as a two-level list: the directory's categories, then the stores of
 * one category. readDirectory fills m_directory and records the encoding it was read in. buildList
 * then hands a fresh entry list to a callback that fills it from m_directory, and the model takes
 * whatever the callback made. Every action runs through run, and the actions that rebuild the list
 * call saveProfile first. Picking a store reads its record into AppState, then emits storeRead and
 * storeCardWanted for the store card.
 */
#include "StoreListPanel.h"

#include "AppState.h"
#include "EntryListModel.h"
#include "ListDelegates.h"
#include "ListSearch.h"
#include "PanelRun.h"
#include "Platform.h"
#include "ProfileFile.h"
#include "StoreExchange.h"
#include "Texts.h"
#include "Widgets.h"

#include <QEvent>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvo {

StoreListPanel::StoreListPanel(Platform& platform, AppState& state, StoreExchange& exchange,
                               ProfileFile& profileFile, std::function<void()> saveProfile,
                               QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_exchange(exchange)
    , m_profileFile(profileFile)
    , m_saveProfile(std::move(saveProfile))
    , m_transfers(exchange.transfers())
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    // Goes back to the category level from either level, listing from the directory as last read.
    auto* categoriesButton = makeFlatButton(QStringLiteral("SpeedButton1"), texts::companies, this,
                                            QStringLiteral("list"));
    connect(categoriesButton, &QPushButton::released, this, &StoreListPanel::showCategories);
    column->addWidget(categoriesButton);

    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setAccessibleName(texts::companies);
    m_list->setIconSize(QSize(50, 40));
    // The delegate's picture size matches the view's icon size, 50 by 40.
    m_list->setItemDelegate(new PictureEntryDelegate(QSize(50, 40), 50, m_list));
    m_list->setWordWrap(true);
    m_list->setUniformItemSizes(true);
    m_list->setSpacing(1);
    QFont listFont = m_list->font();
    listFont.setPointSize(12);
    m_list->setFont(listFont);
    m_listModel = new EntryListModel(this);
    m_listSearch = makeListSearch(QStringLiteral("ListView1Search"), m_list, m_listModel,
                                  texts::emptyDirectory);
    // This is the model the view shows once the search is attached, so its rows are the ones on
    // screen; selectFirstOfLongList counts and indexes these rows, not m_listModel's.
    m_listFilter = m_list->model();
    column->addWidget(m_listSearch);
    // A click that comes while m_secondClick is set is dropped. std::exchange clears the flag, so
    // only one click after a double-click is lost.
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (!std::exchange(m_secondClick, false))
            pickEntry(index);
    });
    // Activation, such as Enter on the current row, picks too.
    connect(m_list, &QListView::activated, this, &StoreListPanel::pickEntry);
    // Filtering the viewport lets the panel see mouse presses and double-clicks before the view
    // handles them.
    m_list->viewport()->installEventFilter(this);
    column->addWidget(m_list, 1);

    m_updateDirectoryButton = makeButton(QStringLiteral("Button29"), texts::updateDirectory, this,
                                         QStringLiteral("update"));
    connect(m_updateDirectoryButton, &QPushButton::clicked, this, &StoreListPanel::updateDirectory);
    column->addWidget(m_updateDirectoryButton);
}

void StoreListPanel::run(const std::function<void()>& body)
{
    // Every action of this panel is handed to runInWindow with the exchange's transfer worker and
    // the platform's dialogs.
    runInWindow(this, m_transfers, *m_platform.dialogs, body);
}

void StoreListPanel::listDirectoryOnDisk()
{
    // Cleared even when no directory file exists, so the list is then left empty.
    m_listModel->clear();
    if (QFileInfo::exists(m_state.currentDir() + kDirectoryFile)) {
        m_level = Level::Categories;
        // The result is not checked: a directory with no lines still gets an empty category list.
        readDirectory();
        buildList([this](QList<ListEntry>& entries) { m_directory.listCategories(entries); });
    }
}

bool StoreListPanel::readDirectory()
{
    // Reset first, so a read that fails or stops early leaves no categories from the previous
    // read.
    m_directory = DirectoryIndex();
    const std::optional<LinesRead> directory = m_exchange.indexDirectory(m_directory);
    // The profile follows the directory's encoding only when something was read; the encoding
    // recorded just below is the profile's either way.
    if (directory)
        m_profileFile.follow(directory->encoding);
    m_directoryEncoding = m_profileFile.encoding();
    // False both when nothing could be read and when the file was read but had no lines.
    return directory && !directory->empty;
}

void StoreListPanel::buildList(const std::function<void(QList<ListEntry>&)>& build)
{
    QList<ListEntry> entries;
    // The profile is written as after reading the directory, whatever was read since.
    m_profileFile.follow(m_directoryEncoding);
    // The entries made before a failure are listed, and the failure goes on to the guard.
    struct ListWhatWasBuilt {
        EntryListModel* model;
        QList<ListEntry>& entries;
        // Runs on normal return and during unwinding alike, moving the partly filled entries into
        // the model.
        ~ListWhatWasBuilt() { model->setEntries(std::move(entries)); }
    } listOnExit{m_listModel, entries};
    build(entries);
}

void StoreListPanel::selectFirstOfLongList()
{
    // Only lists longer than ten rows get a current row: eleven rows make row 0 current, ten rows
    // make none current.
    if (m_listFilter->rowCount() > 10)
        m_list->setCurrentIndex(m_listFilter->index(0, 0));
}

void StoreListPanel::updateDirectory()
{
    run([this] {
        // Set before the fetch, so the caption is on the button while the fetch runs.
        m_updateDirectoryButton->setText(texts::pleaseWait);
        m_saveProfile();
        // The fetch's messages are shown before the list is rebuilt from the file it wrote.
        showMessagesOf(*m_platform.dialogs, m_exchange.fetchDirectory().messages);
        m_listModel->clear();
        if (QFileInfo::exists(m_state.currentDir() + kDirectoryFile)) {
            m_level = Level::Categories;
            const bool hasLines = readDirectory();
            buildList([&](QList<ListEntry>& entries) {
                // The caption follows the lines read; after the last it says the data came.
                if (hasLines)
                    m_updateDirectoryButton->setText(texts::dataFetched);
                m_directory.listCategories(entries);
            });
        }
        // Runs also when no file exists; the empty list then has no row to select.
        selectFirstOfLongList();
    });
}

void StoreListPanel::showCategories()
{
    run([this] {
        m_saveProfile();
        m_listModel->clear();
        m_level = Level::Categories;
        // The directory is not read again here; the categories come from m_directory as it stands.
        buildList([this](QList<ListEntry>& entries) { m_directory.listCategories(entries); });
        selectFirstOfLongList();
    });
}

bool StoreListPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The second click of a double-click lands on whatever the first one listed: a
    // double-click on a category lists its stores and picks none of them.
    if (watched == m_list->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            m_secondClick = false;
        else if (event->type() == QEvent::MouseButtonDblClick) {
            m_secondClick = true;
            // The double-click itself is eaten, so the view never handles it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StoreListPanel::pickEntry(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The entry's number is copied now, because clearing the model below invalidates index.
    run([this, number = index.data(EntryListModel::NumberRole).toString()] {
        // Emitted before either branch, for a category as well as a store.
        Q_EMIT entryPicked();
        if (m_level == Level::Categories) {
            m_level = Level::Stores;
            // The search found the category: its stores are listed whole.
            m_listSearch->clear();
            m_listModel->clear();
            buildList([&](QList<ListEntry>& entries) {
                m_directory.listStores(number, m_state.currentDir(), entries);
            });
            // Picking a category only lists its stores; no store is read and no card is asked for.
            return;
        }
        // With no directory text, no store is read and storeRead is not emitted, but
        // storeCardWanted still is.
        if (const std::optional<DecodedText> directory = m_exchange.directoryText()) {
            m_profileFile.follow(directory->encoding);
            StoreCardTexts card;
            // A record without some key keeps the previous store's value for it.
            CurrentStore store = m_state.store();
            readStoreCard(QStringView(directory->text), number, m_state.customerName(), store,
                          card);
            // The copy, updated by readStoreCard, replaces the current store as a whole.
            m_state.setStore(store);
            Q_EMIT storeRead(card);
        }
        Q_EMIT storeCardWanted();
    });
}

} // namespace nuvo
