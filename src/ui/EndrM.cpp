/*
 * Builds the shopping window as a BottomTabWidget of four empty tabs. The window hides when the
 * last tab, the back tab, is clicked. It is 370 by 580 pixels and centred.
 */
#include "EndrM.h"

#include "Texts.h"
#include "Widgets.h"

#include <QVBoxLayout>

namespace nuvo {

namespace texts {
// Captions for the four tabs, local to this file.
inline const QString tabStore = QStringLiteral("المتجر");
inline const QString tabOrder = QStringLiteral("الطلبية");
inline const QString tabDetails = QStringLiteral("تفاصيل");
inline const QString tabBack = QStringLiteral("رجوع");
} // namespace texts

TEndrMW::TEndrMW(Platform& platform, AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
{
    setObjectName(QStringLiteral("EndrMW"));
    setWindowTitle(texts::shoppingCaption);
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
    // Tabs appear in the order they are added, so TabItem3 sits before TabItem2.
    addTab("TabItem1", texts::tabStore, "store-tab");
    addTab("TabItem3", texts::tabOrder, "basket");
    addTab("TabItem2", texts::tabDetails, "details");
    TabItem4 = addTab("TabItem4", texts::tabBack, "back");
    // tabBarClicked fires even for the tab already shown, so the back tab works on every click;
    // its position is looked up each time.
    connect(TabControl1->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == TabControl1->indexOf(TabItem4))
            TabItem4Click();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TabControl1);
    placeCentred(this, QSize(370, 580));
}

void TEndrMW::TabItem4Click()
{
    hide();
}

} // namespace nuvo
