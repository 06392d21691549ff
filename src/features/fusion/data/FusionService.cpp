/*
 * Sends the requests for fusions and set upgrades and reduces each answer to what callers can use.
 * The hub, start, claim, skip and count calls log a failure and return null, an empty result,
 * false or none. The set and token calls return a Result with a code and an error text instead.
 * Only a failed start shows a popup from here; after the others, telling the user is left to the
 * caller. Analytics events go out once an answer has passed its check, so failed calls are not
 * tracked.
 */
#include "features/fusion/data/FusionService.h"

#include "cards/collectibles/BinderRequests.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/network/Drovel.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Fusion {
namespace {

// An envelope can arrive with an error or without its payload, so all three conditions count. The
// callers read Data only after this has returned true.
template <class T>
bool IsAnswered(const ResponseInfo<Response<T>>& answer) {
    return answer.Response && answer.Response->Data && !answer.ServerError();
}

void ShowServerError(const ResponseInfoBase& answer) {
    // Without a popup manager instance the error passes without a popup.
    if (const auto popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup(answer);
    }
}

QString ErrorText(const ResponseCheck& check) {
    // Tests for null and not for empty: a QString that was set to empty text is passed on
    // unchanged.
    return check.Error.isNull() ? QStringLiteral("Unknown error") : check.Error;
}

} // namespace

const std::optional<QStringList>& UpgradingResponse::CollectibleIdList() const {
    // The outer optional tells whether the list was worked out, the inner one whether the answer
    // had a list at all. The first call fills the cache, even through a const object, so a later
    // change of Data does not show. Two copies of one card give its id twice.
    if (!collectibleIdList) {
        std::optional<QStringList> ids;
        if (Data && Data->Collectibles && Data->Collectibles->CollectibleInstances) {
            ids.emplace();
            for (const auto& instance : *Data->Collectibles->CollectibleInstances) {
                ids->append(instance.CollectibleDefinitionId);
            }
        }
        collectibleIdList = std::move(ids);
    }
    return *collectibleIdList;
}

// An empty key means that the code has no text of its own, and sends CheckForFusionErrors to the
// general server-error popup.
QString FusionService::StartErrorKey(int code) {
    switch (code) {
    case FUSION_LOCKED_CARDS:
        return "Crafting/CANNOT_CRAFT_LOCKED_CARDS";
    case FUSION_NOT_ENOUGH_COLLECTIBLES:
        return "Crafting/Not Enough Cards";
    case FUSION_NOT_ENOUGH_COLLECTIBLES_BECAUSE_LOCKS:
        return "Error/PROFILE_COLLECTIBLE_LOCKED_ERROR";
    case FUSION_GLOBAL_LIMIT:
        return "Crafting/GLOBAL_LIMIT_ERROR";
    case FUSION_USER_LIMIT:
        return "Crafting/USER_LIMIT_ERROR";
    default:
        return {};
    }
}

Task<std::shared_ptr<FusionHubResponse>>
FusionService::FetchFusionHubAsync(std::optional<CancellationToken> token) {
    const CancellationToken cancel = token.value_or(CancellationToken());
    const auto answer = co_await Drovel::PostForAnswer<std::shared_ptr<FusionHubResponse>>(
        MY_CRAFTS_ENDPOINT, PagedRequest(), cancel);
    // Looked at before the answer is judged, so that a cancelled request is not logged as an
    // error. Callers get null in both cases and must ask their own token to tell them apart.
    if (cancel.IsCancelled()) {
        co_return nullptr;
    }
    if (!IsAnswered(answer)) {
        VELog::LogError("Crafting Hub returned null or error!");
        co_return nullptr;
    }
    co_return answer.Response->Data;
}

