#include "AppState.h"
#include "QtPrinters.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// Windows follow the shared state by its signals: a change is told once, and
// setting what is already there tells nothing, so no window redraws in a loop.
TEST(AppState, EachSharedValueTellsItsChangeOnceAndARepeatNotAtAll)
{
    QTemporaryDir dir;
    AppState state(dir.path());

    CurrentStore store;
    store.storeFolder = u"nour"_s;
    store.mobile = u"0933111222"_s;
    CompanyLogin login;
    login.mobile = u"0944123456"_s;

    const struct {
        const char* what;
        void (AppState::*changed)();
        std::function<void()> set;
        std::function<bool()> holds;
    } cases[] = {
        {"store", &AppState::storeChanged, [&] { state.setStore(store); },
         [&] { return state.store() == store; }},
        {"company login", &AppState::companyLoginChanged, [&] { state.setCompanyLogin(login); },
         [&] { return state.companyLogin() == login; }},
        {"position", &AppState::positionChanged,
         [&] {
             state.setPosition({33.5138, 36.2765});
         },
         [&] {
             return state.position() && state.position()->latitude == 33.5138 &&
                    state.position()->longitude == 36.2765;
         }},
        {"owner mode", &AppState::ownerModeChanged, [&] { state.setOwnerMode(); },
         [&] { return state.ownerMode(); }},
    };
    EXPECT_FALSE(state.position()) << "no position before the sensor gives one";
    for (const auto& c : cases) {
        QSignalSpy changed(&state, c.changed);
        EXPECT_FALSE(c.holds()) << c.what;
        c.set();
        EXPECT_TRUE(c.holds()) << c.what;
        EXPECT_EQ(changed.count(), 1) << c.what;
        c.set();
        EXPECT_EQ(changed.count(), 1) << c.what << " set again";
    }

    // A new pick with one field changed is a change.
    QSignalSpy changed(&state, &AppState::storeChanged);
    store.mobile = u"0933000000"_s;
    state.setStore(store);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(state.store().mobile, u"0933000000"_s);
}

} // namespace
} // namespace nuvo::test
