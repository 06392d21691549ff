/*
 * Draws one mission in a cell that can be reused for another, and loads its reward avatars and
 * cards in the background. Initialize sets the texts, meter and timer, starts both loads without
 * awaiting them, and then arms the claim button. A load that finishes after the cell was drawn
 * again must not touch it: the avatar load checks a cancellation token, and the card load compares
 * shownNumber with the value it began with. Requirement rows are prepared on each draw that wants
 * them, but go into the panel only when they can be seen.
 */
#include "features/missions/presentation/items/MissionItemView.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/views/CollectibleCreationData.h"
#include "cards/views/CollectibleFactory.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/profile/presentation/ProfileAvatar.h"
#include "features/redemption/presentation/panel/RedeemableItemView.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/widgets/deeplinks/DeepLinkSimpleButton.h"
#include "ui/widgets/meters/ComplexMeter.h"
#include "ui/widgets/meters/TimerView.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

namespace Vexlin::Missions {
namespace {

/// The name of a reward avatar that the options do not know.
constexpr auto MissingAvatarName = "---"; // not a term

} // namespace

void MissionItemView::Awake() {
    // The base ties the fold events to the hooks and folds the cell.
    BaseMissionItemView::Awake();
    if (deeplinkButton) {
        deeplinkButton->DeeplinkClicked.Add(this, &MissionItemView::OnDeeplinkClicked);
    }
    // One handler object is kept for the life of the view, because the panel has to be given the
    // same one for removal as for adding.
    setTokenHandler = std::make_shared<Store::CollectibleCountPanel::SetTokenHandler>(
        this, &MissionItemView::SetTokenClickHandler);
}

void MissionItemView::OnDestroy() {
    requirementCountPanelData.clear();
    ClearCollectiblePanel();
    ClearRewardCards();
}

void MissionItemView::Initialize(MissionPtr shown, QString cacheTag, ClaimCallback claimCb,
                                 const Ref<TabMissionItemDefinitionSO>& /*look*/) {
    // Cancelled ahead of the null check, so that avatars still loading for the earlier mission
    // cannot land in a cell that is now hidden.
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
    // This does for the card load what the token does for the avatars, and it also has to come
    // before the null check.
    ++shownNumber;
    collectiblesCacheTag = cacheTag;
    mission = std::move(shown);
    if (!mission) {
        Object()->SetActive(false);
        return;
    }
    title->SetText(mission->Title());
    description->SetText(mission->Description());
    InitExpansionView(*mission);
    ShowProgress(*progressMeter, *mission);
    ShowExpiry(expirationTime.Get(), *mission);

    const std::shared_ptr<const Redemption::Redeemable> reward = mission->GetRedeemable();
    // Without a reward the empty list still goes through, since that is what hides the avatars of
    // the mission shown before.
    SetAvatars(reward ? reward->UnlockedCustomizationIdsOfType(Redemption::Redeemable::AVATAR_TYPE)
                      : QStringList());
    redeemableView->Initialize(reward.get());
    SetCollectibles(mission, cacheTag);

    if (deeplinkButton) {
        ShowDeeplink(*deeplinkButton, *mission);
    }
    // The callback is moved away here, so nothing after this may use it. A claim from this cell
    // leaves the manager's dirty flag alone.
    ArmClaim(*claimButton, this, mission, std::move(claimCb), false);
    SetStatus(mission->Status());
}

// Any other status, such as Achieved, hides both parts.
void MissionItemView::SetStatus(Mission::MissionStatus status) {
    viewRoot->SetActive(status == Mission::MissionStatus::InProgress);
    claimRoot->SetActive(status == Mission::MissionStatus::Claimable);
}

void MissionItemView::InitExpansionView(const Mission& shown) {
    // Read before the Reset below, so it tells how the panel stood when this draw began.
    const bool expanded = enhanceablePanel && !enhanceablePanel->Minimized();
    // Reused for another mission, the item folds in at once.
    if (expanded && shown.InstanceId() != lastMissionId) {
        enhanceablePanel->Reset();
        ClearCollectiblePanel();
    }
    // Worked out before lastMissionId is overwritten, or each mission would pass for the one
    // already shown.
    const bool sameMission = shown.InstanceId() == lastMissionId;
    lastMissionId = shown.InstanceId();
    const QString longDescription = shown.LongDescription();
    extendedDescriptionRoot.SetActive(!longDescription.isEmpty());
    extendedDescription.SetText(longDescription);
    const bool wanted = shown.ShowRequirementsPanel() && collectibleCountPanel;
    if (wanted) {
        collectibleCountPanel->Object()->SetActive(true);
        InitRequirementsCountPanelData(requirementCountPanelData, shown);
        // Without a fold-out part the rows are in view at once. A cell that is already open on the
        // same mission also loads them now, because it will not unfold again to ask for them. A
        // folded cell just keeps its row data ready.
        if (!enhanceablePanel || (expanded && sameMission)) {
            InitCollectiblePanel();
        }
    } else if (collectibleCountPanel) {
        collectibleCountPanel->Object()->SetActive(false);
    }
    // The footer shows when there is either part to fold out, the divider only when there are
    // both: requirements without a long description give a footer and no divider.
    expansionFooter.SetActive(wanted || !longDescription.isEmpty());
    expansionDivider.SetActive(wanted && !longDescription.isEmpty());
}

void MissionItemView::InitCollectiblePanel() {
    if (!collectibleCountPanel) {
        return;
    }
    // Added before the rows load, so that a tap on the first of them finds its handler.
    collectibleCountPanel->AddSetTokenClickedHandler(setTokenHandler);
    collectibleCountPanel->InitAsync(requirementCountPanelData, true, collectiblesCacheTag);
}

void MissionItemView::ClearCollectiblePanel() {
    if (collectibleCountPanel) {
        collectibleCountPanel->RemoveSetTokenClickedHandler(setTokenHandler);
        collectibleCountPanel->Clear();
    }
}

// The ids are taken by value because the coroutine outlives the caller's temporary list. Each call
// makes a new token source, and the token taken from it stays with this call after a later draw
// replaces the source.
Task<> MissionItemView::SetAvatars(QStringList avatarIds) {
    const CancellationToken token = cancellationTokenSource.emplace().Token();
    const auto loading = loadingScreen.Get();
    if (avatarIds.isEmpty()) {
        redeemableAvatarRoot->SetActive(false);
        if (loading) {
            loading->Hide();
        }
        co_return;
    }
    if (loading) {
        loading->ShowDefault(true);
    }
    const auto customization = Customization::CustomizationManager::Instance();
    const Customization::CustomizationOptionsPtr options =
        customization ? co_await customization->FetchOptionsAsync(avatarIds, token) : nullptr;
    // The loading screen is left as it is, since the draw that cancelled this one may be using it.
    // No member list has been changed yet.
    if (token.IsCancelled()) {
        co_return;
    }
    // One definition for each id, in place, so that a missing one leaves its own avatar without a name.
    avatarDefinitions.clear();
    for (const QString& id : avatarIds) {
        avatarDefinitions.append(options ? options->Get<Customization::AvatarCustomizationDefinition>(id)
                                         : nullptr);
    }
    redeemableAvatarRoot->SetActive(true);
    for (qsizetype i = 0; i < avatarIds.size(); ++i) {
        if (i >= redeemableAvatars.size()) {
            const Ref<QObject> made = redeemableAvatar.Instantiate<QObject>(redeemableAvatarRoot);
            redeemableAvatars.append(SceneObject::Of(made));
        }
        const Ref<SceneObject>& view = redeemableAvatars[i];
        view->SetActive(true);
        // Each tap handler keeps its own copy of the definition, so it still opens this avatar
        // after the list is refilled.
        const Customization::AvatarDefinitionPtr definition = avatarDefinitions.value(i);
        if (const Ref<Profile::ProfileAvatar> avatar =
                view->GetComponentInChildren<Profile::ProfileAvatar>()) {
            avatar->Initialize(definition, {}, false, QString(MissingAvatarName));
            avatar->OnClick = OwnedCallback<>(this, [this, definition] { OnAvatarClicked(definition); });
        }
    }
    // Views are reused and only the surplus goes: from 3 avatars to 1 destroys two, and back to 3
    // makes two new ones.
    while (redeemableAvatars.size() > avatarIds.size()) {
        Destroy(redeemableAvatars.takeLast());
    }
    if (loading) {
        loading->Hide();
    }
}

Task<> MissionItemView::SetCollectibles(MissionPtr shown, QString cacheTag) {
    // Kept from before the wait. If draw 4 is waiting when draw 5 starts, draw 4 finds 5 in
    // shownNumber and stops.
    const int drawing = shownNumber;
    const std::shared_ptr<const Redemption::Redeemable> reward = shown ? shown->GetRedeemable() : nullptr;
    QList<Collectibles::CollectibleModelPtr> models;
    if (reward && reward->HasCollectibles()) {
        const auto cards = Collectibles::CollectibleManager::Instance();
        const std::optional<Collectibles::CollectibleManager::CollectibleMap> found =
            cards ? co_await cards->GetGroupedCollectiblesByIdAsync(reward->Collectibles().Keys(), cacheTag)
                  : std::nullopt;
        if (found) {
            models = found->Values();
        }
    }
    // Tested after the wait and before any member changes, so an overtaken load leaves the newer
    // cards alone. Until this point the cell keeps its earlier cards.
    if (drawing != shownNumber) {
        co_return;
    }
    ClearRewardCards();
    collectibleModels = models;
    collectibleParentRectTransform->SetActive(!models.isEmpty());
    const auto factory = Collectibles::CollectibleFactory::Instance();
    for (const Collectibles::CollectibleModelPtr& model : models) {
        const Ref<QObject> made =
            collectibleRewardTemplate.Instantiate<QObject>(collectibleParentRectTransform);
        const Ref<SceneObject> holder = SceneObject::Of(made);
        collectibleRewardTemplates.append(holder);
        holder->SetActive(true);
        if (!factory) {
            continue;
        }
        // A template without this child takes the card directly under its holder.
        const Ref<SceneObject> attach = holder->Find("CollectibleAttach");
        const Ref<Collectibles::CollectibleController> card = factory->Create(
            model, Collectibles::CollectibleCreationData::Default(), attach ? attach : holder);
        if (card) {
            card->OnTap = {this, &MissionItemView::OnCollectibleTapped};
            collectibleControllers.append(card);
        }
    }
}

// The cards go back through the factory before their holders are destroyed; the other way round, a
// holder would take its card with it first. Cards that are already gone are passed over. The
// models stay, and SetCollectibles replaces them right after its call.
void MissionItemView::ClearRewardCards() {
    if (const auto factory = Collectibles::CollectibleFactory::Instance()) {
        for (const Ref<DisplayableItems::DisplayableItemController>& card : collectibleControllers) {
            if (card) {
                factory->Destroy(card.As<Collectibles::CollectibleController>());
            }
        }
    }
    collectibleControllers.clear();
    for (const Ref<SceneObject>& holder : collectibleRewardTemplates) {
        Destroy(holder);
    }
    collectibleRewardTemplates.clear();
}

Task<bool> MissionItemView::SetTokenClickHandler(QString setId,
                                                 std::optional<Store::UpgradingType> upgradingType) {
    // This view is passed as the owner, which ties the popup's answers to it.
    co_return co_await AnswerSetTokenTap(this, std::move(setId), upgradingType);
}

} // namespace Vexlin::Missions
