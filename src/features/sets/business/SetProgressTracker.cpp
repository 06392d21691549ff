/*
 * Works out how many cards of each set variant the user owned before a redemption. The input
 * methods tally the cards by variant and by card, `Execute` starts `Compute` on those tallies, and
 * `GetExecuteTask` lets others await the same result. All cards must be added before `Execute`,
 * because the variants to ask for are read when it starts.
 */
#include "features/sets/business/SetProgressTracker.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/prefs/AppSettings.h"
#include "features/sets/data/SetCollectionService.h"

namespace Vexlin::Sets {

void SetProgressTracker::AddInputElement(const Collectibles::CollectibleModelPtr& card) {
    input.append(card);
    Record(card);
}

void SetProgressTracker::SetInput(QList<Collectibles::CollectibleModelPtr> cards) {
    input = std::move(cards);
    for (const Collectibles::CollectibleModelPtr& card : input) {
        Record(card);
    }
}

void SetProgressTracker::Record(const Collectibles::CollectibleModelPtr& card) {
    // Such a card stays in `input` but belongs to no variant, so it has no part in the progress.
    if (!card || !card->Set() || card->Set()->VariantId.isEmpty()) {
        return;
    }
    const QString variantId = card->Set()->VariantId;
    collectibleSetDatas.TryAdd(variantId, *card->Set());
    variantIds[variantId].insert(card->Id());
    // Counts copies in the input, while the total below is the card's latest owned count. A card
    // that comes twice has a change of 2.
    cardCountChange[card->Id()] += 1;
    cardCountTotal[card->Id()] = card->OwnedCount();
}

Task<SetProgressTracker::Result> SetProgressTracker::Execute() {
    // Leaves the completion source unset, so `GetExecuteTask` also gives an empty result at once
    // unless an earlier run set it.
    if (!AppSettings::GetValueForSetting<bool>(AppSettings::PROGRESS_SUMMARY_ENABLED) || input.isEmpty()) {
        return Task<Result>::Completed({});
    }
    const TaskCompletionSource<Result> completion;
    // Stored before `Compute` starts, so that others can already await the result while it runs.
    executeCompletionSource = completion;
    Compute(completion);
    return completion.GetTask();
}

Task<SetProgressTracker::Result> SetProgressTracker::GetExecuteTask() const {
    // Nothing has been started yet; a finished empty result keeps the caller from waiting for
    // good.
    if (!executeCompletionSource) {
        return Task<Result>::Completed({});
    }
    return executeCompletionSource->GetTask();
}

// A failed summary, or one naming a variant that was not asked for, is skipped: the celebration waiting on
// the result must always be released.
Task<> SetProgressTracker::Compute(TaskCompletionSource<Result> completion) {
    const auto summaries =
        co_await SetCollectionService::Instance()->GetVariantsSummary(collectibleSetDatas.Keys());
    StringMap<SetProgressDataStore> stores;
    for (const VariantSummaryData& summary : summaries.value_or(QList<VariantSummaryData>())) {
        if (!collectibleSetDatas.Find(summary.VariantId)) {
            continue;
        }
        // With 8 owned now, card A at change 2 of total 2 and card B at change 1 of total 3, only
        // A is new, so the previous count is 7. A new card lowers it by one, however many copies
        // came.
        int previousOwnedCount = summary.OwnedCount;
        for (const QString& cardId : variantIds.value(summary.VariantId)) {
            // Every copy the user holds came with this redemption: the card is new.
            if (cardCountChange.value(cardId) >= cardCountTotal.value(cardId)) {
                --previousOwnedCount;
            }
        }
        // Variants of the same set share one store, created by the first of them.
        if (!stores.Find(summary.SetId)) {
            stores.Add(summary.SetId, {});
        }
        stores.Find(summary.SetId)
            ->VariantData.append(std::make_shared<const VariantProgressModel>(summary, previousOwnedCount));
        AnalyticsManager::ImmediateTrackEventMetadata("store.purchase.set_progress_bar_displayed",
                                                      {{"set_id", summary.SetId},
                                                       {"set_name", summary.SetName},
                                                       {"variant_name", summary.VariantName},
                                                       {"variant_id", summary.VariantId}});
    }
    completion.TrySetResult(stores.Values());
}

} // namespace Vexlin::Sets
