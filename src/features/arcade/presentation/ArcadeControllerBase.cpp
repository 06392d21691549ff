/*
 * Connects the arcade view to the arcade manager: it loads the instance and wallet, lays out the
 * prizes, runs the timers and carries out plays and rewarded videos. The manager holds the state,
 * so methods first await a request and then read the fresh values from it to update the view. A
 * play runs from the button through StartAction to the subclass's OnStartAction, and
 * StartCelebration closes it. While a play is under way a due prize refresh is only noted, and the
 * celebration runs it at the end.
 */
#include "features/arcade/presentation/ArcadeControllerBase.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "engine/geometry/Canvas.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "features/arcade/business/ArcadeManager.h"
#include "features/arcade/presentation/ArcadeEvents.h"
#include "features/arcade/presentation/AttachPointItem.h"
#include "features/arcade/presentation/IArcadeView.h"
#include "features/articles/business/ArticlePorts.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/TransitionNames.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Arcade {
namespace {

using ItemData = Redemption::RedeemableItemViewData;
using ItemType = Redemption::RedeemableItemData::Type;

// Looked up at each use rather than stored; it can be null, and the callers test for that.
SingletonRef<ArcadeManager> Arcade() {
    return ArcadeManager::Instance();
}

QString ProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

// The popup takes the message before the title, the reverse of this helper's own parameters.
void ShowPopup(const char* title, const char* message) {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(I2Loc::Get(message), I2Loc::Get(title), I2Loc::Get("Common/Ok"));
    }
}

} // namespace

void ArcadeControllerBase::OnEnable() {
    IArcadeView& view = View();
    view.OnCollectibleTap.Add(this, &ArcadeControllerBase::NavigateToCardDetailView);
    view.PlayArcadeEvent.Add(this, &ArcadeControllerBase::HandlePlayArcadePressed);
    view.EarnEnergyEvent.Add(this, &ArcadeControllerBase::HandleEarnEnergyPressed);
    view.OutOfEnergyEvent.Add(this, &ArcadeControllerBase::HandleSpinButtonNoEnergyPressed);
    if (const auto arcade = Arcade()) {
        arcade->arcadeEnergyAcquired.Add(this, &ArcadeControllerBase::HandleArcadeEnergyAcquired);
    }
}

// Mirrors OnEnable pair by pair; a handler added there needs its removal here, or it would be
// added twice after the next enable.
void ArcadeControllerBase::OnDisable() {
    IArcadeView& view = View();
    view.OnCollectibleTap.Remove(this, &ArcadeControllerBase::NavigateToCardDetailView);
    view.PlayArcadeEvent.Remove(this, &ArcadeControllerBase::HandlePlayArcadePressed);
    view.EarnEnergyEvent.Remove(this, &ArcadeControllerBase::HandleEarnEnergyPressed);
    view.OutOfEnergyEvent.Remove(this, &ArcadeControllerBase::HandleSpinButtonNoEnergyPressed);
    if (const auto arcade = Arcade()) {
        arcade->arcadeEnergyAcquired.Remove(this, &ArcadeControllerBase::HandleArcadeEnergyAcquired);
    }
}

void ArcadeControllerBase::Start() {
    FindAvailable();
}

Task<> ArcadeControllerBase::FindAvailable() {
    const auto arcade = Arcade();
    if (!arcade) {
        co_return;
    }
    ShowTargetedLoadingScreen();
    const QString profileId = ProfileId();
    // Both tasks are created before either is awaited, so neither request has to wait for the
    // other's answer. Their results are ignored here because the calls below read from the
    // manager.
    Task<ArcadeInstancePtr> instance = arcade->FindAvailableAsync(profileId);
    Task<TicketDataPtr> wallet = arcade->GetTicketWalletAsync(profileId);
    co_await instance;
    co_await wallet;
    // Everything from here on reads the instance or the wallet, so it must follow both awaits.
    StartTicketTimer();
    StartRefreshTimer();
    UpdateEnergyCount(0);
    SetCost();
    co_await CreatePrizes();
    HideTargetedLoadingScreen();
    ToggleEarnEnergyBlock();
}

