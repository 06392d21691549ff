/*
 * Fills the contest details screens: a shared base view, and variants for a contest still to be
 * entered and one already joined. Each variant's Show passes its record to the base Show, which
 * stores the contest, swaps the loading screen for the content and fills the parts. The prize,
 * schedule, card, feed and join buttons read the stored contest at the moment of the click, so
 * they raise nothing before a Show or after a Hide. ShowLoading changes what is visible but keeps
 * the stored contest.
 */
#include "features/contests/presentation/details/ContestDetailsViews.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/geometry/RectTransform.h"
#include "engine/typography/RichText.h"
#include "engine/typography/TextItem.h"
#include "features/contests/presentation/schedule/ContestScheduleController.h"
#include "features/contests/presentation/views/ContestInfoViews.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Contests {

// An absent cost counts as free, and so does one whose amounts stand under None: {None: 5} gives
// false.
bool IsPaid(const std::optional<ContestCost>& cost) {
    if (!cost) {
        return false;
    }
    for (const auto& [currency, amount] : *cost) {
        if (currency != CurrencyType::None && amount > 0) {
            return true;
        }
    }
    return false;
}

// The cost.

void CostView::Awake() {
    // Show walks the rows gathered here, so a currency without a row is not drawn, though it still
    // makes the contest paid.
    for (const Ref<CostEntry>& entry : costs) {
        if (!entry || entry->Currency() == CurrencyType::None) {
            continue;
        }
        const auto same =
            std::ranges::find(costMap, entry->Currency(), &std::pair<CurrencyType, Ref<CostEntry>>::first);
        if (same != costMap.end()) {
            same->second = entry;
        } else {
            costMap.append({entry->Currency(), entry});
        }
    }
}

void CostView::Show(const std::optional<ContestCost>& cost) {
    SetActive(true);
    const bool paid = IsPaid(cost);
    freeText.SetActive(!paid);
    for (const auto& [currency, entry] : costMap) {
        // The paid test also guards the dereference: IsPaid is false for an empty optional, so
        // cost is read only when it holds a value. On a free contest each row gets null and is
        // hidden.
        const int* amount = paid ? cost->Find(currency) : nullptr;
        const bool shown = amount && *amount > 0;
        entry->container.SetActive(shown);
        entry->amountText.SetText(shown ? UIUtility::FormatNumber(*amount, 0) : QString());
    }
}

void CostView::Hide() {
    SetActive(false);
}

// The details.

QString ContestDetailsView::SwapCountText(const IContestCardsSwappingInfo* shown,
                                          const QString& quickPlayText, const QString& noLimitText) {
    if (!shown) {
        return "---";
    }
    // Quick play is tested before the limit, so a limit set on such a contest is not shown.
    if (shown->CardsSwappingType() == ContestCardsSwappingType::QUICKPLAY) {
        return I2Loc::Get(quickPlayText);
    }
    if (const std::optional<int> limit = shown->CardSwapLimit()) {
        // Swaps beyond the limit show as 0: a limit of 3 with 5 used gives -2, which is raised to
        // 0, while 10 with 4 used gives 6.
        return QString::number(std::max(0, *limit - shown->CardSwapCount()));
    }
    return I2Loc::Get(noLimitText);
}

void ContestDetailsView::Awake() {
    // The event is captured by reference, which holds because the events passed below are members
    // of this view. The contest is not captured: Raise looks it up on the click, so one wiring
    // serves whichever contest is shown later.
    const auto wire = [this](const AuthoredRef<Button>& button, Event<Ptr<IContestInfo>>& event) {
        if (button) {
            button->Clicked.Add(this, [this, &event] { Raise(event); });
        }
    };
    wire(seePrizesButton, SeePrizesSelected);
    wire(seeScheduleButton, SeeScheduleSelected);
    wire(seeEligibleCardsButton, SeeEligibleCardsSelected);
    wire(feedCardsButton, FeedSelected);
    if (contestMilestonesView) {
        contestMilestonesView->ClaimMilestoneSelected.Add(
            this, [this](MilestonePtr milestone, QString instanceId) {
                // An id made of blanks stops the claim; an accepted id is passed on untrimmed.
                if (milestone && !instanceId.trimmed().isEmpty()) {
                    ClaimMilestoneSelected.Raise(milestone, instanceId);
                }
            });
        contestMilestonesView->ShowMilestoneRewardSelected.Add(this, [this](MilestonePtr milestone) {
            ShowMilestoneRewardSelected.Raise(milestone, RectTransform::Of(Object()));
        });
    }
}

