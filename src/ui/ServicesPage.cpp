/*
 * Builds the pieces the services window's pages share: a banner button that opens the maker's
 * site, and menu lists with tall entries, a stretched placeholder picture and Enter-key opening.
 * fillMenu turns MenuEntry values into model rows whose text is the caption and whose Qt::UserRole
 * data is the detail. openMenuEntry reads that same role back when an entry is clicked, so the two
 * must agree on it. The caller wires the parts together: makeMenuList builds the view, fillMenu
 * fills its model, and the view's clicked signal goes to openMenuEntry.
 */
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

#include <QKeyEvent>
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
    // Built once on the first call, so every entry shares one icon. Scaling with IgnoreAspectRatio
    // makes the placeholder fill the whole 80 × 70 box, as a photo of another shape would.
    static const QIcon icon = [] {
        const QPixmap drawn = EntryListModel::placeholderIcon().pixmap(kEntryPicture);
        return QIcon(drawn.scaled(kEntryPicture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }();
    return icon;
}

// Enter on the entry the arrow keys reached opens it, as a tap does; the list view
// itself gives Enter only to its activation, which a double-click gives too.
class MenuEnterKey final : public QObject {
public:
    explicit MenuEnterKey(QListView* list)
        : QObject(list)
        , m_list(list)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses on the watched list are looked at; every other event goes on to the
        // base filter unchanged.
        if (watched == m_list && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
                m_list->currentIndex().isValid()) {
                // Emitting clicked sends Enter down the same slot a tap reaches. Returning true
                // consumes the key so the view does not act on it as well.
                Q_EMIT m_list->clicked(m_list->currentIndex());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListView* m_list;
};

} // namespace

PictureButton* makeBanner(const QString& objectName, Platform& platform, QWidget* page)
{
    auto* banner = new PictureButton(objectName, texts::makerSiteLink,
                                     picture(QStringLiteral("banner")), kBanner, page);
    // The lambda keeps a reference to platform, so the Platform must outlive the banner; page is
    // the context, so the connection ends with the page.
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
    list->installEventFilter(new MenuEnterKey(list));
    return list;
}

void fillMenu(QStandardItemModel* model, const QList<MenuEntry>& entries)
{
    // clear drops the earlier rows, so each fill replaces the menu rather than adding to it.
    model->clear();
    for (const MenuEntry& e : entries) {
        auto* item = new QStandardItem(entryPicture(), e.text);
        // Qt::UserRole holds the detail that openMenuEntry later opens as the address.
        item->setData(e.detail, Qt::UserRole);
        item->setTextAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        item->setEditable(false);
        model->appendRow(item);
    }
}

void openMenuEntry(Platform& platform, const QModelIndex& entry)
{
    // An invalid index opens nothing.
    if (!entry.isValid())
        return;
    const QString address = entry.data(Qt::UserRole).toString();
    guarded(*platform.dialogs,
            [&] { openWebAddress(*platform.urlOpener, QStringLiteral("https://") + address); });
}

} // namespace nuvo