// Fetches a new set of prizes but not the wallet. Input stays blocked from before the request
// until the closing animation call, so no play can be started from the view while its slots are
// being replaced.
Task<> ArcadeControllerBase::Refresh() {
    const auto arcade = Arcade();
    if (!arcade) {
        co_return;
    }
    View().ToggleInputBlocker(true);
    View().BeginPrizeRefreshAnimation();
    co_await arcade->FindAvailableAsync(ProfileId());
    StartRefreshTimer();
    StartTicketTimer();
    SetCost();
    co_await CreatePrizes();
    View().EndPrizeRefreshAnimation();
    View().ToggleInputBlocker(false);
}

// Asks for the wallet alone; prizes, cost and refresh timer are left as they are.
Task<> ArcadeControllerBase::RefreshTickets() {
    const auto arcade = Arcade();
    if (!arcade) {
        co_return;
    }
    co_await arcade->GetTicketWalletAsync(ProfileId());
    StartTicketTimer();
    UpdateEnergyCount(0);
    ToggleEarnEnergyBlock();
}

// Builds a new model each time instead of reusing the old one. Classifying a slot adds to its
// stored count, so a reused model would count its prizes twice. Avatar definitions are fetched in
// one request for all slots, and the pictures are set only after it returns.
Task<> ArcadeControllerBase::CreatePrizes() {
    const auto arcade = Arcade();
    // Without an instance the wheel is laid out empty.
    prizeModel.emplace(arcade ? arcade->Prizes() : QList<PrizeData>());
    avatarDefs.clear();
    // A claimed slot keeps Gems as a mere filler; SetImages skips it.
    QList<PrizeType> types(prizeModel->PrizeCount(), PrizeType::Gems);
    // The two lists run in parallel: ids[n] is the avatar offered in slot indexes[n]. With avatars
    // in slots 2 and 5, indexes is {2, 5}, and a definition matching ids[1] belongs to slot 5.
    QStringList ids;
    QList<int> indexes;
    for (int slot = 0; slot < prizeModel->PrizeCount(); ++slot) {
        if (prizeModel->IsClaimed(slot)) {
            RemoveFromArcade(slot);
            continue;
        }
        types[slot] = prizeModel->GetPrizeTypeInSlot(slot);
        if (types[slot] != PrizeType::Avatar) {
            continue;
        }
        // The Avatar type tells only that avatars are the kind to show; a slot can still unlock
        // several. Such a slot is logged and gets no definition.
        if (prizeModel->IsOnlyAvatarUnlock(slot)) {
            ids.append(prizeModel->GetAvatarsFromIndex(slot).first());
            indexes.append(slot);
        } else {
            VELog::LogError("Customization prize type not recognized");
        }
    }
    const auto customizations = Customization::CustomizationManager::Instance();
    // Without avatar prizes no request is made.
    if (!ids.isEmpty() && customizations) {
        const auto definitions =
            co_await customizations->FetchDefinitions<Customization::AvatarCustomizationDefinition>(ids);
        // Paired by id: a definition the server left out leaves only its own slot without one.
        for (const auto& definition : definitions) {
            // The search goes on after a match, because the same avatar may be offered in more
            // than one slot.
            for (int position = 0; definition && position < ids.size(); ++position) {
                if (ids[position] == definition->Id()) {
                    avatarDefs.insert(indexes[position], definition);
                }
            }
        }
    }
    SetImages(types);
}

