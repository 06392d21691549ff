#include "tests/ui/popups/PopupsTest.h"
#include "ui/popups/PopupPorts.h"

namespace Vexlin::Testing {
namespace {

using CurrencyPopupTest = PopupsTest;
using Expense = PopupManager::CurrencyExpenseType;

TEST_F(CurrencyPopupTest, AGemsShortageLeadsToTheGemStore) {
    Open({.settings = "[FeatureStates]\nCurrencyStore = On"});
    QString openedPage;
    PopupPorts::OpenCurrencyStore = [&](const QString& page) { openedPage = page; };
    const auto restore = qScopeGuard([] { PopupPorts::OpenCurrencyStore = nullptr; });

    manager->InstantiateGetMoreCurrencyPopup(120, CurrencyType::Gems, Expense::PURCHASE, Note("confirmed"),
                                             Note("cancelled"));
    WaitFor(Locator::Term("Store/NOT_ENOUGH_GEMS_TITLE"));
    EXPECT_TRUE(Sees(Locator::Containing("120 more gems")));
    EXPECT_EQ(Analytics().Count("store.view_get_more_currency"), 1);
    Screenshot("popups/not-enough-gems");
    Tap(Locator::Term("Store/DIAMONDS_STORE"));
    WaitUntilGone(Locator::Term("Store/NOT_ENOUGH_GEMS_TITLE"));
    EXPECT_EQ(Heard(), "confirmed");
    EXPECT_EQ(openedPage, "do_not_change_gems");
}

TEST_F(CurrencyPopupTest, WithoutAStoreTheGemsPopupOnlyCancelsAndCancellingRunsTheCallback) {
    Open({.settings = "[FeatureStates]\nCurrencyStore = Off"});
    manager->InstantiateGetMoreCurrencyPopup(5, CurrencyType::Gems, Expense::ACTION, Note("confirmed"),
                                             Note("cancelled"));
    WaitFor(Locator::Term("Store/NOT_ENOUGH_GEMS_TITLE"));
    EXPECT_FALSE(Sees(Locator::Term("Store/DIAMONDS_STORE")));
    PressBack();
    WaitUntilGone(Locator::Term("Store/NOT_ENOUGH_GEMS_TITLE"));
    EXPECT_EQ(Heard(), "cancelled");
}

TEST_F(CurrencyPopupTest, ACoinsShortageIsAGenericPopupWhoseOkGivesUp) {
    Open({.settings = "[FeatureStates]\nCurrencyStore = On"});
    manager->InstantiateGetMoreCurrencyPopup(300, CurrencyType::Coins, Expense::PURCHASE, Note("confirmed"),
                                             Note("cancelled"));
    WaitFor(Locator::Term("Store/COINS_NEEDED_TITLE"));
    EXPECT_TRUE(Sees(Locator::Containing("300 more coins to buy this")));
    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone(Locator::Term("Store/COINS_NEEDED_TITLE"));
    EXPECT_EQ(Heard(), "cancelled");
}

} // namespace
} // namespace Vexlin::Testing