void ContestDetailsView::Raise(Event<Ptr<IContestInfo>>& event) {
    if (contest) {
        event.Raise(contest);
    }
}

bool ContestDetailsView::IsEnabledAndShowing() const {
    return IsActiveAndEnabled() && contest;
}

void ContestDetailsView::ShowLoading() {
    SetActive(true);
    SetLoadingIndicatorVisible(true);
}

// Leaves the object itself active: clearing the contest is what turns IsEnabledAndShowing false
// and silences the buttons.
void ContestDetailsView::Hide() {
    SetLoadingIndicatorVisible(false);
    contestInfoView->Hide();
    if (contestGamesView) {
        contestGamesView->Hide();
    }
    contest.reset();
}

void ContestDetailsView::SetLoadingIndicatorVisible(bool visible) {
    // Switched before the null check, so a view without a loading screen still hides its content
    // while loading.
    content->SetActive(!visible);
    if (!loadingScreen) {
        return;
    }
    if (visible) {
        loadingScreen->ShowDefault();
    } else {
        loadingScreen->Hide();
    }
}

void ContestDetailsView::Show(const Ptr<IContestDetailedInfo>& shown,
                              const MilestoneInstancePtr& milestoneInstanceInfo,
                              const QList<Ptr<IContestGameInfo>>& games, bool completed) {
    SetActive(true);
    contest = shown;
    SetLoadingIndicatorVisible(false);
    objectsToShow.SetActive(true);
    objectsToHide.SetActive(false);
    contestInfoView->Show(shown, completed);
    // The organiser's text, never markup.
    detailsText->SetText(shown ? RichText::Escape(shown->Description()) : QString());
    if (contestGamesView) {
        contestGamesView->Show(games);
    }
    const bool withMilestones = shown && shown->ContestMilestones() &&
                                !shown->ContestMilestones()->isEmpty() && shown->MilestoneEnabled();
    contestMilestonesRoot.SetActive(withMilestones);
    if (withMilestones && contestMilestonesView) {
        contestMilestonesView->Show(*shown->ContestMilestones(), milestoneInstanceInfo);
    }
    swapCountText.SetText(SwapCountText(shown.get(), quickPlaySwapCountText, noSwapLimitText));
}

// Upcoming.

void UpcomingContestDetailsView::Awake() {
    ContestDetailsView::Awake();
    joinButton->Clicked.Add(this, [this] {
        if (upcoming) {
            JoinSelected.Raise(upcoming);
        }
    });
}

// The base Show is not virtual and does not set upcoming. Calling it directly on this view would
// leave the join button acting on the earlier contest, or on none.
void UpcomingContestDetailsView::Show(const Ptr<IContestDetailedInfo>& contest,
                                      const QList<Ptr<IContestGameInfo>>& games) {
    upcoming = contest;
    ContestDetailsView::Show(contest, nullptr, games, false);
    const bool paid = contest && IsPaid(contest->Cost());
    objectsToShowOnFree.SetActive(!paid);
    objectsToShowOnPaid.SetActive(paid);
    if (costView) {
        if (contest) {
            costView->Show(contest->Cost());
        } else {
            costView->Hide();
        }
    }
}

void UpcomingContestDetailsView::Hide() {
    if (costView) {
        costView->Hide();
    }
    upcoming.reset();
    ContestDetailsView::Hide();
}

// Joined.

void JoinedContestDetailsView::Show(const Ptr<IJoinedContestFullInfo>& joined) {
    if (!joined) {
        // A null record still opens the view, with a blank description, no milestones and "---"
        // for the swaps.
        ContestDetailsView::Show(nullptr, nullptr, {}, false);
        return;
    }
    // The definition lives as long as the record that holds it.
    const Ptr<IContestFullInfo> definition(joined, &joined->ContestDefinition());
    // An absent game list becomes an empty one, and only a claimed reward marks the contest as
    // completed.
    ContestDetailsView::Show(definition, joined->ContestMilestoneInstance(),
                             definition->Games().value_or(QList<Ptr<IContestGameInfo>>()),
                             joined->RewardState() == ContestRewardState::CLAIMED);
}

} // namespace Vexlin::Contests