void ArcadeControllerBase::SetImages(const QList<PrizeType>& types) {
    const auto arcade = Arcade();
    const QList<Ref<AttachPointItem>> places = View().GetAllAttachPoints();
    // Stops at the shorter list, so prizes beyond the view's attach points are not drawn.
    for (int slot = 0; slot < types.size() && slot < places.size(); ++slot) {
        const Ref<AttachPointItem>& item = places[slot];
        if (!item || prizeModel->IsClaimed(slot)) {
            continue;
        }
        const Redemption::Redeemable* reward = prizeModel->RedeemableAt(slot);
        switch (types[slot]) {
        case PrizeType::Packs: {
            // Two or more packs would have made the slot Multiple, so the first key is enough.
            const QString id = reward && reward->HasPacks() ? reward->Packs().Keys().first() : QString();
            const Packs::PackDefinitionModel* found = arcade ? arcade->GetPack(id) : nullptr;
            // The view data needs a shared pointer, while the manager gives a plain one; the
            // definition is copied, so the item does not depend on the manager's own.
            const auto pack = found ? std::make_shared<const Packs::PackDefinitionModel>(*found) : nullptr;
            item->Init(ItemData(ItemType::Pack, id, pack, 1), false, Templates::TemplateSize::Small, {});
            break;
        }
        case PrizeType::Cards: {
            // Switched off again by StartCelebration once a reward has been acquired with its full
            // celebration.
            View().ToggleSelectCardAttachPoint(true);
            const QString id =
                reward && reward->HasCollectibles() ? reward->Collectibles().Keys().first() : QString();
            const auto card = arcade ? arcade->GetCollectible(id) : nullptr;
            // A card the server sent no definition for leaves its slot empty.
            if (!card) {
                item->Hide();
                break;
            }
            ItemData data(ItemType::Collectible, id, 1);
            data.SetCollectible(card);
            item->Init(data, false, Templates::TemplateSize::Small, {});
            break;
        }
        case PrizeType::Avatar: {
            // Null when no definition came; the slot is then drawn with an empty id.
            const Customization::AvatarDefinitionPtr definition = avatarDefs.value(slot);
            ItemData data(ItemType::Avatar, definition ? definition->Id() : QString(), 1);
            data.SetAvatarDefinition(definition);
            // Avatar prizes take no tap while the avatar details cannot be opened.
            OwnedCallback<> onClick;
            if (Articles::ArticlePorts::ShowAvatarDetail) {
                onClick = {this, [this, definition] { OnAvatarClicked(definition); }};
            }
            item->Init(data, false, Templates::TemplateSize::Small, std::move(onClick));
            break;
        }
        // Gems, coins, tickets, titles and mixed prizes are shown by the picture of their type
        // alone.
        default:
            item->SetImage(types[slot], false, Templates::TemplateSize::Small, {});
            break;
        }
    }
}

// Opens the arcade screen anew in place of the current one. Taking the current one off the stack
// keeps the stale screen from being returned to, and the missing transitions make the swap look
// like an update in place.
void ArcadeControllerBase::Reload() {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetArcadeScreen(),
                                    {.transitionIn = TransitionNames::InNoAnimation,
                                     .transitionOut = TransitionNames::OutNoAnimation,
                                     .removeCurrentFromStack = true});
}

// The argument is ignored: the counts come from the manager, and the callers here pass 0.
void ArcadeControllerBase::UpdateEnergyCount(double /*secondsToNextTicket*/) {
    const auto arcade = Arcade();
    if (!arcade) {
        return;
    }
    View().SetTicketCount(arcade->NumberTickets(), arcade->MaxTickets(), arcade->EarnedTickets());
    // Tickets and earned energy pay together: 3 tickets and 2 energy cover a cost of 5, while 3
    // and 1 do not. HandlePlayArcadePressed applies the same sum and must stay in step with it.
    View().ToggleSpinButtons(arcade->NumberTickets() + arcade->EarnedTickets() >= arcade->PlayCost());
}

// The price depends on how many prizes are claimed, so it is set again after each play and each
// new set of prizes.
void ArcadeControllerBase::SetCost() {
    if (const auto arcade = Arcade()) {
        View().SetCost(arcade->PlayCost());
    }
}

void ArcadeControllerBase::StartTicketTimer() {
    const auto arcade = Arcade();
    // A full wallet has no next ticket to wait for, so the timer is hidden instead of set.
    if (!arcade || arcade->TicketsFull()) {
        View().HideTicketTimer();
        return;
    }
    View().SetTicketTimer(arcade->TimeToTicket(), {this, &ArcadeControllerBase::OnTicketTimerEnd});
}

void ArcadeControllerBase::StartRefreshTimer() {
    if (const auto arcade = Arcade()) {
        View().SetPrizeRefreshTimer(arcade->TimeToRefresh(),
                                    {this, &ArcadeControllerBase::OnRefreshTimerEnd});
    }
}

void ArcadeControllerBase::OnTicketTimerEnd() {
    // The count is fetched again instead of raised here, which keeps the server's wallet the only
    // source. The fetch then sets the timer for the next ticket.
    RefreshTickets();
}

// New prizes during a play would replace the slots under the reveal. The refresh is therefore only
// noted, and StartCelebration runs it when the play is over.
void ArcadeControllerBase::OnRefreshTimerEnd() {
    const auto arcade = Arcade();
    if (arcade && arcade->isPlaying) {
        arcade->scheduleRefresh = true;
        return;
    }
    Refresh();
}

