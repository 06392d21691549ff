/*
 * Lets the user choose between open and bulk trading and then start a trade by card or by partner.
 * The view turns button clicks into events; the controller listens, keeps the chosen mode in
 * isBulk and passes it back to the view, so the switch shows what the next trade will use.
 * Starting a trade packs a new, empty trade with that mode and navigates to the trade screen.
 */
#include "features/trade/presentation/start/TradesMenuScreenController.h"

#include "core/config/FeatureStateSettings.h"
#include "engine/controls/Button.h"
#include "features/profile/business/ProfileManager.h"
#include "features/trade/presentation/TradeScreens.h"
#include "ui/layout/LayoutTemplate.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"

namespace Vexlin::Trade {
namespace {

// The state has more than two outcomes for this menu: Off hides the switch, On enables bulk
// trading, and any other state leaves the bulk button visible but dimmed and not clickable.
FeatureState BulkTrading() {
    return FeatureStateSettings::GetFeatureState("BulkTrading", FeatureState::On);
}

} // namespace

void TradesMenuScreenView::Awake() {
    if (specificCollectibleButton) {
        specificCollectibleButton->Clicked.Add(this, [this] { SpecificCollectibleSelected.Raise(); });
    }
    if (tradePartnerButton) {
        tradePartnerButton->Clicked.Add(this, [this] { TradePartnerSelected.Raise(); });
    }
    openTradingButton->Clicked.Add(this, [this] { PartnerTradingModeSelected.Raise(false); });
    bulkTradingButton->Clicked.Add(this, [this] { PartnerTradingModeSelected.Raise(true); });
    // The click handlers are added before this return, so a menu without the switch still raises
    // its events.
    if (!tradeTypeMenuRoot) {
        return;
    }
    const FeatureState bulk = BulkTrading();
    tradeTypeMenuRoot->SetActive(bulk != FeatureState::Off);
    bulkTradingButton->SetInteractable(bulk == FeatureState::On);
    // A bulk trading that rests shows at half strength.
    bulkTradingButton->Object()->Item()->setProperty("restingOpacity", bulk == FeatureState::On ? 1.0 : 0.5);
}

// The button of the current mode is disabled and the other can be pressed. With isBulk false, the
// open button is off and its indicator lit, while the bulk button works only if the feature is On;
// this check is repeated here because the call overrides what Awake set.
void TradesMenuScreenView::SetTradingMode(bool isBulk) {
    openTradingButton->SetInteractable(isBulk);
    bulkTradingButton->SetInteractable(!isBulk && BulkTrading() == FeatureState::On);
    openTradingSelectionIndicator->SetActive(!isBulk);
    bulkTradingSelectionIndicator->SetActive(isBulk);
}

void TradesMenuScreenController::Awake() {
    tradesMenuScreenView->SpecificCollectibleSelected.Add(this, [this] { StartTrade(false); });
    tradesMenuScreenView->TradePartnerSelected.Add(this, [this] { StartTrade(true); });
    tradesMenuScreenView->PartnerTradingModeSelected.Add(this, [this](bool bulk) {
        isBulk = bulk;
        tradesMenuScreenView->SetTradingMode(isBulk);
    });
}

// Opening the menu does not reset isBulk; it only shows it again, so the mode chosen earlier on
// this controller still holds.
void TradesMenuScreenController::Initialize(const Value&) {
    tradesMenuScreenView->SetTradingMode(isBulk);
}

void TradesMenuScreenController::StartTrade(bool openTrade) {
    const auto profiles = Profile::ProfileManager::Instance();
    // Each start makes a new trade with both sides empty, no partner and the user as sender. The
    // type is Blind even for an open trade; picking a partner later makes it Targeted.
    auto info = std::make_shared<ModifiableTradeInfo>(TradeSide(), TradeSide(), QString(),
                                                      profiles ? profiles->ProfileId() : QString(), nullptr,
                                                      TradeTargetType::Blind, isBulk, nullptr);
    const TradeMode mode = openTrade ? TradeMode::Open : TradeMode::Blind;
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        TradeScreens::GetTradeScreen(
            mode, std::make_shared<TradeStartInitializationData>(std::make_shared<TradeModel>(info), mode),
            LayoutTemplate::NewNavigationTopSectionHiddenOverride(), QString("Common/Back"), openTrade));
}

} // namespace Vexlin::Trade
