/*
 * Looks up card models for contests and posts lineups built from them. GetCardsInfo answers from
 * cardInfoCache when it can; otherwise its request joins getCardsInfoRequestStack, and one
 * combined fetch at the end of the frame serves the whole group through callbacks. FetchCardsInfo
 * does the actual download, fills the cache and reads its result back out of it, so the cache is
 * the state that the steps share. AssignLineupSlots goes straight to FetchCardsInfo, without the
 * grouping, and regroups slots and cards by player.
 */
#include "cards/collectibles/CollectibleModel.h"
#include "cards/collectibles/CollectibleService.h"
#include "features/contests/data/ContestsServiceSupport.h"

namespace Vexlin::Contests {

using namespace Support;

namespace {

constexpr auto InvalidRequestData = "Invalid request data";
/// A cached card must stay valid this long to be used without a fetch.
constexpr quint32 CardFreshnessSeconds = 60;

// A list made up of empty strings counts as no request at all, just like an empty list.
bool HasAnyId(const QStringList& ids) {
    return std::ranges::any_of(ids, [](const QString& id) { return !id.isEmpty(); });
}

} // namespace

// Gives the ids that need a fetch. Without caching the list comes back unchanged, empty strings
// and repeats included, so callers pass it through DistinctIds before sending it. With caching, an
// id stays in when MarkUsUsed returns false for it: of "a", "" and "b" with only "a" confirmed,
// the result is just "b".
QStringList ContestsService::CardIDsToDownload(const GetCardsRequestData& request) {
    if (!request.AllowCaching) {
        return request.CardIdList;
    }
    QStringList missing;
    for (const QString& id : request.CardIdList) {
        if (!id.isEmpty() && !cardInfoCache.MarkUsUsed(id, CardFreshnessSeconds)) {
            missing.append(id);
        }
    }
    return missing;
}

// Builds the map from what the cache holds at this moment. An id with no model is left out without
// an error, so a SUCCESS result can hold fewer cards than were asked for, and callers must check
// for each card they need.
CardMap ContestsService::CachedCards(const QStringList& ids) {
    CardMap cards;
    for (const QString& id : NetworkUtility::DistinctIds(ids)) {
        if (const auto model = cardInfoCache.TryGetValue(id)) {
            cards.Set((*model)->Id(), *model);
        }
    }
    return cards;
}

Task<ContestResult<std::optional<CardMap>, CardsInfoResultCode>>
ContestsService::GetCardsInfo(QStringList cardIdList, bool allowCaching, CancellationToken token) {
    if (!HasAnyId(cardIdList)) {
        co_return CardsResult{std::nullopt, CardsInfoResultCode::NOT_EXISTS, InvalidRequestData};
    }
    GetCardsRequestData request{cardIdList, allowCaching, token};
    if (CardIDsToDownload(request).isEmpty()) {
        co_return CardsResult{CachedCards(cardIdList), CardsInfoResultCode::SUCCESS, QString()};
    }
    // The answer arrives later through a callback that holds a copy of this source; copy and
    // original must share one state, or the await below would not finish.
    TaskCompletionSource<CardsResult> answered;
    // Compares what still has to be downloaded, not the raw id lists. Both sides are worked out at
    // each call, since the cache may have changed after a request joined the group.
    const auto isIncluded = [this](const GetCardsRequestData& data, const QList<GetCardsRequestData>& group) {
        QList<QStringList> lists;
        for (const GetCardsRequestData& other : group) {
            lists.append(CardIDsToDownload(other));
        }
        return NetworkUtility::CheckIdListIncluded(CardIDsToDownload(data), lists);
    };
    NetworkUtility::GroupAndExecuteAtEndOfFrame(
        std::move(request), getCardsInfoRequestStack, isIncluded,
        [this](CardRequestStack::Group requests, CardRequestStack::Close close) {
            ExecuteGroupedGetCardsInfoRequestsAsync(std::move(requests), std::move(close));
        },
        [answered](CardsResult result) { answered.TrySetResult(std::move(result)); });
    co_return co_await answered.GetTask();
}

Task<> ContestsService::ExecuteGroupedGetCardsInfoRequestsAsync(CardRequestStack::Group requests,
                                                                CardRequestStack::Close onCompleted) {
    QStringList combined;
    for (const auto& entry : *requests) {
        // Requests with caching on add just their missing ids, those with caching off their whole
        // list.
        combined += CardIDsToDownload(entry.RequestData);
    }
    // Caching is off because the ids were already filtered above. The token is empty so that one
    // cancelled request does not stop the download for the others; each request's own token is
    // checked in the loop. If the cache has come to cover everything meanwhile, the list is empty
    // and the code is NOT_EXISTS, but the cache test in the loop can still answer with SUCCESS.
    const auto [cards, code, error] =
        co_await FetchCardsInfo(NetworkUtility::DistinctIds(combined), false, {});
    onCompleted();
    const bool succeeded = code == CardsInfoResultCode::SUCCESS;
    const bool generalFailure =
        TryCastResponseCode(GeneralResponseCode::UNKNOWN_ERROR, code) != GeneralResponseCode::UNKNOWN_ERROR;
    // Only a fault that another request might not meet is worth asking for each look-up alone.
    const bool retryEach = !succeeded && !generalFailure && requests->size() > 1;
    for (const auto& [request, callback] : *requests) {
        // Checked first, so a cancelled request gets CANCELLED whether the fetch brought its cards
        // or failed.
        if (request.Token.IsCancelled()) {
            callback({std::nullopt, CardsInfoResultCode::CANCELLED, QString()});
        } else if (retryEach) {
            // Not awaited: the single look-ups run side by side, and each one answers its own
            // callback.
            AnswerAlone(request, callback);
        } else if (succeeded || CardIDsToDownload({request.CardIdList, true, {}}).isEmpty()) {
            callback({CachedCards(request.CardIdList), CardsInfoResultCode::SUCCESS, QString()});
        } else {
            // The cards are not all at hand: the look-up hears why, so that its screen can say so.
            callback({std::nullopt, code, error});
        }
    }
}

// Takes its arguments by value because the caller does not wait for it: the group they came from
// may be gone by the time the fetch resumes.
Task<> ContestsService::AnswerAlone(GetCardsRequestData request, CardRequestStack::Callback callback) {
    const CardsResult result =
        co_await FetchCardsInfo(request.CardIdList, request.AllowCaching, request.Token);
    // FetchCardsInfo turns an exception into UNKNOWN_ERROR before it looks at the token, so a
    // cancellation that surfaced as an exception gets its proper code here.
    if (request.Token.IsCancelled()) {
        callback({std::nullopt, CardsInfoResultCode::CANCELLED, QString()});
    } else {
        callback(result);
    }
}

// Downloads the missing cards into the cache and then builds the result from the cache, so old and
// new cards come back together. With caching on, a list of "a", "b" and "c" where "a" is confirmed
// asks the service for "b" and "c" and returns all three if both arrive.
Task<ContestsService::CardsResult> ContestsService::FetchCardsInfo(QStringList cardIdList, bool allowCaching,
                                                                   CancellationToken token) {
    const double start = Now();
    if (!HasAnyId(cardIdList)) {
        co_return CardsResult{std::nullopt, CardsInfoResultCode::NOT_EXISTS, InvalidRequestData};
    }
    const QStringList download = CardIDsToDownload({cardIdList, allowCaching, token});
    if (download.isEmpty()) {
        co_return CardsResult{CachedCards(cardIdList), CardsInfoResultCode::SUCCESS, QString()};
    }
    Collectibles::CollectibleService::BinderDataPtr answer;
    try {
        answer = co_await Collectibles::CollectibleService::Instance()->GetCollectiblesByIdAndFilterAsync(
            NetworkUtility::DistinctIds(download), CurrentProfileId(), "id", token, QString(), false);
    } catch (...) {
        co_return CardsResult{std::nullopt, CardsInfoResultCode::UNKNOWN_ERROR,
                              LogFault("Failed to get cards info: {0}")};
    }
    const double responseTime = Now();
    if (token.IsCancelled()) {
        co_return CardsResult{std::nullopt, CardsInfoResultCode::CANCELLED, QString()};
    }
    if (!answer || !answer->Collectibles) {
        co_return CardsResult{
            std::nullopt, CardsInfoResultCode::UNKNOWN_ERROR,
            Format("Failed to get info for cards with following ID: '{0}'", cardIdList.join(", "))};
    }
    const auto& definitions = *answer->Collectibles;
    // Raises the bound before the cards are added; with a bound smaller than the answer, some of
    // its cards might be gone again before CachedCards reads them. A bound of 100 and 150
    // definitions make it 150, while 80 definitions leave it at 100.
    if (const auto bound = cardInfoCache.MaxCount();
        bound && definitions.size() > static_cast<qsizetype>(*bound)) {
        cardInfoCache.SetMaxCount(static_cast<quint32>(definitions.size()));
    }
    const QString owner = CurrentProfileId();
    for (const auto& definition : definitions) {
        if (definition && !definition->Id.isEmpty()) {
            cardInfoCache.Add(definition->Id,
                              std::make_shared<Collectibles::CollectibleModel>(definition, owner));
        }
    }
    CardMap cards = CachedCards(cardIdList);
    LogSuccessResult("GetCardsInfo", start, responseTime);
    co_return CardsResult{std::move(cards), CardsInfoResultCode::SUCCESS, QString()};
}

// Each card in the lineup must resolve to a model with a player key; one missing card or key ends
// the save before anything is posted. Empty card ids are skipped, and a lineup of empty slots
// alone is still posted, with no players in it.
Task<ContestResult<bool, AssignLineupSlotsResultCode>>
ContestsService::AssignLineupSlots(QString contestInstanceId, AssignedCardMap assignedCardIdList,
                                   LineupMap lineup) {
    using Result = ContestResult<bool, AssignLineupSlotsResultCode>;
    const double start = Now();
    try {
        // Models that the caller already holds go into the cache first, so that the fetch below
        // can find them there.
        for (const auto& [slot, card] : assignedCardIdList) {
            if (!card.first.isEmpty() && card.second) {
                cardInfoCache.Add(card.first, card.second);
            }
        }
        AssignLineupSlotsRequestDTO request;
        request.contest_instance_id = contestInstanceId;
        QStringList cardIds;
        for (const auto& [slot, cardId] : lineup) {
            if (!cardId.isEmpty() && !cardIds.contains(cardId)) {
                cardIds.append(cardId);
            }
        }
        if (!cardIds.isEmpty()) {
            const auto [models, code, error] = co_await FetchCardsInfo(cardIds, true, {});
            if (code != CardsInfoResultCode::SUCCESS) {
                co_return Result{false, TryCastResponseCode(AssignLineupSlotsResultCode::UNKNOWN_ERROR, code),
                                 Format("Failed to get card images: {0}", error)};
            }
            for (const QString& cardId : cardIds) {
                const CollectibleModelPtr* model = models ? models->Find(cardId) : nullptr;
                if (!model || !*model) {
                    // Saving without the card would drop it from the lineup without a word.
                    co_return Result{false, AssignLineupSlotsResultCode::MISSING_CARD,
                                     Format("Failed to assign cards: card '{0}' could not be found", cardId)};
                }
                // One card can sit in several slots: a lineup of 1:A, 2:B, 3:A gives A the slots 1
                // and 3.
                QList<int> slotList;
                for (const auto& [slot, id] : lineup) {
                    if (id == cardId) {
                        slotList.append(slot);
                    }
                }
                const auto& options = (*model)->Options();
                const QString playerKey = options ? options->ExternalKey : QString();
                if (playerKey.isEmpty()) {
                    // Ends in the catch below, which logs it and answers UNKNOWN_ERROR.
                    throw std::runtime_error(
                        Format("Card '{0}' ID={1} has null ExternalKey", (*model)->PrimaryName(), cardId)
                            .toStdString());
                }
                // Cards with the same ExternalKey are gathered under one player. Name and position
                // come from the first of them; a later card adds only its id and slots.
                if (auto* player = request.lineup.Find(playerKey)) {
                    if (auto* existing = player->definition_ids.Find(cardId)) {
                        existing->append(slotList);
                    } else {
                        player->definition_ids.Set(cardId, slotList);
                    }
                } else {
                    AssignLineupSlotsRequestDTO::PlayerDefinition definition;
                    definition.name = (*model)->FullName();
                    definition.position = (*model)->DesignationId();
                    definition.definition_ids.Set(cardId, slotList);
                    request.lineup.Set(playerKey, definition);
                }
            }
        }
        const auto answer = co_await Drovel::Post<>(UPDATE_LINEUP_ENDPOINT, request);
        const double responseTime = Now();
        if (answer) {
            LogSuccessResult("AssignLineupSlots", start, responseTime);
            co_return Result{true, AssignLineupSlotsResultCode::SUCCESS, QString()};
        }
        // CodeOf supplies the code that stands unless the switch knows a closer one for the
        // server's ErrorCode.
        AssignLineupSlotsResultCode code = CodeOf<AssignLineupSlotsResultCode>(answer);
        switch (answer.ErrorCode.value_or(0)) {
        case ContestErrorCodes::ERROR_CODE_CONTEST_LINEUP_MAX_CHANGES_REACHED:
            code = AssignLineupSlotsResultCode::NOT_ENOUGH_SWAPS;
            break;
        case ContestErrorCodes::ERROR_CODE_CONTEST_ALREADY_FINISHED:
            code = AssignLineupSlotsResultCode::ALREADY_FINISHED;
            break;
        case ContestErrorCodes::ERROR_CODE_INELIGIBLE_BOOST:
            code = AssignLineupSlotsResultCode::INELIGIBLE_BOOST;
            break;
        case ContestErrorCodes::ERROR_CODE_OUT_OF_CARD_INSTANCE_LIMIT:
            code = AssignLineupSlotsResultCode::OUT_OF_CARD_INSTANCE_LIMIT;
            break;
        case ContestErrorCodes::ERROR_CODE_MISSING_CARD:
            code = AssignLineupSlotsResultCode::MISSING_CARD;
            break;
        default:
            break;
        }
        co_return Result{false, code, Format("Failed to assign cards: {0}", answer.Error)};
    } catch (...) {
        co_return Result{false, AssignLineupSlotsResultCode::UNKNOWN_ERROR,
                         LogFault("Failed to assign cards: {0}")};
    }
}

} // namespace Vexlin::Contests
