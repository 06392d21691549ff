/*
 * Sends the customization requests and unwraps their answers. Each public call builds its request,
 * hands it to Send and wraps the payload. Send throws on cancellation and gives null for the other
 * failures, which the public calls turn into a default answer with Ok false. An answer with Ok
 * true can still hold an empty payload, so callers have to check both.
 */
#include "features/customization/data/CustomizationService.h"

#include "core/config/GameConfig.h"
#include "core/network/Drovel.h"
#include "engine/tasks/OperationCancelled.h"

namespace Vexlin::Customization {
namespace {

constexpr auto FindAvailableEndpoint = "users://customization_definitions/find_available";
constexpr auto FindEndpoint = "users://customization_instances/find";
constexpr auto FindCreateEndpoint = "users://customization_instances/find_create";
constexpr auto SelectEndpoint = "users://customization_instances/select";

struct FetchDefinitionsResponse {
    RECORD(FetchDefinitionsResponse);
    FIELD(std::optional<QList<CustomizationDefinitionData>>, Definitions, "customization_definitions");
};

struct FetchCustomizationResponse {
    RECORD(FetchCustomizationResponse);
    FIELD(std::optional<QList<CustomizationData>>, Instances, "customization_instances");
};

struct CustomizationInstanceResponse {
    RECORD(CustomizationInstanceResponse);
    // A pointer, so that a successful answer can still say there is no instance.
    FIELD(std::shared_ptr<CustomizationData>, Instance, "customization_instance");
};

struct SelectCustomizationRequest {
    RECORD(SelectCustomizationRequest);
    FIELD(QString, CustomizationType, "customization_type");
    FIELD(QString, CustomizationSelection, "customization_selection");
};

// Uses the same two keys and the same endpoint as the single selection, with a list under each key
// in place of one string.
struct SelectMultipleCustomizationsRequest {
    RECORD(SelectMultipleCustomizationsRequest);
    FIELD(QStringList, CustomizationTypes, "customization_type");
    FIELD(QStringList, CustomizationSelections, "customization_selection");
};

/// Sends, and gives the payload when the envelope has one. A cancelled call cancels the caller.
template <class T>
Task<std::shared_ptr<T>> Send(const char* operation, const char* endpoint, auto request,
                              CancellationToken token) {
    // The request is a by-value parameter and so lives in the coroutine frame during the wait. The
    // operation and endpoint are kept as bare pointers, so they must outlive the call, as string
    // literals do.
    const auto answer = co_await Drovel::PostForAnswer<T>(endpoint, request, token);
    // The token is asked as well as the answer, since it can be cancelled once the answer is
    // already in. This comes before the checks below, so a cancelled call logs no failure.
    if (answer.IsCancelled || token.IsCancelled()) {
        throw OperationCancelled();
    }
    const QString name = QString("CustomizationService.") + operation;
    if (!answer.Response) {
        VELog::LogError(name + " : Invalid response!");
        co_return nullptr;
    }
    // An envelope without data is a milder case than no envelope at all: a warning here, an error
    // above. The caller gets null for both.
    if (!answer.Response->Data) {
        VELog::LogWarning(name + " : response data is null!");
        co_return nullptr;
    }
    co_return std::make_shared<T>(*answer.Response->Data);
}

// Takes one id or a list of ids, as a Value can hold either.
Request ProfileFilter(const Value& profileIds) {
    Request request;
    request.AddFilter(CustomizationService::ProfileIdFilterKey, profileIds);
    return request;
}

} // namespace

Task<CustomizationAnswer<CustomizationOptionsPtr>>
CustomizationService::FetchDefinitions(CancellationToken token) {
    Request request;
    // Lower case makes the filter independent of how the configuration spells the app string.
    request.AddFilter(Request::FILTER_ON_APP, GameConfig::AppString().toLower());
    const auto data =
        co_await Send<FetchDefinitionsResponse>("FetchDefinitions", FindAvailableEndpoint, request, token);
    if (!data) {
        co_return {};
    }
    // Data without a definitions list still counts as success: the table is then empty and its
    // constructor logs the warning.
    co_return {true, std::make_shared<CustomizationOptions>(data->Definitions)};
}

Task<CustomizationAnswer<std::optional<QList<CustomizationData>>>>
CustomizationService::FetchCustomizations(QStringList profileIds, CancellationToken token) {
    // A filter by a list matches any of its ids, and an empty list is still sent as one.
    const Request request = ProfileFilter(ValueList(profileIds.begin(), profileIds.end()));
    const auto data =
        co_await Send<FetchCustomizationResponse>("FetchCustomizations", FindEndpoint, request, token);
    if (!data) {
        co_return {};
    }
    // The list may be absent even though the call succeeded.
    co_return {true, data->Instances};
}

Task<CustomizationAnswer<CustomizationDataPtr>>
CustomizationService::FetchCreateCustomization(QString ownProfileId, CancellationToken token) {
    const auto data = co_await Send<CustomizationInstanceResponse>(
        "FetchCreateCustomization", FindCreateEndpoint, ProfileFilter(ownProfileId), token);
    if (!data) {
        co_return {};
    }
    co_return {true, data->Instance};
}

Task<CustomizationAnswer<CustomizationDataPtr>>
CustomizationService::SelectCustomization(QString customizationType, QString customizationSelection) {
    const SelectCustomizationRequest request{.CustomizationType = customizationType,
                                             .CustomizationSelection = customizationSelection};
    // The empty token means that the caller has no way to cancel a selection once it is sent.
    const auto data =
        co_await Send<CustomizationInstanceResponse>("SelectCustomization", SelectEndpoint, request, {});
    if (!data) {
        co_return {};
    }
    co_return {true, data->Instance};
}

Task<CustomizationAnswer<CustomizationDataPtr>>
CustomizationService::SelectMultipleCustomizations(QStringList customizationTypes,
                                                   QStringList customizationSelections) {
    const SelectMultipleCustomizationsRequest request{.CustomizationTypes = customizationTypes,
                                                      .CustomizationSelections = customizationSelections};
    const auto data = co_await Send<CustomizationInstanceResponse>("SelectMultipleCustomizations",
                                                                   SelectEndpoint, request, {});
    if (!data) {
        co_return {};
    }
    co_return {true, data->Instance};
}

} // namespace Vexlin::Customization
