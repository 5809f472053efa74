#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QListView;
class QModelIndex;
class QStandardItemModel;
class QTableWidget;

namespace nuvo {

class AppState;
class StoreExchange;
struct Platform;
struct StatementGrid;

// The services window's "Reports" page: one code field for the owner sign-in and the
// account statement, the store's reports menu once the owner signed in, and the
// statement grid.
class ReportsPanel : public QWidget {
    Q_OBJECT
public:
    ReportsPanel(Platform& platform, AppState& state, StoreExchange& exchange,
                 QWidget* parent = nullptr);

    // The reports menu anew, for the store current now.
    void fillReportsMenu();

public Q_SLOTS:
    void signInAsOwner();
    void showStatement();
    void openReport(const QModelIndex& index);

private:
    void showReports(bool shown);
    void showStatementGrid(const StatementGrid& grid);
    void run(const std::function<void()>& body);

    Platform& m_platform;
    AppState& m_state;
    StoreExchange& m_exchange;

    QLineEdit* m_code = nullptr;
    QStandardItemModel* m_reports = nullptr;
    QListView* m_reportsList = nullptr;
    QLineEdit* m_reportsSearch = nullptr;
    QTableWidget* m_statementGrid = nullptr;
};

} // namespace nuvo