// With reloadAfter the popup's callback opens the arcade screen anew; without it, closing the
// popup leaves the screen as it is.
void ArcadeControllerBase::ShowServerError(bool reloadAfter) {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup(reloadAfter ? PopupCallback(this, &ArcadeControllerBase::Reload)
                                                    : PopupCallback());
    }
}

// The checks run from the broadest obstacle to the narrowest, and only the first that applies is
// reported: no connection, no prizes left, too few tickets. An empty wheel is thus reported even
// to a player who is also out of tickets.
void ArcadeControllerBase::HandlePlayArcadePressed() {
    const auto arcade = Arcade();
    if (!arcade) {
        return;
    }
    if (!NetworkUtility::IsInternetReachable()) {
        ShowServerError(false);
        return;
    }
    if (arcade->IsWheelEmpty()) {
        OnArcadeEmpty();
        return;
    }
    if (arcade->NumberTickets() + arcade->EarnedTickets() < arcade->PlayCost()) {
        OnArcadeOutOfEnergy();
        return;
    }
    // Set before the request goes out, so a refresh timer that ends while the answer is pending is
    // already held back.
    arcade->isPlaying = true;
    View().BeginArcadeAction();
    StartAction();
}

// Sends the play and splits on the answer. On success the input blocker stays on through the
// reveal, and StartCelebration lifts it; on failure it is lifted here, since no celebration will
// follow.
Task<> ArcadeControllerBase::StartAction() {
    const auto arcade = Arcade();
    if (!arcade) {
        co_return;
    }
    GlobalEventDispatcher::Dispatcher().Dispatch(ArcadeActiveEvent(true));
    LoadingOptions options;
    // Neither overlay nor animation is shown: the play's own animation is already running, and the
    // input blocker below keeps taps away.
    options.ShowOverlay = false;
    options.ShowAnimation = false;
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen(options);
    View().ToggleInputBlocker(true);
    const ArcadeManager::PlayResult played = co_await arcade->PlayAsync(ProfileId());
    loading.Hide();
    // A success code without data is handled as a failure, because the steps below need the
    // winning index.
    if (played.code != ArcadeManager::PlayResultCode::SUCCESS || !played.data) {
        View().ToggleInputBlocker(false);
        // A failed play ends the play, so that a prize refresh coming due is not held back for good.
        arcade->isPlaying = false;
        VELog::LogError(
            Format("{0} failed to play arcade instance: {1}", "ArcadeControllerBase", played.message));
        // The local ticket check passed before the request, so the server judged the play
        // otherwise. The popup leads to a reload, since the values on screen can no longer be
        // relied on.
        if (played.code == ArcadeManager::PlayResultCode::NO_ENERGY) {
            if (const Ref<PopupManager> popups = PopupManager::Instance()) {
                popups->Instantiate(I2Loc::Get("Error/ALREADY_COMPLETED_ACTION"), I2Loc::Get("Common/Error"),
                                    {}, {}, PopupCallback(this, &ArcadeControllerBase::Reload), {});
            }
        } else {
            ShowServerError(true);
        }
    } else {
        AnalyticsManager::TrackEvent("prize_wheel.spin");
        // The spent tickets are shown before the reveal starts; the next price and the ticket
        // timer follow once OnStartAction has returned.
        UpdateEnergyCount(0);
        OnStartAction(*played.data);
        SetCost();
        StartTicketTimer();
    }
    // Sent after success and failure alike, so listeners that saw true also see false. It marks
    // the end of the request's handling; the reveal may still be running.
    GlobalEventDispatcher::Dispatcher().Dispatch(ArcadeActiveEvent(false));
}

