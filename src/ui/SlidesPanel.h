#pragma once

#include <QWidget>

class QLabel;
class QListWidget;

namespace nuvo {

class StoreExchange;
struct Platform;

// The slides of the store the window was opened for, one to a page, turned
// sideways, and the button that fetches them anew.
class SlidesPanel : public QWidget {
    Q_OBJECT
public:
    SlidesPanel(Platform& platform, StoreExchange& exchange, QWidget* parent = nullptr);

    // Shows the slides found in the store folder.
    void fillSlides();

public Q_SLOTS:
    void fetchSlides();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The size of one slide tile: the whole page of the tile list.
    QSize slideTileSize() const;

    Platform& m_platform;
    StoreExchange& m_exchange;
    QListWidget* m_slideList = nullptr;
    QLabel* m_noSlides = nullptr;
};

} // namespace nuvo
