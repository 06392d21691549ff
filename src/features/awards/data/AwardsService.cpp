/*
 * Sends the award requests and boils each answer down to a payload or nothing. The request
 * constructors set the page, filters and sorting; each call then awaits its answer and hands it to
 * one shared check, which shows the error popup on a failure. Callers therefore tell a failure
 * from an empty result by the null or empty optional alone.
 */
#include "features/awards/data/AwardsService.h"

#include "core/network/Drovel.h"
#include "core/network/NetworkUtility.h"
#include "engine/text/Format.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Awards {
namespace {

constexpr int FirstPage = 1;

template <class T>
using Answer = ResponseInfo<Response<T>>;

void ShowServerError(const ResponseInfoBase& answer, const QString& description = {}) {
    if (const auto popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup(answer, description);
    }
}

/// The payload, or null after showing the server-error popup. `errorFails` also refuses an envelope that
/// carries an error; the others only ask for a payload.
template <class T>
std::shared_ptr<T> PayloadOf(const Answer<T>& answer, bool errorFails, const QString& description = {}) {
    // The order matters, as each test dereferences what the one before it found present.
    const bool failed =
        !answer.Info || !answer.Response || !answer.Response->Data || (errorFails && answer.Response->Error);
    if (failed) {
        ShowServerError(answer, description);
        return nullptr;
    }
    // Copied, so that the payload outlives the answer it came in.
    return std::make_shared<T>(*answer.Response->Data);
}

} // namespace

AwardsService::ClaimableAwardRequest::ClaimableAwardRequest(const QString& profileId) {
    Page = FirstPage;
    PageCount = DefaultPageCount;
    AddFilter(PROFILE_ID_FILTER_KEY, profileId);
    // The same word that AwardModel reads as Claimable, so claimed awards stay out of the list.
    AddFilter(INSTANCE_STATUS_FILTER_KEY, "granted");
    AddSort(EARNED_AT_SORT_KEY, true);
}

AwardsService::AwardProgressRequest::AwardProgressRequest(const QString& searchTerm) {
    Page = FirstPage;
    PageCount = DefaultPageCount;
    // Trimming only decides whether there is a term: three spaces add no search, while " gold " is
    // sent with its spaces.
    if (!searchTerm.trimmed().isEmpty()) {
        AddSearchTerm(AWARD_PROGRESS_SEARCH_KEY, searchTerm);
    }
}

Task<std::shared_ptr<AwardsService::ClaimAwardResponseData>>
AwardsService::ClaimAward(ClaimAwardRequest request) {
    const auto answer =
        co_await Drovel::PostForAnswer<ClaimAwardResponseData>(CLAIM_AWARDS_ENDPOINT, request);
    // A claim whose envelope carries an error counts as failed even when a payload came with it.
    co_return PayloadOf(answer, true, Format("{0} failed to claim award", "AwardsService"));
}

Task<std::shared_ptr<AwardsService::GrantedAwardResponseData>> AwardsService::GetGrantedAwards() {
    const auto answer =
        co_await Drovel::PostForAnswer<GrantedAwardResponseData>(GRANTED_AWARDS_ENDPOINT, Request());
    co_return PayloadOf(answer, true);
}

Task<std::optional<QList<SetAwardInstance>>>
AwardsService::GetClaimableAwards(ClaimableAwardRequest request) {
    const auto answer =
        co_await Drovel::PostForAnswer<ClaimableAwardResponseData>(CLAIMABLE_AWARDS_ENDPOINT, request);
    // Here a payload is enough, even beside an error in the envelope.
    const auto data = PayloadOf(answer, false);
    if (!data) {
        // Empty optional for a failure; a user with nothing to claim gets an empty list.
        co_return std::nullopt;
    }
    co_return data->Awards;
}

Task<std::shared_ptr<AwardsService::AwardProgressResponseData>>
AwardsService::GetAwardsProgress(AwardProgressRequest request) {
    const auto answer =
        co_await Drovel::PostForAnswer<AwardProgressResponseData>(AWARDS_PROGRESS_ENDPOINT, request);
    co_return PayloadOf(answer, true);
}

Task<std::optional<int>> AwardsService::GetNumClaimableAwardsCountOnly() {
    // A plain GET, unlike the posts above, since it sends no request record.
    const auto answer = co_await NetworkUtility::CreateGetWebRequest<Response<CountResponse>>(
                            AWARD_COUNT_ENDPOINT, Server::Drovel, {})
                            .SendAsync({});
    const auto data = PayloadOf(answer, false, "Something went wrong when trying to fetch the Award count");
    if (!data) {
        co_return std::nullopt;
    }
    // A count of 0 is a real answer and differs from the empty optional of a failure.
    co_return data->Count;
}

} // namespace Vexlin::Awards
