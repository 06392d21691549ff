/*
 * Draws a recipe from its model and turns button clicks into events that carry the item and the
 * model, while links are followed here directly. Show stores the model, fills the texts, links and
 * panels, and calls RefreshState, which picks the timer and the action button from the recipe's
 * state. The hub's cell wraps this with a group header, a locked overlay and a loading view. The
 * click handlers read the model when they run, so they report the recipe shown last, or null after
 * Hide.
 */
#include "features/fusion/presentation/hub/FusionDefinitionItem.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "core/localization/TextLookup.h"
#include "engine/controls/Button.h"
#include "engine/events/OwnedCallback.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/fusion/presentation/hub/FusionRequirementsRedeemableItemPanel.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "features/redemption/presentation/panel/RedeemableItemViewData.h"
#include "features/store/business/ProductDeepLinkLookup.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/widgets/deeplinks/DeepLinkButtonPanel.h"
#include "ui/widgets/meters/ComplexMeter.h"
#include "ui/widgets/meters/TimerView.h"

#include <limits>

namespace Vexlin::Fusion {

using Redemption::RedeemableItemPanel;
using Redemption::RedeemableItemViewData;

void FusionDefinitionItem::Awake() {
    Component::Awake();
    if (startCraftButton) {
        startCraftButton->Clicked.Add(
            this, [this] { CraftDetailsClicked.Raise(Ref<FusionDefinitionItem>(this), model); });
    }
    if (claimButton) {
        claimButton->Clicked.Add(
            this, [this] { ClaimCraftClicked.Raise(Ref<FusionDefinitionItem>(this), model, true); });
    }
    if (skipButton) {
        skipButton->Clicked.Add(this,
                                [this] { SkipCraftClicked.Raise(Ref<FusionDefinitionItem>(this), model); });
    }
    if (storeDeeplinkButton) {
        storeDeeplinkButton->Clicked.Add(this, &FusionDefinitionItem::StoreDeeplinkButtonClicked);
    }
    if (deepLinkButtonPanel) {
        deepLinkButtonPanel->DeeplinkClicked.Add(this, &FusionDefinitionItem::OnDeeplinkClicked);
    }
}

// A product link without arguments is not a store link, so PanelLinks keeps it among the ordinary
// ones.
bool FusionDefinitionItem::IsStoreLink(const DeeplinkDTO& link) {
    return link.Url == "product" && link.Args && !link.Args->isEmpty();
}

// Leaves out the first store link, which the store button opens, moves further ones to the end and
// drops links without a Url. Product A, fusion, product B becomes fusion, product B. With one
// store link or none, mid(1) is simply empty.
QList<DeeplinkDTO> FusionDefinitionItem::PanelLinks(const QList<DeeplinkDTO>& links) {
    QList<DeeplinkDTO> panel;
    QList<DeeplinkDTO> stores;
    for (const DeeplinkDTO& link : links) {
        if (IsStoreLink(link)) {
            stores.append(link);
        } else if (!link.Url.isEmpty()) {
            panel.append(link);
        }
    }
    return panel + stores.mid(1);
}

void FusionDefinitionItem::ShowLinks() {
    const QList<DeeplinkDTO> links = model->DeeplinkDtos().value_or(QList<DeeplinkDTO>());
    storeDeeplinkRoot.SetActive(
        std::any_of(links.cbegin(), links.cend(), &FusionDefinitionItem::IsStoreLink));
    if (!deepLinkButtonPanel) {
        return;
    }
    // Keyed by the lower-case route; when two links share a route, the first one's title is kept.
    StringMap<QString> titles;
    for (const DeeplinkDTO& link : links) {
        if (!link.Url.isEmpty() && !titles.Contains(link.Url.toLower())) {
            titles.Set(link.Url.toLower(), link.Title);
        }
    }
    // Held in a member because the panel gets only a bare pointer, and a local lookup would be
    // gone when this method returns.
    linkTexts = std::make_unique<ChainedTextLookup>(titles, Store::ProductDeepLinkLookup::Instance());
    QList<DeepLinkButtonPanel::LinkAndText> pairs;
    for (const DeeplinkDTO& link : PanelLinks(links)) {
        pairs.append(
            {DeepLinkManager::GenerateDeepLinkWithArguments(link.Url, link.Args.value_or(QStringList())),
             link.Title});
    }
    const int made = deepLinkButtonPanel->Show(pairs, linkTexts.get());
    deepLinkButtonPanel->Object()->SetActive(made > 0);
}

void FusionDefinitionItem::StoreDeeplinkButtonClicked() {
    const QList<DeeplinkDTO> links =
        model ? model->DeeplinkDtos().value_or(QList<DeeplinkDTO>()) : QList<DeeplinkDTO>();
    // Takes the first store link, the same one PanelLinks leaves out, so the button and the panel
    // together cover them all without a repeat.
    for (const DeeplinkDTO& link : links) {
        if (IsStoreLink(link)) {
            OnDeeplinkClicked(
                DeepLinkManager::GenerateDeepLinkWithArguments(link.Url, link.Args.value_or(QStringList())));
            return;
        }
    }
}

void FusionDefinitionItem::OnDeeplinkClicked(const QString& deeplink) {
    AnalyticsMetadata metadata;
    // The full link travels as metadata here, while the second event's name has it without the
    // argument, so links that differ only in their argument share that name.
    metadata.Set("link", deeplink);
    AnalyticsManager::ImmediateTrackEventMetadata("fusion.link_clicked", metadata);
    AnalyticsManager::TrackEvent("Missions." + DeepLinkManager::GetDeepLinkWithoutArgument(deeplink) +
                                 ".Viewed");
    DeepLinkManager::Navigate(deeplink, DeepLinkSource::MISSION);
}

void FusionDefinitionItem::Show(const FusionDefinitionModelPtr& recipe, const QString& collectiblesCacheTag) {
    model = recipe;
    SetActive(true);
    // With no recipe the item is active but nothing below is drawn, since all of it reads the
    // model.
    if (!model) {
        return;
    }
    titleText->SetText(model->Name());
    progressBar.SetActive(model->State() != FusionState::Claimable);
    if (progressBar) {
        const auto [current, total] = model->TotalProgress();
        progressBar->SetProgress(current, total);
    }
    const bool userLimited = model->UserLimit().has_value();
    userLimitTagRoot.SetActive(userLimited);
    if (userLimited) {
        // The count follows the localized word: 2 made out of 5 reads ": 2 / 5".
        userLimitTagText.SetText(I2Loc::Get("Crafting/LIMIT") +
                                 Format(": {0} / {1}", model->UserCraftedCount, *model->UserLimit()));
    }
    const bool globalLimited = model->GlobalLimit().has_value();
    globalLimitTagRoot.SetActive(globalLimited);
    if (globalLimited) {
        globalLimitTagText.SetText(I2Loc::Get("Crafting/GLOBAL") +
                                   Format(": {0} / {1}", model->GlobalCraftedCount, *model->GlobalLimit()));
    }
    ShowLinks();
    RefreshState();
    if (model->ShowRewardBefore() && model->RedeemableToShow()) {
        hiddenReward.SetActive(false);
        redeemableItemPanel.SetActive(true);
        if (redeemableItemPanel) {
            // The panel gets a Redeemable of its own, built from the model's, rather than a share
            // in the model's object.
            redeemableItemPanel->Init(std::make_shared<Redemption::Redeemable>(*model->RedeemableToShow()),
                                      false, collectiblesCacheTag, OwnedCallback<>(this, [this] {
                                          ShowRewardClicked.Raise(Ref<FusionDefinitionItem>(this), model);
                                      }));
        }
    } else {
        redeemableItemPanel.SetActive(false);
        hiddenReward.SetActive(true);
    }
    if (fusionRequirementsItemPanel) {
        const bool claimable = model->IsClaimable();
        fusionRequirementsItemPanel->Object()->SetActive(!claimable);
        if (!claimable) {
            fusionRequirementsItemPanel->CreateRedeemableItemViewData(model->FusionRequirements(), true,
                                                                      collectiblesCacheTag);
        }
    }
}

void FusionDefinitionItem::RefreshState() {
    const FusionState state = model ? model->State() : FusionState::Hidden;
    // All three actions go off first, so each case only has to turn on its own. A null model
    // counts as Hidden, which keeps the cases that read the model from running without one.
    startCraftButtonRoot.SetActive(false);
    skipButtonRoot.SetActive(false);
    claimButtonRoot.SetActive(false);
    switch (state) {
    case FusionState::NotStarted: {
        // A crafting time below one second counts as instant and shows no timer tag.
        const bool timed = model->CraftingTime() >= 1;
        timerTagRoot.SetActive(timed);
        if (timed) {
            // Stops a countdown left from an earlier recipe or state before the fixed duration is
            // shown in the same timer.
            craftingTimer->StopCountdown();
            craftingTimer->SetStaticTime(TimeSpan::FromSeconds(model->CraftingTime()), {}, HourTimerFormat);
        } else {
            craftingTimer->StopCountdown();
        }
        startCraftButtonRoot.SetActive(model->CanCraft() && !model->IsLockedByParentCraft());
        break;
    }
    case FusionState::Crafting: {
        timerTagRoot.SetActive(true);
        // Without an end time the countdown gets the largest int, 2,147,483,647 seconds or about
        // 68 years, so in practice it does not run out and report completion.
        const TimeSpan remaining =
            model->EndTime ? model->TimeRemaining() : TimeSpan::FromSeconds(std::numeric_limits<int>::max());
        craftingTimer->StartTimer(remaining, {}, {}, {}, OwnedCallback<>(this, [this] {
                                      CraftTimerCompleted.Raise(Ref<FusionDefinitionItem>(this), model);
                                  }));
        // A price of 0 means the craft cannot be skipped here, not that skipping is free.
        const bool payable = model->PayOffGems() >= 1;
        skipButtonRoot.SetActive(payable);
        if (payable) {
            gemCost.SetText(QString::number(model->PayOffGems()));
        }
        break;
    }
    case FusionState::Claimable:
        timerTagRoot.SetActive(false);
        craftingTimer->StopCountdown();
        // The state alone is not enough for the button: IsClaimable has to agree.
        claimButtonRoot.SetActive(model->IsClaimable());
        break;
    case FusionState::Hidden:
        // The hub never lists a hidden recipe, but the open detail screen may be handed one whose group has
        // just ended: it shows without a timer or an action rather than failing.
        timerTagRoot.SetActive(false);
        craftingTimer->StopCountdown();
        break;
    }
}

void FusionDefinitionItem::Hide() {
    // The timer stops before the model goes, so that it does not later report completion with a
    // null model. The object's active state is left as it is.
    craftingTimer->StopCountdown();
    model.reset();
}

// The hub's cell

void FusionHubDefinitionItem::Awake() {
    FusionDefinitionItem::Awake();
    if (overlayButton) {
        // Raises the same event as the start button, so listeners need not tell the two apart.
        overlayButton->Clicked.Add(
            this, [this] { CraftDetailsClicked.Raise(Ref<FusionDefinitionItem>(this), model); });
    }
}

void FusionHubDefinitionItem::RaiseGroupTimerCompleted() {
    // Both the running timer and a redraw of an ended group can get here, and the remembered id
    // lets only the first through. Hide does not clear it.
    if (!model || endedGroupReported == model->GroupInfo().Id) {
        return;
    }
    // Stored before raising, so a listener that redraws the cell at once does not set off a second
    // report.
    endedGroupReported = model->GroupInfo().Id;
    GroupTimerCompleted.Raise(Ref<FusionDefinitionItem>(this), model);
}

void FusionHubDefinitionItem::Show(const FusionDefinitionModelPtr& recipe,
                                   const QString& collectiblesCacheTag) {
    // The base Show sets this too, but only later, and RaiseGroupTimerCompleted may need the model
    // in the header code below.
    model = recipe;
    if (recipe) {
        // Only a group's first recipe carries the header with the title and timer.
        const bool header = recipe->IsFirstDefinition;
        setRoot.SetActive(header);
        if (header) {
            const GroupInfo& group = recipe->GroupInfo();
            setTitle.SetText(group.Title);
            const DateTime now = Clock::UtcNow();
            if (group.ClaimableGroup) {
                setTimer->StopCountdown();
                setTimer->Object()->SetActive(false);
            } else {
                setTimer->Object()->SetActive(true);
                const auto finished = OwnedCallback<>(this, [this] { RaiseGroupTimerCompleted(); });
                // The end date goes first, and the expiry date serves once that is past or absent.
                // At 12:00, a group that ended at 11:00 and expires at 15:00 counts down to 15:00.
                // With neither date ahead, the group is taken as ended.
                if (group.EndsAt && *group.EndsAt > now) {
                    setTimer->StartTimer(*group.EndsAt, I2Loc::Get("Common/ENDS_IN"), {}, {}, finished);
                } else if (group.ExpiresAt && *group.ExpiresAt > now) {
                    setTimer->StartTimer(*group.ExpiresAt, I2Loc::Get("Common/Expires In"), {}, {}, finished);
                } else {
                    // An ended group asks for one reload, not one per redraw.
                    setTimer->Object()->SetActive(false);
                    RaiseGroupTimerCompleted();
                }
            }
        }
        // CanCraft is not asked for here, unlike for the start button, so the details can be
        // opened even when that button is hidden.
        overlayButton.SetActive(recipe->State() == FusionState::NotStarted &&
                                !recipe->IsLockedByParentCraft());
    }
    FusionDefinitionItem::Show(recipe, collectiblesCacheTag);
    // Ends the loading view that an earlier ShowLoading may have put up.
    SetLoadingIndicatorVisible(false);
    lockedOverlayRoot.SetActive(recipe && recipe->IsLockedByParentCraft());
}

void FusionHubDefinitionItem::Hide() {
    // The base Hide stops only the crafting timer. The group's is stopped here, while the model
    // its callback reads is still set.
    setTimer->StopCountdown();
    FusionDefinitionItem::Hide();
}

void FusionHubDefinitionItem::ShowLoading() {
    // The model and timers stay untouched; the next Show replaces the recipe and brings the
    // content back.
    SetActive(true);
    SetLoadingIndicatorVisible(true);
}

void FusionHubDefinitionItem::SetLoadingIndicatorVisible(bool visible) {
    // The content and the objects hidden on loading always take the opposite state of those shown
    // on loading, so the two sets never appear together.
    content.SetActive(!visible);
    objectsToShowOnLoading.SetActive(visible);
    objectsToHideOnLoading.SetActive(!visible);
    if (visible) {
        loadingScreen->Show(false);
    } else {
        loadingScreen->Hide();
    }
}

} // namespace Vexlin::Fusion