// True means that the start failed and that the popup was already requested here, so callers need
// not show another. False guarantees a payload with a run in it, which StartFusionAsync
// dereferences without a further check.
bool FusionService::CheckForFusionErrors(const ResponseInfo<Response<FusionStartResponse>>& result) {
    // Without an envelope there is no server error to read, so this must come before the code is
    // looked at.
    if (!result || !result.Envelope) {
        ShowServerError(result);
        return true;
    }
    const Error* error = result.ServerError();
    if (!error) {
        // An answer without its payload started nothing that the app could show.
        if (!result.Response || !result.Response->Data || !result.Response->Data->FusionInstance) {
            ShowServerError(result);
            return true;
        }
        return false;
    }
    const QString key = StartErrorKey(error->NorkaCode);
    const QString message = key.isEmpty() ? QString() : I2Loc::Get(key);
    // A known code whose key yields no text also falls through to the general popup, so the user
    // does not get an empty message. The server's own reason goes to the log, the translated text
    // to the user.
    if (!message.isEmpty()) {
        VELog::LogError(error->Reason);
        if (const auto popups = PopupManager::Instance()) {
            PopupData popup;
            popup.title = I2Loc::Get("Common/Error");
            popup.message = message;
            popups->Instantiate(popup);
        }
        return true;
    }
    ShowServerError(result);
    return true;
}

Task<FusionService::StartResult> FusionService::StartFusionAsync(QString fusionId,
                                                                 QList<StringMap<int>> inputs) {
    // The inputs are moved into the request, while the id is copied because the analytics event
    // needs it afterwards.
    const FusionStartRequest request{.FusionId = fusionId, .Inputs = std::move(inputs)};
    const auto answer = co_await Drovel::PostForAnswer<FusionStartResponse>(START_ENDPOINT, request);
    if (CheckForFusionErrors(answer)) {
        VELog::LogError("Fusion Start returned null or error!");
        // The empty result has a null run, which marks the failure.
        co_return {};
    }
    AnalyticsManager::TrackCraftingEvent("crafting.started_craft", fusionId);
    const FusionStartResponse& started = *answer.Response->Data;
    co_return {started.FusionInstance, started.FusionProgressData};
}

Task<std::shared_ptr<FusionClaimResponse>> FusionService::ClaimFusionAsync(QString fusionId) {
    FusionRequest request;
    // The id is sent as the id of the run, not of the recipe, so callers must pass the crafting
    // instance id.
    request.CraftingInstanceId = fusionId;
    const auto answer =
        co_await Drovel::PostForAnswer<std::shared_ptr<FusionClaimResponse>>(CLAIM_ENDPOINT, request);
    if (!IsAnswered(answer)) {
        VELog::LogError("Fusion Claim returned null or error!");
        co_return nullptr;
    }
    const auto& claim = answer.Response->Data;
    // A claim without redemption data is still a success; its prize is then tracked as empty text.
    const QString prize =
        claim->RedemptionResponseData ? claim->RedemptionResponseData->ToString() : QString();
    AnalyticsManager::TrackCraftingEvent("crafting.claimed", fusionId,
                                         {{"craft_id", fusionId}, {"craft_prize", prize}});
    co_return claim;
}

// Both ids are plain strings, so swapping them would compile: the recipe comes first, the run
// second. The cost is sent as given.
Task<bool> FusionService::SkipCraftAsync(QString definitionId, QString instanceId, int skipCost) {
    FusionSkipRequest request;
    request.CraftingInstanceId = instanceId;
    request.Cost = skipCost;
    request.CraftingDefinitionId = definitionId;
    const auto answer = co_await Drovel::PostForAnswer<FusionSkipResponse>(SKIP_ENDPOINT, request);
    if (!IsAnswered(answer)) {
        VELog::LogError("Fusion Skip returned null or error!");
        co_return false;
    }
    AnalyticsManager::TrackCraftingEvent("crafting.skipped", instanceId);
    co_return true;
}

