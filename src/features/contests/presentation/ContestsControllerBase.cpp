/*
 * Gives the contest screens their common ground: event tracking, "coming soon" popups and the card
 * detail view. The card overloads narrow down to a list of ids with a start index, which is then
 * looked up through the contests service and opened as a detail view. Init has to run before that,
 * as it sets the service pointer.
 */
#include "features/contests/presentation/ContestsControllerBase.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/text/Format.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/collection/presentation/detail/CollectibleDetailsOpener.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Contests {

// One static buffer serves every contest controller, so a contest announced on one screen counts
// as announced on the others.
Buffer<QString>& ContestsControllerBase::ProcessedCompletedContestsBuffer() {
    static Buffer<QString> buffer(50);
    return buffer;
}

// metadata is a flat list of keys and values in turn. A last key without a value is ignored: "a",
// "1", "b" adds only a = 1.
void ContestsControllerBase::TrackContestEvent(const QString& eventKey, const QString& contestId,
                                               const QStringList& metadata) {
    AnalyticsMetadata pairs{{"contest_id", contestId}};
    for (qsizetype index = 0; index + 1 < metadata.size(); index += 2) {
        pairs.Set(metadata[index], metadata[index + 1]);
    }
    AnalyticsManager::TrackEventMetadata(eventKey, pairs);
    AnalyticsManager::TrackEvent(eventKey);
}

// Only the address of the service is kept, so the service must outlive the controller.
void ContestsControllerBase::Init(IContestsService& service, const Ref<PopupManager>& popupManager) {
    ScreenControllerBase::Init(popupManager);
    contestsService = &service;
}

void ContestsControllerBase::ShowComingSoon() {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(I2Loc::Get("Common/Coming Soon"), std::nullopt, std::nullopt, std::nullopt,
                            {this, [this] { RestartDelayedUpdateData(false); }});
    }
}

void ContestsControllerBase::ShowComingSoonAndGoBack() {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(I2Loc::Get("Common/Coming Soon"), std::nullopt, std::nullopt, std::nullopt,
                            {this, [this] { NavigateBack(); }});
    }
}

void ContestsControllerBase::ShowCardDetails(const QString& cardId) {
    if (cardId.isEmpty()) {
        return;
    }
    ShowCardDetails(QStringList{cardId}, 0);
}

// Opens the details of the whole lineup, starting at the chosen slot's card. Does nothing when
// there is no lineup or the slot is empty.
void ContestsControllerBase::ShowCardDetails(const IJoinedContestInfo& contest,
                                             const IContestSlotInfo& slot) {
    if (!contest.LineupSlots() || !slot.IsAssigned()) {
        return;
    }
    QStringList ids;
    int startIndex = -1;
    for (const auto& lineupSlot : *contest.LineupSlots()) {
        if (!lineupSlot->IsAssigned()) {
            continue;
        }
        // The index counts assigned cards, not slots, and is read before the card is appended.
        // With slot 1 filled, slot 2 empty and slot 3 chosen, it is 1, not 2. A slot that is not
        // in the lineup leaves it at -1, which later becomes 0.
        if (startIndex < 0 && lineupSlot->Id() == slot.Id()) {
            startIndex = static_cast<int>(ids.size());
        }
        ids.append(lineupSlot->AssignedCardId());
    }
    ShowCardDetails(ids, startIndex);
}

void ContestsControllerBase::ShowCardDetails(const QStringList& ids, int startIndex) {
    if (ids.isEmpty()) {
        return;
    }
    ShowCollectibleDetailsAsync(ids, startIndex, RenewCollectibleDetailsToken());
}

Task<> ContestsControllerBase::ShowCollectibleDetailsAsync(QStringList ids, int startIndex,
                                                           CancellationToken token) {
    std::optional<CardMap> found;
    {
        // The guard lives in this inner block so that the loading screen is gone before the detail
        // view opens.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        // Duplicates are removed for the look-up only. The view gets the full list, because
        // startIndex points into it: for a, a, b with start 2, the shortened list would have no
        // such entry.
        QStringList distinct = ids;
        distinct.removeDuplicates();
        found = co_await GetCollectibleDetailsAsync(distinct, token);
    }
    // Failures were already shown by GetCollectibleDetailsAsync, so nothing more is said here.
    if (token.IsCancelled() || !found) {
        co_return;
    }
    co_await CollectibleDetail::OpenLocalCollectibleDetail(
        CollectibleDetail::CollectibleDetailsOpener::Ordered(ids, std::max(startIndex, 0), *found), 0,
        CollectibleDetail::CollectibleDetailModeData::Contests);
}

// Returns nullopt on cancellation, failure and an empty answer alike. Cancellation is silent, and
// the other two show their error here, so callers need not.
Task<std::optional<CardMap>> ContestsControllerBase::GetCollectibleDetailsAsync(QStringList collectiblesIDs,
                                                                                CancellationToken token) {
    const auto [cards, code, error] = co_await contestsService->GetCardsInfo(collectiblesIDs, false, token);
    if (code == CardsInfoResultCode::CANCELLED || token.IsCancelled()) {
        co_return std::nullopt;
    }
    // The separator brings the inner quotes and the message the outer ones: ids a and b read 'a',
    // 'b'.
    const QString ids = collectiblesIDs.join("', '");
    if (code != CardsInfoResultCode::SUCCESS) {
        ShowError(code,
                  Format("{0} failed to load data to show CDV for cards with '{1}' ID because of an error: "
                         "[{2}]<#818181> - {3}",
                         metaObject()->className(), ids, EnumName(code), error),
                  QString());
        co_return std::nullopt;
    }
    // The code is SUCCESS at this point and would say nothing about the error, so -1 is passed
    // instead.
    if (!cards || cards->IsEmpty()) {
        ShowError(
            -1,
            Format("{0} failed to load data to show CDV for cards with '{1}' ID because of unknown error",
                   metaObject()->className(), ids),
            QString());
        co_return std::nullopt;
    }
    co_return cards;
}

} // namespace Vexlin::Contests
