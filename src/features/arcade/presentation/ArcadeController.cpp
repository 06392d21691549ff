/*
 * Drives one play from the server's answer to the delivered prize. The base class requests the
 * play and calls OnStartAction, which stores the winning index and hands the view two callbacks:
 * one redraws the slot for the reveal, the other empties it and starts the celebration. The stored
 * index links these steps and drops to -1 once the prize is handed over. Skipping the reveal takes
 * a shorter path that rebuilds the slots and goes straight to the celebration.
 */
#include "features/arcade/presentation/ArcadeController.h"

#include "core/logging/VELog.h"
#include "engine/tasks/Tasks.h"
#include "features/arcade/business/ArcadeManager.h"
#include "features/arcade/presentation/ArcadeView.h"
#include "features/arcade/presentation/AttachPointItem.h"
#include "ui/layout/container/LayoutContainer.h"

namespace Vexlin::Arcade {
namespace {

using ItemData = Redemption::RedeemableItemViewData;
using ItemType = Redemption::RedeemableItemData::Type;

} // namespace

IArcadeView& ArcadeController::View() const {
    return *view;
}

void ArcadeController::OnEnable() {
    ArcadeControllerBase::OnEnable();
    LayoutContainer::TabSelectedEvent.Add(this, &ArcadeController::HandleTabSelected);
    view->RevealSkipped.Add(this, &ArcadeController::StartDeliverWithoutReveal);
}

void ArcadeController::OnDisable() {
    LayoutContainer::TabSelectedEvent.Remove(this, &ArcadeController::HandleTabSelected);
    view->RevealSkipped.Remove(this, &ArcadeController::StartDeliverWithoutReveal);
    ArcadeControllerBase::OnDisable();
}

// A null address counts as another tab and hides the scene.
void ArcadeController::HandleTabSelected(const UrlBuilderPtr& url) {
    if (url && url->Url().contains(ArcadeTabUrl)) {
        view->ResetScene();
    } else {
        view->DisableScene();
    }
}

void ArcadeController::OnStartAction(const ArcadeService::ArcadePlayResponse& data) {
    view->SetPrizeIndex(data.PrizeIndex);
    // The two callbacks take no argument and read the slot from here, so the index is stored
    // before the view receives them.
    prizeIndex = data.PrizeIndex;
    view->RevealArcadeReward(data.PrizeIndex, {this, &ArcadeController::RevealAction},
                             {this, &ArcadeController::EndAction});
    view->CheckForPrizeReveal();
}

void ArcadeController::RevealAction() {
    const Ref<AttachPointItem> slot = view->GetAttachPoint(prizeIndex);
    if (!slot || !prizeModel) {
        return;
    }
    // Only avatars and cards are rebuilt at the larger size; other kinds keep the picture they got
    // when the prizes were laid out.
    switch (slot->GetPrizeType()) {
    case PrizeType::Avatar: {
        const Customization::AvatarDefinitionPtr definition = avatarDefs.value(prizeIndex);
        ItemData data(ItemType::Avatar, definition ? definition->Id() : QString(), 1);
        data.SetAvatarDefinition(definition);
        slot->Init(data, false, Templates::TemplateSize::Normal,
                   {this, [this, definition] { OnAvatarClicked(definition); }});
        break;
    }
    case PrizeType::Cards: {
        // The small card drawn earlier stays in the slot.
        if (view->IsHighResDisabled()) {
            break;
        }
        const Redemption::Redeemable* reward = prizeModel->RedeemableAt(prizeIndex);
        const QString id =
            reward && reward->HasCollectibles() ? reward->Collectibles().Keys().first() : QString();
        const auto arcade = ArcadeManager::Instance();
        const auto card = arcade ? arcade->GetCollectible(id) : nullptr;
        if (!card) {
            break;
        }
        ItemData data(ItemType::Collectible, id, 1);
        data.SetCollectible(card);
        slot->Init(data, false, Templates::TemplateSize::Normal, {});
        break;
    }
    default:
        break;
    }
}

void ArcadeController::EndAction() {
    // A second call for the same play stops here, so the prize is not celebrated twice.
    if (prizeIndex == -1) {
        VELog::LogError("COMPLETE ACTION CALLED WITHOUT A START ACTION CALLED FIRST");
        return;
    }
    view->EndArcadeAction();
    if (const Ref<AttachPointItem> slot = view->GetAttachPoint(prizeIndex)) {
        slot->Hide();
    }
    view->ClaimPrize();
    RemoveFromArcade(prizeIndex);
    StartCelebration();
    // The celebration may still be running, which does no harm: it takes the reward from the
    // manager and not from this index.
    prizeIndex = -1;
}

Task<> ArcadeController::DeliverWithoutReveal() {
    // Cleared first, so a late EndAction from the skipped reveal is turned away and cannot deliver
    // the prize again.
    prizeIndex = -1;
    // The slots follow the prizes as the server now has them, the one it paid out among the won.
    co_await CreatePrizes();
    co_await StartCelebration();
}

} // namespace Vexlin::Arcade
