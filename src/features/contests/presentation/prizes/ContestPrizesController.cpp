/*
 * Shows the prizes of a contest as a list of place ranges with their rewards. The controller takes
 * either a contest id, whose table it fetches on update, or a table its opener already holds, and
 * passes the result to the list. The list turns the table's keys into ranges with RanksOf, stores
 * them beside the prizes under the same indexes, and fills pooled rows from both.
 */
#include "features/contests/presentation/prizes/ContestPrizesController.h"

#include "core/localization/I2Loc.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/typography/RichText.h"
#include "engine/typography/TextItem.h"
#include "features/contests/data/ContestsService.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Contests {
namespace {

/// The localised template when it holds every placeholder, else the fallback.
QString Templated(const QString& localised, std::initializer_list<const char*> placeholders,
                  const QString& fallback) {
    if (localised.isEmpty()) {
        return fallback;
    }
    // A translation that lost a placeholder would drop a place number from the text without any
    // error, so the fallback replaces it.
    for (const char* placeholder : placeholders) {
        if (!localised.contains(placeholder)) {
            return fallback;
        }
    }
    return localised;
}

} // namespace

// A row.

QString ContestPrizeView::RanksText(int firstRank, int lastRank, const QString& single, const QString& range,
                                    const QString& openEnded) {
    const int first = firstRank > 1 ? firstRank : 1;
    const int last = std::max(lastRank, first);
    // A range that is reversed or one place long reads as a single place: (3, 3) gives "3" and (5,
    // 2) gives "5".
    if (first >= lastRank) {
        return Format(Templated(single, {"{0}"}, "{0}"), last);
    }
    // With the fallback patterns, (11, OpenEndedRank) gives "11+" and (4, 10) gives "4 - 10".
    if (last == OpenEndedRank) {
        return Format(Templated(openEnded, {"{0}"}, "{0}+"), first);
    }
    return Format(Templated(range, {"{0}", "{1}"}, "{0} - {1}"), first, last);
}

void ContestPrizeView::Show(std::pair<int, int> range, const Ptr<IContestPrizeInfo>& prize) {
    SetActive(true);
    ranksText->SetText(RanksText(range.first, range.second, I2Loc::Get(rankTemplate),
                                 I2Loc::Get(ranksTemplate), I2Loc::Get(marginalRanksTemplate)));
    // An empty bundle is what the contests hand for a bucket without a reward.
    const RedeemablePtr reward = prize ? prize->Reward() : nullptr;
    const bool hasReward = reward && reward->NumUniqueItems() > 0;
    noPrizeMark.SetActive(!hasReward);
    descriptionText.SetText(prize ? RichText::Escape(prize->Description()) : QString());
    if (hasReward) {
        rewardView->Show(reward);
    } else {
        // Rows are pooled, so a reward left from the bucket shown before has to be hidden.
        rewardView->Hide();
    }
}

void ContestPrizeView::Hide() {
    rewardView->Hide();
    SetActive(false);
}

// The list.

QList<std::pair<int, int>> ContestPrizesView::RanksOf(const QList<int>& keys, int marginalMaxPrizeRank) {
    // Keys 1, 3, 10 give (1, 1), (2, 3), (4, 10). The type is 64 bits wide because adding 1 to a
    // key equal to the largest int would overflow before the clamp could bring it back.
    constexpr qint64 OpenEnded = ContestPrizeView::OpenEndedRank;
    QList<std::pair<int, int>> result;
    for (qsizetype index = 0; index < keys.size(); ++index) {
        // Past a bucket that ends at the largest place there is no further place to start from.
        const int first =
            index == 0 ? 1 : static_cast<int>(std::clamp<qint64>(qint64(keys[index - 1]) + 1, 2, OpenEnded));
        // A key below its own start shrinks to one place: keys 5, 3 give (1, 5), (6, 6).
        int last = std::max(keys[index], first);
        // Applies to the last bucket alone, and a limit below 1 switches it off.
        if (index == keys.size() - 1 && marginalMaxPrizeRank >= 1 && last >= marginalMaxPrizeRank) {
            last = ContestPrizeView::OpenEndedRank;
        }
        result.append({first, last});
    }
    return result;
}

void ContestPrizesView::Show(const std::optional<PrizeTable>& prizes) {
    rows.clear();
    QList<int> keys;
    if (prizes) {
        for (const auto& [key, prize] : *prizes) {
            keys.append(key);
            rows.append(prize);
        }
    }
    ranges = RanksOf(keys, marginalMaxPrizeRank);
    // Comes last, since the row callbacks read `rows` and `ranges`. Without a table both are empty
    // and the count is 0.
    PooledScrollViewCore::Show(static_cast<int>(rows.size()));
}

void ContestPrizesView::OnViewAdded(const Ref<ContestPrizeView>& view, int index) {
    if (view) {
        view->CardSelected.Add(this, [this](Ptr<IContestPrizeInfo> prize, CollectibleModelPtr card) {
            CardSelected.Raise(prize, card);
        });
    }
    OnViewUpdated(view, index);
}

void ContestPrizesView::OnViewRemoved(const Ref<ContestPrizeView>& view, int /*index*/) {
    if (view) {
        // Undoes the subscription of OnViewAdded; without this a reused row would raise each
        // tapped card more than once.
        view->CardSelected.RemoveAll(this);
        view->Hide();
    }
}

void ContestPrizesView::OnViewUpdated(const Ref<ContestPrizeView>& view, int index) {
    // One bounds check covers both lists, as RanksOf returns one range for each key.
    if (view && index >= 0 && index < rows.size()) {
        view->Show(ranges[index], rows[index]);
    }
}

// The screen.

void ContestPrizesController::Awake() {
    UpdateableScreenControllerBase::Awake();
    Init(ServiceLocator::ContestsService(), PopupManager::Instance());
}

void ContestPrizesController::Initialize(const Value& initializerData) {
    using ById = std::tuple<QString, ScreenType>;
    // Cleared first, so that a reopened screen does not mix old input with new. If neither type
    // matches, the screen ends up with an empty list.
    contestId.clear();
    screenType.reset();
    prizes.reset();
    if (const ById* byId = initializerData.Unbox<ById>()) {
        contestId = std::get<0>(*byId);
        screenType = std::get<1>(*byId);
    } else if (const PrizeTable* table = initializerData.Unbox<PrizeTable>()) {
        prizes = *table;
    }
}

void ContestPrizesController::ShowDataLoading() {
    prizesView->ShowLoading();
}

Task<bool> ContestPrizesController::UpdateDataAsync(CancellationToken token) {
    // Without an id there is nothing to fetch, and the table from Initialize is shown as it is.
    if (contestId.isEmpty()) {
        RestartDelayedUpdateData(false);
        prizesView->Show(prizes);
        co_return true;
    }
    const bool joined = screenType == ScreenType::JOINED_CONTEST;
    const auto [table, code, error] =
        co_await contestsService->GetContestPrizesInfo(contestId, joined, token);
    // On failure the update ends here, before the list is touched or the next update is scheduled.
    if (!CheckError(code, error)) {
        co_return false;
    }
    RestartDelayedUpdateData(false);
    prizesView->Show(table);
    co_return true;
}

bool ContestPrizesController::CheckError(ContestPrizesResultCode code, const QString& message) {
    // This code leaves the screen instead of going through the common error check.
    if (code == ContestPrizesResultCode::COMING_SOON) {
        ShowComingSoonAndGoBack();
        return false;
    }
    return CheckUpdateResult(code, "contest prizes", message);
}

} // namespace Vexlin::Contests
