/*
 * Builds the services window: a framed top-level window whose whole client area is a bottom tab
 * control. The control has three page tabs and a fourth tab that hides the window when it is
 * clicked. The pages are empty widgets here, and the window is centred with a 378 by 634 client
 * area.
 */
#include "nuvoservc.h"

#include "Texts.h"
#include "Widgets.h"

#include <QVBoxLayout>

namespace nuvo {

namespace texts {
inline const QString tabReports = QStringLiteral("Reports");
inline const QString tabNuvo = QStringLiteral("Nuvo");
inline const QString tabLogFile = QStringLiteral("Log File");
inline const QString tabClose = QStringLiteral("رجوع");
} // namespace texts

TPhoneDialerForm::TPhoneDialerForm(Platform& platform, AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
{
    setObjectName(QStringLiteral("PhoneDialerForm"));
    setWindowTitle(texts::servicesCaption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);

    TabControl1 = new BottomTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    auto addTab = [this](const char* name, const QString& caption, const char* icon) {
        auto* tab = new QWidget;
        tab->setObjectName(QString::fromLatin1(name));
        TabControl1->addTab(tab, picture(QString::fromLatin1(icon)), caption);
        return tab;
    };
    addTab("TabItem1", texts::tabReports, "report");
    addTab("TabItem2", texts::tabNuvo, "nuvo");
    addTab("TabItem4", texts::tabLogFile, "log");
    // Only the last tab is kept in a member, because the click handler finds it by its index.
    TabItem3 = addTab("TabItem3", texts::tabClose, "back");
    // tabBarClicked fires on every click, even on the tab that is already current, so the last tab
    // hides the window each time it is pressed.
    connect(TabControl1->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == TabControl1->indexOf(TabItem3))
            TabItem3Click();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TabControl1);
    placeCentred(this, QSize(378, 634));
}

void TPhoneDialerForm::TabItem3Click()
{
    hide();
}

} // namespace nuvo
