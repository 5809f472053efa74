#pragma once

#include "Profile.h"
#include "StoreCard.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace nuvo {

class AppState;
class ContactShortcuts;
class OrderOutbox;
class PictureButton;
class ProfileFile;
class StoreExchange;
class TransferWorker;
struct Navigation;
struct Platform;

// The store card tab's controls: the picked store's picture and texts, the ways to its
// reports, camera and shopping, its contact shortcuts, its catalogue and status.
class StoreCardPanel : public QWidget {
    Q_OBJECT
public:
    // saveProfile writes the profile's lines the shopping window needs before it opens.
    StoreCardPanel(Platform& platform, AppState& state, StoreExchange& exchange,
                   ProfileFile& profileFile, OrderOutbox& outbox, const Navigation& navigation,
                   std::function<void(ProfileLines)> saveProfile, QWidget* parent = nullptr);

    // The captions that speak of the last store go back to their first words.
    void resetCaptions();
    void showCard(const StoreCardTexts& card);

public Q_SLOTS:
    void fetchStorePicture();
    void openReports();
    void openCamera();
    void openShoppingWithSlides();
    void startShopping();
    void updateProducts();
    void checkStatus();

private:
    void run(const std::function<void()>& body);
    void openShopping(bool slides);
    void showStorePicture();

    Platform& m_platform;
    AppState& m_state;
    StoreExchange& m_exchange;
    ProfileFile& m_profileFile;
    const Navigation& m_navigation;
    std::function<void(ProfileLines)> m_saveProfile;
    TransferWorker& m_transfers;

    PictureButton* m_storePicture = nullptr;
    QLabel* m_headline = nullptr;
    QLabel* m_description = nullptr;
    QLabel* m_shoppingAt = nullptr;
    // How many orders wait in the outbox; hidden when none do.
    QLabel* m_waitingLabel = nullptr;
    ContactShortcuts* m_contacts = nullptr;
    QPushButton* m_updateProductsButton = nullptr;
    QPushButton* m_statusButton = nullptr;
};

} // namespace nuvo
