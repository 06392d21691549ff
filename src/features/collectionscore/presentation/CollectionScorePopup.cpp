/*
 * Opens a popup that shows the score at once and fills in the rank when the percentile table
 * arrives. `Initialize` hides both possible outcomes and starts the loading screen; the task then
 * shows either the meter or the notice that the score is too low. The number on the meter is the
 * share of collectors at the top, which is the reverse of the percentile the table gives.
 */
#include "features/collectionscore/presentation/CollectionScorePopup.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/collectionscore/business/CollectionScorePercentileManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/popups/PopupManager.h"
#include "ui/utility/UIUtility.h"

#include <algorithm>

namespace Vexlin::CollectionScore {

void CollectionScorePopup::Show(double collectionScore, int collectibleCount) {
    const auto popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    if (const Ref<CollectionScorePopup> popup = popups->Instantiate<CollectionScorePopup>()) {
        popup->SetActive(true);
        popup->Initialize(collectionScore, collectibleCount);
    }
}

void CollectionScorePopup::Awake() {
    backButton->Clicked.Add(this, &CollectionScorePopup::Close);
}

void CollectionScorePopup::Close() {
    Destroy(Object());
}

void CollectionScorePopup::Initialize(double collectionScore, int collectibleCount) {
    score.SetText(UIUtility::FormatRoundedNumber(collectionScore, 2, true, MidpointRounding::AwayFromZero));
    // Both outcomes stay hidden until the table is there, so neither a rank nor the notice appears
    // too early.
    meterRoot->SetActive(false);
    collectionScoreTooLow->SetActive(false);
    loadingScreenController->ShowDefault();
    // Not awaited: `Initialize` returns while the table may still be on its way.
    ShowRankAsync(collectionScore, collectibleCount);
}

Task<> CollectionScorePopup::ShowRankAsync(double collectionScore, int collectibleCount) {
    const auto manager = CollectionScorePercentileManager::Instance();
    // Not forced, so a table already fetched on this UTC day is used without a request.
    const CollectionScorePercentileManager::Answer answer =
        manager ? co_await manager->FetchCollectionScorePercentiles(false)
                : CollectionScorePercentileManager::Answer{false, nullptr};
    // Hidden before the answer is checked, so that a failed fetch doesn't leave the loading screen
    // up. In that case only the score remains, without rank, notice or card count.
    loadingScreenController->Hide();
    if (!answer.first || !answer.second) {
        co_return;
    }
    // A score of exactly the minimum is ranked, so that no score is left with neither a rank nor the notice.
    if (collectionScore >= MinimumCollectionScore) {
        meterRoot->SetActive(true);
        ShowPercentile(answer.second->GetPercentile(collectionScore));
    } else {
        collectionScoreTooLow->SetActive(true);
        collectionScoreTooLowText->SetText(
            I2Loc::Get("Common/COLLECTION_SCORE_TOO_LOW", {static_cast<int>(MinimumCollectionScore)}));
    }
    ShowCardCount(collectibleCount);
}

void CollectionScorePopup::ShowPercentile(float reached) {
    // A percentile of 0.95 becomes top 5, and 0 becomes top 100. A score that reaches 1 would come
    // out as top 0, so it is shown as top 1, the same as 0.99.
    const double top = reached >= 1.0F ? 1.0 : std::clamp((1.0 - reached) * 100.0, 0.0, 100.0);
    // Formatted as a whole number, which also hides the small float error in a value such as 1.0 -
    // 0.95F.
    const QString number = FormatLocal("{0:0}", top);
    percentile->SetText(
        showOnlyNumbers ? number : I2Loc::Get("ProfileMenu/COLLECTION_SCORE_POPUP_PERCENTILE", {number}));
}

void CollectionScorePopup::ShowCardCount(int collectibleCount) {
    cardsInCollection->SetText(showOnlyNumbers
                                   ? QString::number(collectibleCount)
                                   : I2Loc::Get("Common/CARDS_IN_COLLECTION", {collectibleCount}));
}

} // namespace Vexlin::CollectionScore
