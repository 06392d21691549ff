/*
 * Opens the popup for a lack of gems or coins and checks where each button leads. The
 * `CurrencyStore` setting decides whether a store is offered, and the ways out of the popup go
 * through the static functions of `PopupPorts`, which the tests replace with recorders. The
 * expense type changes the wording, and the callbacks tell a confirmation from a cancel.
 */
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
    // The port is static and its lambda refers to the local `openedPage`. The guard is declared
    // after that variable, so it clears the port before the variable goes, even when the test ends
    // early.
    const auto restore = qScopeGuard([] { PopupPorts::OpenCurrencyStore = nullptr; });

    manager->InstantiateGetMoreCurrencyPopup(120, CurrencyType::Gems, Expense::PURCHASE, Note("confirmed"),
                                             Note("cancelled"));
    WaitFor(Locator::Term("Store/NOT_ENOUGH_GEMS_TITLE"));
    EXPECT_TRUE(Sees(Locator::Containing("120 more gems")));
    EXPECT_EQ(Analytics().Count("store.view_get_more_currency"), 1);
    Screenshot("popups/not-enough-gems");
    Tap(Locator::Term("Store/DIAMONDS_STORE"));
    WaitUntilGone(Locator::Term("Store/NOT_ENOUGH_GEMS_TITLE"));
    // Going to the store counts as confirming, and the port also gets the page to open.
    EXPECT_EQ(Heard(), "confirmed");
    EXPECT_EQ(openedPage, "do_not_change_gems");
}

TEST_F(CurrencyPopupTest, WithoutAStoreTheGemsPopupOnlyCancelsAndCancellingRunsTheCallback) {
    Open({.settings = "[FeatureStates]\nCurrencyStore = Off"});
    manager->InstantiateGetMoreCurrencyPopup(5, CurrencyType::Gems, Expense::ACTION, Note("confirmed"),
                                             Note("cancelled"));
    WaitFor(Locator::Term("Store/NOT_ENOUGH_GEMS_TITLE"));
    // With the store off there is no button to confirm with, so the back key is used and must run
    // the cancel callback.
    EXPECT_FALSE(Sees(Locator::Term("Store/DIAMONDS_STORE")));
    PressBack();
    WaitUntilGone(Locator::Term("Store/NOT_ENOUGH_GEMS_TITLE"));
    EXPECT_EQ(Heard(), "cancelled");
}

TEST_F(CurrencyPopupTest, ACoinsShortageOffersTheStoresWaysToEarnCoinsAndCancellingGivesUp) {
    Open({.settings = "[FeatureStates]\nCurrencyStore = On"});
    QStringList earned;
    PopupPorts::AdvertiseWithVideos = [&] { earned << "video"; };
    // Not tapped here, but set so that a mix-up of the two ways would show as "apps".
    PopupPorts::AdvertiseWithAppDownloads = [&] { earned << "apps"; };
    const auto restore = qScopeGuard([] {
        PopupPorts::AdvertiseWithVideos = nullptr;
        PopupPorts::AdvertiseWithAppDownloads = nullptr;
    });

    manager->InstantiateGetMoreCurrencyPopup(300, CurrencyType::Coins, Expense::PURCHASE, Note("confirmed"),
                                             Note("cancelled"));
    WaitFor(Locator::Term("Store/NEED_MORE_CURRENCY"));
    EXPECT_TRUE(Sees(Locator::Containing("300 more coins to buy this")));
    Screenshot("popups/not-enough-coins");
    Tap(Locator::Term("Store/WATCH_VIDEO"));
    WaitUntilGone(Locator::Term("Store/NEED_MORE_CURRENCY"));
    EXPECT_EQ(earned, QStringList{"video"});
    // Choosing to earn coins calls its port and closes the popup, but is neither a confirmation
    // nor a cancel.
    EXPECT_EQ(Heard(), "");

    manager->InstantiateGetMoreCurrencyPopup(40, CurrencyType::Coins, Expense::ACTION, Note("confirmed"),
                                             Note("cancelled"));
    // `PURCHASE` above reads "to buy this", `ACTION` here "to do this". Waiting for the 40 also
    // makes sure that the new popup is meant, not the one for 300.
    WaitFor(Locator::Containing("40 more coins to do this"));
    Tap(Locator::Term("Common/Cancel"));
    WaitUntilGone(Locator::Term("Store/NEED_MORE_CURRENCY"));
    EXPECT_EQ(Heard(), "cancelled");
    EXPECT_EQ(earned, QStringList{"video"});
}

} // namespace
} // namespace Vexlin::Testing
