/*
 * Fills the separate parts of a mission tab's cell from one mission, leaving progress, expiry,
 * deeplink and claim handling to the helpers of BaseMissionItemView. The base part switches
 * between its normal view and its claim view by status. The expansion part works in two steps:
 * SetUp collects the requirement data, and InitCollectiblePanel later loads the rows from it. The
 * footer part only hands out its controls.
 */
#include "features/missions/presentation/tabs/TabMissionItemParts.h"

#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/enhanceables/Enhanceable.h"
#include "ui/widgets/deeplinks/DeepLinkSimpleButton.h"
#include "ui/widgets/meters/ComplexMeter.h"
#include "ui/widgets/meters/TimerView.h"

namespace Vexlin::Missions {

// --- TabMissionItemBaseView ---

void TabMissionItemBaseView::Awake() {
    if (deeplinkButton) {
        deeplinkButton->DeeplinkClicked.Add(this, &TabMissionItemBaseView::OnDeeplinkClicked);
    }
}

void TabMissionItemBaseView::Setup(const MissionPtr& mission, const QString& /*collectiblesCacheTag*/,
                                   BaseMissionItemView::ClaimCallback claimCb) {
    // Without a mission the part keeps whatever it showed before.
    if (!mission) {
        return;
    }
    title->SetText(mission->Title());
    description->SetText(mission->Description());
    BaseMissionItemView::ShowProgress(*progressMeter, *mission);
    BaseMissionItemView::ShowExpiry(expirationTime.Get(), *mission);
    if (redeemableItemPanel) {
        redeemableItemPanel->Init(mission->GetRedeemable(), false);
    }
    if (deeplinkButton) {
        BaseMissionItemView::ShowDeeplink(*deeplinkButton, *mission);
    }
    // The callback is moved because this is its last use; the button is armed before SetStatus can
    // reveal the claim root.
    BaseMissionItemView::ArmClaim(*claimButton, this, mission, std::move(claimCb), true);
    SetStatus(mission->Status());
}

// At most one root is active: Claimable shows the claim root and hides the view root, and a status
// other than these two hides both.
void TabMissionItemBaseView::SetStatus(Mission::MissionStatus status) {
    viewRoot->SetActive(status == Mission::MissionStatus::InProgress);
    claimRoot->SetActive(status == Mission::MissionStatus::Claimable);
}

// --- TabMissionExpansionView ---

void TabMissionExpansionView::Awake() {
    // The handler is created once and kept, because the panel is given this same pointer both to
    // add and to remove it.
    setTokenHandler = std::make_shared<Store::CollectibleCountPanel::SetTokenHandler>(
        this, &TabMissionExpansionView::SetTokenClickHandler);
}

void TabMissionExpansionView::OnDestroy() {
    ClearCollectiblePanel();
}

void TabMissionExpansionView::SetUp(const MissionPtr& mission, const QString& cacheTag) {
    // The tag is stored for InitCollectiblePanel, which runs later and receives no arguments.
    collectiblesCacheTag = cacheTag;
    if (!mission) {
        return;
    }
    extendedDescription.SetText(mission->LongDescription());
    if (redeemableItemPanel) {
        redeemableItemPanel->Init(mission->GetRedeemable(), false);
    }
    if (!collectibleCountPanel) {
        return;
    }
    if (mission->ShowRequirementsPanel()) {
        collectibleCountPanel->Object()->SetActive(true);
        BaseMissionItemView::InitRequirementsCountPanelData(requirementCountPanelData, *mission);
        // A mission may ask for the panel and still yield no rows; it then falls through to the
        // line that hides the panel.
        if (!requirementCountPanelData.isEmpty()) {
            // Held once, however often the part is set up.
            collectibleCountPanel->RemoveSetTokenClickedHandler(setTokenHandler);
            collectibleCountPanel->AddSetTokenClickedHandler(setTokenHandler);
            return;
        }
    }
    // Reached when the mission wants no requirements panel or has no data for one; the return
    // above keeps a filled panel visible.
    collectibleCountPanel->Object()->SetActive(false);
}

void TabMissionExpansionView::InitCollectiblePanel() {
    if (collectibleCountPanel) {
        // SetUp has to run first, since it supplies both the data and the tag used here. The load
        // is started without being awaited.
        collectibleCountPanel->InitAsync(requirementCountPanelData, true, collectiblesCacheTag);
    }
}

void TabMissionExpansionView::ClearCollectiblePanel() {
    if (collectibleCountPanel) {
        // The handler is bound to this part, so it is taken off the panel before the rows are
        // cleared; OnDestroy relies on this too.
        collectibleCountPanel->RemoveSetTokenClickedHandler(setTokenHandler);
        collectibleCountPanel->Clear();
    }
}

Task<bool> TabMissionExpansionView::SetTokenClickHandler(QString setId,
                                                         std::optional<Store::UpgradingType> upgradingType) {
    // The id is owned by the coroutine and moved on, so the answer does not depend on the tapped
    // row's own string.
    co_return co_await BaseMissionItemView::AnswerSetTokenTap(this, std::move(setId), upgradingType);
}

// --- TabMissionFooterView ---

Ref<Enhanceable> TabMissionFooterView::RectTransformEnhanceable() const {
    return rectTransformEnhanceable.GetRef();
}

Ref<Button> TabMissionFooterView::ExpansionButton() const {
    return expansionButton.GetRef();
}

} // namespace Vexlin::Missions