Task<std::optional<int>> FusionService::GetClaimableCraftsCountOnly() {
    // Uses a fresh token, so callers have no way to cancel the count.
    const auto answer = co_await NetworkUtility::CreateGetWebRequest<Response<CountResponse>>(
                            CLAIMABLE_CRAFTS_ENDPOINT, Server::Drovel)
                            .SendAsync(CancellationToken());
    if (!IsAnswered(answer)) {
        VELog::LogError("Fusion Claimable count returned null or error!");
        // None is kept apart from 0, which is a valid answer meaning that nothing waits to be
        // claimed.
        co_return std::nullopt;
    }
    co_return answer.Response->Data->Count;
}

Task<FusionService::Result<std::optional<FusionService::UpgradeableSetsPage>>>
FusionService::GetUpgradeableSetsAsync(int page, int pageCount, QString search, ValueList sorts,
                                       ValueMap filter, std::optional<CancellationToken> token) {
    constexpr auto Failure = "Failed to get upgradeable sets info: ";
    // Pages count from 1, so page 0 is refused before anything is sent.
    if (page < 1) {
        co_return {std::nullopt, GeneralResponseCode::UNKNOWN_ERROR, "Page cannot be less than 1"};
    }
    // A page count of 0 passes; negative ones are refused.
    if (pageCount < 0) {
        co_return {std::nullopt, GeneralResponseCode::UNKNOWN_ERROR, "Page cannot be less than 0"};
    }
    const CancellationToken cancel = token.value_or(CancellationToken());
    // Exceptions from building or sending the request end up as a failed Result, so awaiting
    // callers do not have to catch them.
    try {
        Collectibles::SearchPagedRequest request;
        request.Page = page;
        request.PageCount = pageCount;
        for (const auto& [key, value] : filter) {
            request.FilterFields->Set(key, value);
        }
        // Sorts and search text are written only when given; otherwise the request keeps its own
        // defaults.
        if (!sorts.isEmpty()) {
            *request.Sorts = sorts;
        }
        if (!search.isEmpty()) {
            request.Search = search;
        }
        const auto result =
            co_await Drovel::Post<UpgradeableSetsDTO>(UpgradeableSetsEndpoint, request, cancel);
        // Cancellation has its own code and no text, and is checked first so that it is not
        // reported as a failed request.
        if (cancel.IsCancelled()) {
            co_return {std::nullopt, GeneralResponseCode::CANCELLED, {}};
        }
        if (!result) {
            co_return {std::nullopt, result.Code, Failure + ErrorText(result)};
        }
        // A success without a payload still returns a page, with no sets added to it. Failures
        // carry no page at all, which is how callers tell them apart.
        UpgradeableSetsPage found;
        if (result.Data) {
            found.totalCount = result.Data->total_count;
            if (result.Data->my_upgrade_sets) {
                for (const UpgradeableSetDTO& set : *result.Data->my_upgrade_sets) {
                    found.sets.append(std::make_shared<UpgradeableSetDTO>(set));
                }
            }
        }
        co_return {std::move(found), GeneralResponseCode::SUCCESS, ""};
    } catch (const std::exception& exception) {
        VELog::LogError(Failure + QString(exception.what()));
        co_return {std::nullopt, GeneralResponseCode::UNKNOWN_ERROR, Failure + QString(exception.what())};
    }
}

