#pragma once

#include "features/fusion/data/FusionService.h"
#include "tests/journeys/redemption/CelebrationTaps.h"

namespace Vexlin::Testing {

/// A newcomer's first crafting, as the store's starter bundle makes it possible: the bundle brings the set
/// tokens of one upgrade and the silver copies that a fusion recipe takes.
class StarterCrafting : public CelebrationTaps {
protected:
    /// Buys the starter bundle from the store front and taps its celebration through; ends back on the store.
    void BuyTheStarterBundle() {
        Tap(Term("NavBar/STORE"));
        WaitFor("Offers");
        StepTime(1s);
        ScrollTo("Starter bundle", "StoreFront");
        Tap("Starter bundle");
        WaitFor("4 cards in this item");
        StepTime(2s);
        ScrollTo(Term("Store/BUY"), "ProductPage");
        Tap(Term("Store/BUY"));
        WaitFor(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
        Tap(Term("Common/Ok"));
        WaitUntilTrue("the purchase", [this] { return Requests("store://purchase").size() == 1; });
        WaitFor(Locator::Containing("cards"));
        for (int taps = 0; taps < TapsToEnd && (taps < 3 || CelebrationShows()); ++taps) {
            TapCelebration();
            StepTime(0.5s);
        }
        PressBack();
        StepTime(1s);
    }

    /// From the bar's crafting button, chooses the bundle's set on the upgrades tab.
    void OpenTheBundlesSet() {
        Tap("More");
        Tap(Term("NavBar/CRAFTING"));
        WaitFor(Term("Upgrades/SELECT_SET"));
        Tap("ChooseSet");
        WaitFor("Ascension");
        StepTime(1s);
        Tap("Ascension");
        WaitFor("WavePage");
        Tap("Wave 1");
        Tap("WavesAccept");
        WaitFor("SetName");
        WaitUntilGone("SetsAccept");
    }

    /// Upgrades the set's first card with the bundle's tokens, which it spends to the last.
    void UpgradeTheFirstCard() {
        Tap(Locator("CollectibleThumbnail").Nth(0));
        Tap(Term("Upgrades/UPGRADE").toUpper());
        WaitUntilTrue("the card chosen", [this] { return TextOf("SelectedCount") == "1"; });
        Tap("Upgrade");
        Tap("ConfirmUpgrade");
        WaitUntilTrue("the upgrade sent",
                      [this] { return !Requests(Fusion::FusionService::UpgradeEndpoint).empty(); });
        EXPECT_EQ(Requests(Fusion::FusionService::UpgradeEndpoint).back().status, 200);
        WaitFor(Locator::Containing("upgraded"));
        for (int taps = 0; CelebrationShows() && taps < TapsToEnd; ++taps) {
            TapCelebration();
            StepTime(0.5s);
        }
        WaitUntilTrue("every token spent", [this] { return TextOf("TokenBalance") == "0"; });
    }

    /// On the fusion tab, starts the silver recipe with the bundle's copies, skips its wait and claims it.
    void FuseTheSilverRecipe() {
        Tap(Term("Crafting/FUSION"));
        WaitFor("Silver Forge");
        StepTime(1s);
        Tap(Locator("FusionRecipeTap").Nth(0));
        WaitFor("AutoSelect");
        StepTime(2s);
        Tap("AutoSelect");
        StepTime(1s);
        Tap("AcceptSelection");
        Tap("FusionCraft");
        WaitUntilTrue("the start sent",
                      [this] { return !Requests(Fusion::FusionService::START_ENDPOINT).empty(); });
        EXPECT_EQ(Requests(Fusion::FusionService::START_ENDPOINT).back().status, 200);
        StepTime(2s);
        ScrollTo(Locator("FusionSkip").Nth(0), "FusionRecipes");
        Tap(Locator("FusionSkip").Nth(0));
        WaitFor(Term("Common/SkipCraftingTitle"));
        Tap(Term("Common/Ok"));
        WaitUntilTrue("the skip sent",
                      [this] { return !Requests(Fusion::FusionService::SKIP_ENDPOINT).empty(); });
        EXPECT_EQ(Requests(Fusion::FusionService::SKIP_ENDPOINT).back().status, 200);
        StepTime(2s);
    }

    void ClaimTheFusion() {
        Tap(Locator("FusionClaim").Nth(0));
        WaitUntilTrue("the claim sent",
                      [this] { return !Requests(Fusion::FusionService::CLAIM_ENDPOINT).empty(); });
        EXPECT_EQ(Requests(Fusion::FusionService::CLAIM_ENDPOINT).back().status, 200);
        for (int taps = 0; taps < TapsToEnd && (taps < 3 || CelebrationShows()); ++taps) {
            TapCelebration();
            StepTime(0.5s);
        }
    }
};

} // namespace Vexlin::Testing
