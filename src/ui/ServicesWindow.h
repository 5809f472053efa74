#pragma once

#include "PhoneContact.h"
#include "Services.h"

#include <QWidget>

class QLineEdit;
class QListView;
class QStandardItemModel;
class QTableWidget;
class QTabWidget;
class QTextEdit;

namespace nuvo {

class AppState;
class StoreExchange;
struct Platform;

// The services window: the owner sign-in and the store's reports, the account
// statement, calls and WhatsApp, the web tools and the local log.
class ServicesWindow : public QWidget {
    Q_OBJECT
public:
    ServicesWindow(Platform& platform, AppState& state, StoreExchange& exchange,
                   QWidget* parent = nullptr);

public Q_SLOTS:
    void closeWindow();
    void signInAsOwner();
    void showStatement();
    void openEntry(const QModelIndex& index);
    void openMakerSite();
    void openMobileAppPackage();
    void callNumber();
    void sendWhatsAppMessage();
    void clearLog();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillReportsMenu();
    void fillWebToolsMenu();
    void openAddress(const QString& address);
    void showReports(bool shown);
    void showStatementGrid(const StatementGrid& grid);
    void run(const std::function<void()>& body);

    QWidget* buildReportsTab();
    QWidget* buildContactTab();
    QWidget* buildLogTab();

    Platform& m_platform;
    AppState& m_state;
    StoreExchange& m_exchange;
    PhoneContact m_phone;

    QTabWidget* m_tabs = nullptr;
    int m_lastPage = 0;
    QWidget* m_backTab = nullptr;
    QLineEdit* m_code = nullptr;
    QListView* m_reportsList = nullptr;
    QLineEdit* m_reportsSearch = nullptr;
    QListView* m_webToolsList = nullptr;
    QStandardItemModel* m_reports = nullptr;
    QStandardItemModel* m_webTools = nullptr;
    QTableWidget* m_statementGrid = nullptr;
    QLineEdit* m_numberToCall = nullptr;
    QTextEdit* m_logView = nullptr;
};

} // namespace nuvo