Task<FusionService::Result<int>> FusionService::GetSetTokensAsync(QString setId,
                                                                  std::optional<CancellationToken> token) {
    // Refused before sending, because the id is both the filter of the request and the key for
    // finding the balance in the answer.
    if (setId.isEmpty()) {
        co_return {0, GeneralResponseCode::UNKNOWN_ERROR, "Set Id cannot be null"};
    }
    const CancellationToken cancel = token.value_or(CancellationToken());
    try {
        SetTokensRequest request;
        request.AddFilter("collection_id", setId);
        const auto result = co_await Drovel::Post<SetTokensDTO>(MySetTokensEndpoint, request, cancel);
        if (cancel.IsCancelled()) {
            co_return {0, GeneralResponseCode::CANCELLED, {}};
        }
        if (!result) {
            co_return {0, result.Code, "Failed to get set tokens: " + ErrorText(result)};
        }
        // Stays 0 when the answer has no entry for the set, and that is still a success. A failure
        // returns 0 as well, so callers must read the code before trusting the number.
        int balance = 0;
        if (result.Data && result.Data->SetTokens) {
            for (const auto& tokens : *result.Data->SetTokens) {
                // The set is matched again although the request filters by it, so a balance of
                // another set is not returned. The first match wins.
                if (tokens.CollectionId == setId) {
                    balance = tokens.CurrencyBank;
                    break;
                }
            }
        }
        co_return {balance, GeneralResponseCode::SUCCESS, ""};
    } catch (const std::exception& exception) {
        const QString text = "Failed to get sets tokens: " + QString(exception.what());
        VELog::LogError(text);
        co_return {0, GeneralResponseCode::UNKNOWN_ERROR, text};
    }
}

Task<FusionService::Result<std::shared_ptr<UpgradingResponse>>>
FusionService::UpgradeAsync(QString setId, StringMap<int> collectibleIdList) {
    // The arguments are moved into the parameters of the shared coroutine, which take them by
    // value and so live until it finishes, although this function returns at once.
    return ExecUpgradingAsync(UpgradingType::UPGRADE, std::move(setId), std::move(collectibleIdList));
}

Task<FusionService::Result<std::shared_ptr<UpgradingResponse>>>
FusionService::BurnAsync(QString setId, StringMap<int> collectibleIdList) {
    return ExecUpgradingAsync(UpgradingType::BURN, std::move(setId), std::move(collectibleIdList));
}

Task<FusionService::Result<std::shared_ptr<UpgradingResponse>>>
FusionService::ExecUpgradingAsync(UpgradingType type, QString setId, StringMap<int> collectibleIdList) {
    if (setId.isEmpty()) {
        co_return {nullptr, GeneralResponseCode::UNKNOWN_ERROR, "Set Id cannot be null"};
    }
    // An upgrade or burn without cards is refused here, before a request goes out.
    if (collectibleIdList.IsEmpty()) {
        co_return {nullptr, GeneralResponseCode::UNKNOWN_ERROR, "Collectible Id list cannot be null"};
    }
    // Upgrade and burn differ only in the endpoint and in the word used in error texts.
    const bool upgrade = type == UpgradingType::UPGRADE;
    const QString failure = QString("Failed to ") + (upgrade ? "upgrade" : "burn") + ": ";
    try {
        const UpgradingRequest request{.CollectionId = setId, .Inputs = collectibleIdList};
        // Asks for the whole UpgradingResponse and not just its payload, because callers read the
        // tokens and card ids through its methods. The fresh token means that callers cannot
        // cancel the request once it is under way.
        const auto answer = co_await NetworkUtility::CreatePostWebRequest<UpgradingResponse>(
                                upgrade ? UpgradeEndpoint : BurnEndpoint, request, Server::Drovel)
                                .SendAsync(CancellationToken());
        const ResponseCheck check = NetworkUtility::CheckResponse(answer);
        // Both the check and the payload must hold. A passed check without a payload becomes
        // UNKNOWN_ERROR below, since its own code would report no failure; a failed check keeps
        // its code.
        if (check && answer.Response && answer.Response->Data) {
            co_return {answer.Response, GeneralResponseCode::SUCCESS, ""};
        }
        // A success without its payload spent tokens that nothing can show: a failure to the caller.
        const GeneralResponseCode code = check ? GeneralResponseCode::UNKNOWN_ERROR : check.Code;
        // The response may be set even on this failure path, so callers must go by the code and
        // not by a non-null pointer.
        co_return {answer.Response, code, failure + ErrorText(check)};
    } catch (const std::exception& exception) {
        VELog::LogError(failure + QString(exception.what()));
        co_return {nullptr, GeneralResponseCode::UNKNOWN_ERROR, failure + QString(exception.what())};
    }
}

} // namespace Vexlin::Fusion