// Acquires the reward of the last play and then ends the play. The closing steps run even when
// there is no reward or the acquisition fails, because otherwise the input blocker and the playing
// flag would stay set.
Task<> ArcadeControllerBase::StartCelebration() {
    const auto arcade = Arcade();
    const Redemption::RedemptionResponseDataPtr reward = arcade ? arcade->RedeemableResponse : nullptr;
    if (reward) {
        const bool oneCard = reward->CollectibleInstances && reward->CollectibleInstances->size() == 1;
        // True only when a single card is the whole reward and the setting turns such celebrations
        // off. One card with 10 coins still gets the full celebration, and so does a lone card
        // while the setting keeps its default of true.
        const bool quiet =
            oneCard && !ConfigManager::Get(ConfigSection::Celebrations, "showOneCardRedemptions", true) &&
            reward->Xp < 1 && reward->Tickets < 1 && reward->Gems < 1 && reward->Coins < 1 &&
            !reward->SetTokens && (!reward->PackInstanceIds || reward->PackInstanceIds->IsEmpty()) &&
            !reward->CustomizationUnlocks;
        if (quiet) {
            AnalyticsManager::TrackEvent("end_of_redemption_celebration");
            // The result is not used: a quiet reward skips the profile update and the progression
            // refresh below.
            co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(reward, true, nullptr);
        } else if (co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(reward, false, nullptr)) {
            // The profile is replaced only if the reward brought one, and before the progression
            // refresh, which is awaited so that the closing events follow it.
            if (const auto profiles = Profile::ProfileManager::Instance(); profiles && reward->UserProfile) {
                profiles->UpdateCurrentUserProfile(reward->UserProfile, true, true);
            }
            if (reward->Xp > 0 && Articles::ArticlePorts::RefreshMainProgression) {
                co_await Articles::ArticlePorts::RefreshMainProgression();
            }
            View().ToggleSelectCardAttachPoint(false);
            AnalyticsManager::TrackEvent("prize_wheel.reward_popped");
            AnalyticsManager::TrackEvent("end_of_redemption_celebration");
        }
    }
    View().ToggleInputBlocker(false);
    if (arcade) {
        // Cleared before the held-back refresh is looked at; from here on a refresh timer that
        // ends acts at once.
        arcade->isPlaying = false;
    }
    ToggleEarnEnergyBlock();
    if (arcade && arcade->scheduleRefresh) {
        // Cleared before the refresh starts, so one noted request leads to one refresh.
        arcade->scheduleRefresh = false;
        Refresh();
    }
}

// Decides whether the offer to earn energy is shown. Reaching the daily video limit or the
// placement's cap hides it, and so does having earned energy up to the cap. With a limit of 5, the
// fifth watched video hides it.
void ArcadeControllerBase::ToggleEarnEnergyBlock() {
    const auto arcade = Arcade();
    if (!arcade) {
        return;
    }
    if (arcade->WatchedAdsPer24Hours() >= arcade->DailyAdsLimit() ||
        Ads::AdUnitsProvider::IsPlacementCapped(Ads::AdUnitsProvider::AdPlacement::ArcadeEnergy)) {
        View().ToggleEarnEnergyVisibility(false);
        return;
    }
    if (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_ARCADE_ENERGY_ADS,
                                              FeatureState::On) != FeatureState::On) {
        // Leaves the view untouched; the offer is neither shown nor hidden here.
        return;
    }
    if (arcade->EarnedTickets() < EARNED_ENERGY_CAP) {
        View().ToggleEarnEnergyVisibility(true);
        AnalyticsManager::TrackEvent("prize_wheel.earn_energy_set_visible");
    } else {
        View().ToggleEarnEnergyVisibility(false);
    }
}

void ArcadeControllerBase::HandleEarnEnergyPressed() {
    if (!NetworkUtility::IsInternetReachable()) {
        ShowServerError(false);
        return;
    }
    AdvertiseToEarnEnergy();
}

// Starts a rewarded video. A missing provider or a capped placement ends the call silently, while
// a spent daily limit or no loaded video is told to the player. No energy is credited here:
// HandleArcadeEnergyAcquired responds when the manager announces it.
void ArcadeControllerBase::AdvertiseToEarnEnergy() {
    const auto arcade = Arcade();
    Ads::IAdUnitsProvider* provider = Ads::AdUnitsProvider::WatchToEarnProvider();
    if (!provider || !arcade ||
        Ads::AdUnitsProvider::IsPlacementCapped(Ads::AdUnitsProvider::AdPlacement::ArcadeEnergy)) {
        return;
    }
    // The limit is tested again at the tap, because the button may have been shown before the
    // count changed.
    if (arcade->WatchedAdsPer24Hours() < arcade->DailyAdsLimit() && provider->p_IsRewardedVideoAvailable) {
        provider->ShowVideoPlacement(ARCADE_ENERGY_PLACEMENT);
        AnalyticsManager::TrackEvent("prize_wheel.earn_energy_pressed");
        return;
    }
    ShowPopup("Store/NO_VIDEOS_TITLE", "Store/NO_VIDEOS_MESSAGE");
}

