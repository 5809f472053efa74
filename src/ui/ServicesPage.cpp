#include "ServicesPage.h"

#include "BuildConfig.h"
#include "EntryListModel.h"
#include "Guard.h"
#include "ListDelegates.h"
#include "Platform.h"
#include "Texts.h"
#include "UrlOpener.h"
#include "WebAddress.h"
#include "Widgets.h"

#include <QListView>
#include <QStandardItemModel>

namespace nuvo {

namespace {

// Across the page, within the window's 378 pixels with its button's frame.
constexpr QSize kBanner(352, 59);

constexpr QSize kEntryPicture(80, 70);
constexpr int kEntryHeight = 75;
constexpr int kEntryPointSize = 20;

// The placeholder drawn to fill the entry's picture box, stretched as a photo would be.
QIcon entryPicture()
{
    static const QIcon icon = [] {
        const QPixmap drawn = EntryListModel::placeholderIcon().pixmap(kEntryPicture);
        return QIcon(drawn.scaled(kEntryPicture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }();
    return icon;
}

} // namespace

PictureButton* makeBanner(const QString& objectName, Platform& platform, QWidget* page)
{
    auto* banner = new PictureButton(objectName, texts::makerSiteLink,
                                     picture(QStringLiteral("banner")), kBanner, page);
    QObject::connect(banner, &QToolButton::clicked, page,
                     [&platform] { platform.urlOpener->open(makerSite()); });
    return banner;
}

QListView* makeMenuList(const QString& objectName, const QString& caption, QWidget* page)
{
    auto* list = new QListView(page);
    list->setObjectName(objectName);
    list->setAccessibleName(caption);
    list->setIconSize(kEntryPicture);
    list->setItemDelegate(new PictureEntryDelegate(kEntryPicture, kEntryHeight, list));
    list->setWordWrap(true);
    list->setUniformItemSizes(true);
    QFont f = list->font();
    f.setPointSize(kEntryPointSize);
    list->setFont(f);
    return list;
}

void fillMenu(QStandardItemModel* model, const QList<MenuEntry>& entries)
{
    model->clear();
    for (const MenuEntry& e : entries) {
        auto* item = new QStandardItem(entryPicture(), e.text);
        item->setData(e.detail, Qt::UserRole);
        item->setTextAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        item->setEditable(false);
        model->appendRow(item);
    }
}

void openMenuEntry(Platform& platform, const QModelIndex& entry)
{
    if (!entry.isValid())
        return;
    const QString address = entry.data(Qt::UserRole).toString();
    guarded(*platform.dialogs,
            [&] { openWebAddress(*platform.urlOpener, QStringLiteral("https://") + address); });
}

} // namespace nuvo
