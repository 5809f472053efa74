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
    void TabItem3Click();
    void Button6Click();
    void Button20Click();
    void ListView1ItemClick(const QModelIndex& index);
    void Image19Click();
    void nuvoyoutub();
    void btnMakeCallClick();
    void Button35Click();
    void Button50Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void domatjar();
    void domatjar1();
    void openurl1(const QString& address);
    void showReports(bool shown);
    void showStatementGrid(const StatementGrid& grid);
    void run(const std::function<void()>& body);

    QWidget* buildReportsTab();
    QWidget* buildNuvoTab();
    QWidget* buildLogTab();

    Platform& m_platform;
    AppState& m_state;
    StoreExchange& m_exchange;
    PhoneContact m_phone;

    QTabWidget* TabControl1 = nullptr;
    int m_lastPage = 0;
    QWidget* TabItem3 = nullptr;
    QLineEdit* TMSFMXEdit3 = nullptr;
    QListView* ListView1 = nullptr;
    QLineEdit* m_reportsSearch = nullptr;
    QListView* ListView2 = nullptr;
    QStandardItemModel* m_reports = nullptr;
    QStandardItemModel* m_tools = nullptr;
    QTableWidget* TMSFMXGrid1 = nullptr;
    QLineEdit* edtTelephoneNumber = nullptr;
    QTextEdit* Memo1 = nullptr;
};

} // namespace nuvo
