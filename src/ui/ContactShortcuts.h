#pragma once

#include "PhoneContact.h"
#include "StoreCard.h"

#include <QWidget>

#include <functional>

class QLineEdit;

namespace nuvo {

class AppState;
class TransferWorker;
struct Platform;

// The store card's ways to reach the picked store: call, WhatsApp, a text message
// typed in its edit, and its pages on the web.
class ContactShortcuts : public QWidget {
    Q_OBJECT
public:
    ContactShortcuts(Platform& platform, AppState& state, TransferWorker& transfers,
                     QWidget* parent = nullptr);

    void showCard(const StoreCardTexts& card);

public Q_SLOTS:
    void callStore();
    void openWhatsApp();
    void textStore();
    void openProductsPage();
    void openSocialPage();
    void openStoreOnMap();
    void openVideoChannel();
    void openProfessionalPage();
    void openPriceList();

private:
    void run(const std::function<void()>& body);
    void openPage(const QString& address);

    Platform& m_platform;
    AppState& m_state;
    TransferWorker& m_transfers;
    PhoneContact m_phone;
    QLineEdit* m_messageEdit = nullptr;
};

} // namespace nuvo