// The offer is hidden during the celebration so that it cannot be tapped again. When the
// celebration ends, StartFindAvailable loads the new state, and that load decides whether the
// offer returns.
void ArcadeControllerBase::HandleArcadeEnergyAcquired() {
    View().ToggleEarnEnergyVisibility(false);
    View().ShowEarnedEnergyCelebration({this, &ArcadeControllerBase::StartFindAvailable});
}

void ArcadeControllerBase::HandleSpinButtonNoEnergyPressed() {
    View().TriggerNoEnergyAnimation();
}

void ArcadeControllerBase::OnArcadeEmpty() {
    ShowPopup("Claim/WHEEL_IS_EMPTY_TITLE", "Claim/WHEEL_IS_EMPTY_BODY");
}

void ArcadeControllerBase::OnArcadeOutOfEnergy() {
    // A view with its own button for this state tells the player itself, so the popup is left out.
    // The event below is tracked either way.
    if (!View().HasNoEnergySpinButton()) {
        ShowPopup("Claim/OUT_OF_ENERGY_TITLE", "Claim/OUT_OF_ENERGY_BODY");
    }
    AnalyticsManager::TrackEvent("prize_wheel.empty");
}

// Passes on the card's id rather than the model; a null model is ignored.
void ArcadeControllerBase::NavigateToCardDetailView(const Collectibles::CollectibleModelPtr& model) {
    if (!model) {
        return;
    }
    auto data = std::make_shared<CollectibleDetail::CollectibleDetailInitializationData>(nullptr);
    data->CollectionHelperData.emplace(ValueMap{{"id", model->Id()}}, ValueList(), "all", QString(),
                                       ProfileId(), 75);
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetLocalUserCollectibleDetailScreen(Value(data)));
    // Lifted on leaving, so that a blocker still in place does not outlast the visit to the detail
    // screen.
    View().ToggleInputBlocker(false);
    AnalyticsManager::TrackEventMetadata("prize_wheel.clicked_prize",
                                         {{"prize_id", model->Id()}, {"prize_type", "collectible"}});
    AnalyticsManager::TrackEvent("prize_wheel.clicked_prize");
}

// Opens the details of the tapped avatar together with the other avatars still to be won, in slot
// order.
void ArcadeControllerBase::OnAvatarClicked(const Customization::AvatarDefinitionPtr& avatarDef) {
    if (!Articles::ArticlePorts::ShowAvatarDetail || !prizeModel) {
        return;
    }
    QList<Customization::AvatarDefinitionPtr> open;
    for (int slot = 0; slot < prizeModel->PrizeCount(); ++slot) {
        // Slots whose definition never came have no entry, so the list passed on holds no null.
        if (!prizeModel->IsClaimed(slot) && avatarDefs.contains(slot)) {
            open.append(avatarDefs.value(slot));
        }
    }
    Articles::ArticlePorts::ShowAvatarDetail(avatarDef, open);
}

// Empties the slot in the view only; the model's claimed flag stays as it was. An index outside
// the attach points is logged and ignored, which covers a prize list longer than the view's slots.
void ArcadeControllerBase::RemoveFromArcade(int prizeIndex) {
    const QList<Ref<AttachPointItem>> places = View().GetAllAttachPoints();
    if (prizeIndex < 0 || prizeIndex >= places.size()) {
        VELog::LogError(Format("prizeIndex out of range when trying to remove prize from arcade: index = {0}",
                               prizeIndex));
        return;
    }
    if (const Ref<AttachPointItem> slot = View().GetAttachPoint(prizeIndex)) {
        slot->Hide();
    }
}

void ArcadeControllerBase::ShowTargetedLoadingScreen() {
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    // A screen already showing is kept. Starting a second one would overwrite the handle, and the
    // first could then no longer be hidden.
    if (!canvas || loadingScreen || !loading) {
        return;
    }
    loadingScreen =
        loading->ShowTargetedLoadingScreen(Ref<QObject>(canvas.Get()), LoadingScreenType::Default);
}

void ArcadeControllerBase::HideTargetedLoadingScreen() {
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    if (loadingScreen && loading) {
        loading->HideTargetedLoadingScreen(loadingScreen, LoadingScreenType::Default);
    }
    // Dropped even when the manager is gone, so that a later load can show its screen again.
    loadingScreen = nullptr;
}

} // namespace Vexlin::Arcade
