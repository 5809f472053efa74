#include "ReportsPanel.h"

#include "AppState.h"
#include "Guard.h"
#include "ListDelegates.h"
#include "ListSearch.h"
#include "Platform.h"
#include "Services.h"
#include "ServicesPage.h"
#include "StoreExchange.h"
#include "TextFile.h"
#include "Texts.h"
#include "TransferWorker.h"
#include "Widgets.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvo {

namespace {

constexpr int kStatementColumns = 7;
// Columns 5 and 6 stay empty; they take no room.
constexpr int kStatementWidths[kStatementColumns] = {5, 60, 60, 140, 80, 2, 2};

} // namespace

ReportsPanel::ReportsPanel(Platform& platform, AppState& state, StoreExchange& exchange,
                           QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_exchange(exchange)
{
    setObjectName(QStringLiteral("TabItem1"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(makeBanner(QStringLiteral("Image19"), m_platform, this));

    auto* codeRow = new QHBoxLayout;
    auto* signInButton = makeButton(QStringLiteral("Button6"), texts::ownerPassword, this);
    m_code = new QLineEdit(this);
    keepOnOneLine(m_code);
    m_code->setObjectName(QStringLiteral("TMSFMXEdit3"));
    m_code->setAccessibleName(texts::code);
    m_code->setEchoMode(QLineEdit::Password);
    m_code->setAlignment(Qt::AlignCenter);
    auto* statementButton = makeButton(QStringLiteral("Button20"), texts::statement, this);
    // "كلمة السر" to the right of the code, "كشف حساب" to its left.
    codeRow->addWidget(signInButton);
    codeRow->addWidget(m_code, 1);
    codeRow->addWidget(statementButton);
    column->addLayout(codeRow);
    connect(signInButton, &QPushButton::clicked, this, &ReportsPanel::signInAsOwner);
    connect(m_code, &QLineEdit::returnPressed, signInButton, &QPushButton::click);
    connect(statementButton, &QPushButton::clicked, this, &ReportsPanel::showStatement);

    m_reports = new QStandardItemModel(this);
    // The report addresses name the current store: a new pick reaches an open window too.
    connect(&m_state, &AppState::storeChanged, this, &ReportsPanel::fillReportsMenu);
    m_reportsList = makeMenuList(QStringLiteral("ListView1"), texts::reports, this);
    m_reportsSearch = makeListSearch(QStringLiteral("ListView1Search"), m_reportsList, m_reports);
    column->addWidget(m_reportsSearch);
    connect(m_reportsList, &QListView::clicked, this, &ReportsPanel::openReport);
    column->addWidget(m_reportsList, 1);

    m_statementGrid = new QTableWidget(this);
    m_statementGrid->setObjectName(QStringLiteral("TMSFMXGrid1"));
    m_statementGrid->setAccessibleName(texts::statement);
    m_statementGrid->setColumnCount(kStatementColumns);
    // The columns stand from the left in their order, as the statement is laid out;
    // each cell still reads right to left.
    m_statementGrid->setLayoutDirection(Qt::LeftToRight);
    m_statementGrid->setItemDelegate(new RightToLeftTextDelegate(m_statementGrid));
    // Amounts read left to right, so that a minus stands before the digits.
    auto* amounts = new QStyledItemDelegate(m_statementGrid);
    m_statementGrid->setItemDelegateForColumn(1, amounts);
    m_statementGrid->setItemDelegateForColumn(2, amounts);
    m_statementGrid->horizontalHeader()->hide();
    m_statementGrid->verticalHeader()->hide();
    m_statementGrid->horizontalHeader()->setMinimumSectionSize(2);
    m_statementGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(m_statementGrid, 1);

    // The reports wait for the owner's sign-in, the grid for a statement.
    showReports(false);
    m_statementGrid->hide();
}

void ReportsPanel::run(const std::function<void()>& body)
{
    // The progress panel of the window this page stands in shows the transfer.
    const TransferWorker::Claim claim(m_exchange.transfers(), window());
    guarded(*m_platform.dialogs, body);
}

void ReportsPanel::fillReportsMenu()
{
    fillMenu(m_reports, reportsMenu(m_state.store()));
}

void ReportsPanel::openReport(const QModelIndex& index)
{
    openMenuEntry(m_platform, index);
}

void ReportsPanel::showReports(bool shown)
{
    m_reportsList->setVisible(shown);
    m_reportsSearch->setVisible(shown);
}

void ReportsPanel::signInAsOwner()
{
    if (!ownerSignIn(m_code->text(), m_state.store().ownerCode))
        return;
    m_statementGrid->hide();
    showReports(true);
    m_state.setOwnerMode();
}

void ReportsPanel::showStatementGrid(const StatementGrid& grid)
{
    m_statementGrid->clearContents();
    m_statementGrid->setRowCount(int(grid.rows.size()));
    for (int r = 0; r < grid.rows.size(); ++r) {
        for (int c = 0; c < grid.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(grid.rows[r][c]);
            // Headings and dates centred; the amounts and description to the trailing edge.
            const bool trailing = r > 0 && c <= 3;
            item->setTextAlignment((trailing ? Qt::AlignTrailing : Qt::AlignHCenter) |
                                   Qt::AlignVCenter);
            m_statementGrid->setItem(r, c, item);
        }
    }
    for (int c = 0; c < kStatementColumns; ++c)
        m_statementGrid->setColumnWidth(c, kStatementWidths[c]);
}

void ReportsPanel::showStatement()
{
    showReports(false);
    m_statementGrid->show();
    StatementGrid grid = statementHeadings();
    run([&] {
        const QString code = m_code->text();
        showMessagesOf(*m_platform.dialogs, m_exchange.fetchStatement(code).messages);
        const QString file = m_state.currentDir() + code + QStringLiteral(".html");
        if (QFileInfo::exists(file))
            fillStatement(readLines(file, fileLimits::statement), grid);
    });
    // The rows read before a failure are shown; filling the grid is guarded too.
    run([&] { showStatementGrid(grid); });
}

} // namespace nuvo
