#pragma once

#include "PhoneContact.h"

#include <QWidget>

class QLineEdit;
class QModelIndex;
class QStandardItemModel;
class QTabWidget;

namespace nuvo {

class AppState;
class ReportsPanel;
class StoreExchange;
struct Platform;

// The services window: the owner sign-in, the store's reports and the account
// statement; the maker's contact page with calls, WhatsApp and the web tools; the
// local log; and the back tab that closes it.
class ServicesWindow : public QWidget {
    Q_OBJECT
public:
    ServicesWindow(Platform& platform, AppState& state, StoreExchange& exchange,
                   QWidget* parent = nullptr);

public Q_SLOTS:
    void closeWindow();
    void openWebTool(const QModelIndex& index);
    void openMobileAppPackage();
    void callNumber();
    void sendWhatsAppMessage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildContactTab();

    Platform& m_platform;
    AppState& m_state;
    PhoneContact m_phone;

    QTabWidget* m_tabs = nullptr;
    int m_lastPage = 0;
    QWidget* m_backTab = nullptr;
    ReportsPanel* m_reportsPage = nullptr;
    QStandardItemModel* m_webTools = nullptr;
    QLineEdit* m_numberToCall = nullptr;
};

} // namespace nuvo
