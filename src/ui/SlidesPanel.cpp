/*
 * Shows the slide files of the window's store as one sideways row of tiles, each stretched to the
 * full size of the list's viewport. fillSlides rebuilds the row from the store folder, trying each
 * numbered slide name and skipping those not on disk. The event filter rebuilds it when the
 * viewport is resized to a size the tiles no longer match. fetchSlides asks the exchange for the
 * slides under a transfer claim, shows its messages, then refills.
 */
#include "SlidesPanel.h"

#include "Guard.h"
#include "ListDelegates.h"
#include "Platform.h"
#include "StoreExchange.h"
#include "Texts.h"
#include "Widgets.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace nuvo {

SlidesPanel::SlidesPanel(Platform& platform, StoreExchange& exchange, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_exchange(exchange)
{
    setObjectName(QStringLiteral("TabItem4"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_slideList = new QListWidget(this);
    m_slideList->setObjectName(QStringLiteral("TMSFMXTileList2"));
    m_slideList->setAccessibleName(texts::slides);
    // Icon mode flowing left to right without wrapping keeps every tile in one row.
    m_slideList->setViewMode(QListView::IconMode);
    m_slideList->setFlow(QListView::LeftToRight);
    m_slideList->setWrapping(false);
    m_slideList->setMovement(QListView::Static);
    // Tiles cannot be selected; each item is only enabled.
    m_slideList->setSelectionMode(QAbstractItemView::NoSelection);
    // Per-item scrolling moves one whole slide per step.
    m_slideList->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_slideList->setContentsMargins(0, 0, 0, 0);
    m_slideList->setSpacing(0);
    // One row of pages, turned sideways.
    m_slideList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_noSlides = addEmptyText(m_slideList, QStringLiteral("TMSFMXTileList2Text"), texts::noSlides);
    // A slide fills the page it is shown on, however large the list was when the
    // tiles were built.
    m_slideList->viewport()->installEventFilter(this);
    column->addWidget(m_slideList, 1);
    auto* slideButtons = new QHBoxLayout;
    auto* fetchSlidesButton =
        new PictureButton(QStringLiteral("Image2"), texts::fetchSlides,
                          picture(QStringLiteral("camera")), QSize(32, 32), this);
    slideButtons->addStretch();
    slideButtons->addWidget(fetchSlidesButton);
    slideButtons->addStretch();
    column->addLayout(slideButtons);
    connect(fetchSlidesButton, &QToolButton::released, this, &SlidesPanel::fetchSlides);
}

bool SlidesPanel::eventFilter(QObject* watched, QEvent* event)
{
    // An empty list is not rebuilt, and neither is one whose tiles already match the viewport, so
    // a resize that keeps the size costs nothing.
    if (watched == m_slideList->viewport() && event->type() == QEvent::Resize &&
        m_slideList->count() > 0 && m_slideList->iconSize() != slideTileSize())
        fillSlides();
    return QWidget::eventFilter(watched, event);
}

void SlidesPanel::fillSlides()
{
    // Painting is held off while the row is rebuilt.
    m_slideList->setUpdatesEnabled(false);
    m_slideList->clear();
    const QString folder = m_exchange.localStoreFolder();
    const QSize tile = slideTileSize();
    m_slideList->setIconSize(tile);
    // Numbers 1 to kSlides are tried; gaps are skipped, so if only slides 1 and 3 exist the row
    // has two tiles.
    for (int n = 1; n <= StoreExchange::kSlides; ++n) {
        const QString path = folder + StoreExchange::slideName(n);
        if (!QFileInfo::exists(path))
            continue;
        auto* item = new QListWidgetItem(m_slideList);
        // The item keeps the slide's file name, not its full path.
        item->setData(Qt::UserRole, StoreExchange::slideName(n));
        item->setFlags(Qt::ItemIsEnabled);
        // The picture is stretched to the tile, ignoring its own shape.
        item->setIcon(
            QIcon(QPixmap(path).scaled(tile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        item->setSizeHint(tile);
    }
    m_slideList->setUpdatesEnabled(true);
    // The empty-list text shows only when no slide file was found.
    m_noSlides->setVisible(m_slideList->count() == 0);
}

QSize SlidesPanel::slideTileSize() const
{
    // Before the tab was first laid out the list has no size of its own yet.
    const QSize page = m_slideList->viewport()->size();
    // A viewport under 100 pixels on either side counts as not yet laid out, and 300 × 400 is
    // used.
    return page.width() >= 100 && page.height() >= 100 ? page : QSize(300, 400);
}

void SlidesPanel::fetchSlides()
{
    // The claim is made for the panel's top-level window and held until fetchSlides returns.
    const TransferWorker::Claim claim(m_exchange.transfers(), window());
    guarded(*m_platform.dialogs, [this] {
        showMessagesOf(*m_platform.dialogs, m_exchange.fetchSlides().messages);
        fillSlides();
    });
}

} // namespace nuvo
