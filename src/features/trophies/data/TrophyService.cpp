/*
 * Turns trophy queries into filter requests, posts them and reduces each answer to a payload or a
 * failure. The request constructors only fill in filters and sorting; the service methods pick the
 * endpoint and send. Finds pass their answer through FindProblemOf and hand the error text back
 * beside the missing list, while both counts go through ReadCount, which keeps the text for the
 * log and returns no number.
 */
#include "features/trophies/data/TrophyService.h"

#include "core/logging/VELog.h"
#include "core/network/Drovel.h"
#include "core/network/NetworkUtility.h"

namespace Vexlin::Trophies {
namespace {

ValueList ListOf(const QStringList& ids) {
    ValueList list;
    for (const QString& id : ids) {
        list.append(id);
    }
    return list;
}

/// The error text of an answer without its payload; null for a good one.
template <class TData>
QString ProblemOf(const ResponseInfo<Response<TData>>& answer, const QString& what) {
    if (!answer.Response) {
        return what + " returned a null response!";
    }
    if (const Error* error = answer.ServerError()) {
        return what + " returned an error! " + error->Reason;
    }
    return {};
}

/// The error text of a find's answer, a missing payload included, logged as an error; null for a good one.
template <class TData>
QString FindProblemOf(const ResponseInfo<Response<TData>>& answer) {
    QString problem = ProblemOf(answer, "Trophy request");
    // A null problem from ProblemOf means that Response is set, so it can be dereferenced here.
    // Callers rely on the same rule for Data once this function returns null.
    if (problem.isNull() && !answer.Response->Data) {
        problem = "Trophy request returned null data!";
    }
    if (!problem.isNull()) {
        VELog::LogError(problem);
    }
    return problem;
}

// Parameters are taken by value because the callers are plain functions that return this task at
// once: a reference to their arguments could dangle after the first suspension.
Task<std::optional<int>> ReadCount(Task<ResponseInfo<Response<CountResponse>>> send, CancellationToken token,
                                   QString what) {
    const auto answer = co_await send;
    // Checked before the answer is examined, so a cancelled count is not logged as an error.
    if (token.IsCancelled()) {
        co_return std::nullopt;
    }
    if (const QString problem = ProblemOf(answer, what); !problem.isNull()) {
        VELog::LogError(problem);
        co_return std::nullopt;
    }
    // A missing payload gives no count, which callers can tell apart from a real count of 0.
    if (!answer.Response->Data) {
        co_return std::nullopt;
    }
    co_return answer.Response->Data->Count;
}

} // namespace

TrophyService::TrophyInstanceRequest::TrophyInstanceRequest(const QString& profileId, bool sortByModified,
                                                            const QString& search) {
    AddFilter(PROFILE_ID_META, profileId);
    if (!search.isEmpty()) {
        // The filter nests as trophy_definition, then internal_name, then KEY_LIKE with the search
        // text. It matches the internal name, not the display name on screen. An empty search adds
        // no filter, so every trophy of the profile qualifies.
        AddFilter("trophy_definition", ValueMap{{"internal_name", ValueMap{{KEY_LIKE, search}}}});
    }
    AddSort("created_at", sortByModified);
}

TrophyService::TrophyInstanceRequest::TrophyInstanceRequest(const QString& profileId,
                                                            const QStringList& definitionIds) {
    AddFilter(PROFILE_ID_META, profileId);
    AddFilter("trophy_definition_id", ListOf(definitionIds));
}

TrophyService::TrophyDefinitionRequest::TrophyDefinitionRequest(
    const std::optional<QStringList>& definitionIds) {
    // No list and an empty list stay distinct: the first sets "id" to an empty Value, the second
    // to an empty ValueList.
    FilterFields->Set("id", definitionIds ? Value(ListOf(*definitionIds)) : Value());
}

TrophyService::TrophyCountRequest::TrophyCountRequest(const QString& profileId) {
    AddFilter(PROFILE_ID_META, profileId);
}

Task<TrophyService::Found<TrophyInstanceData>>
TrophyService::FindTrophyInstances(TrophyInstanceRequest instanceRequest) {
    const auto answer = co_await Drovel::PostForAnswer<TrophyResponseData>(FIND_TROPHY_INSTANCES_ENDPOINT,
                                                                           instanceRequest, {});
    if (const QString problem = FindProblemOf(answer); !problem.isNull()) {
        co_return {std::nullopt, problem};
    }
    // A payload without a list counts as a successful find of nothing, so the caller gets an empty
    // list and a null error text.
    co_return {answer.Response->Data->TrophyInstances.value_or(QList<TrophyInstanceData>{}), QString()};
}

Task<TrophyService::Found<TrophyDefinition>>
TrophyService::FindTrophyDefinitions(TrophyDefinitionRequest instanceRequest, CancellationToken token) {
    const auto answer = co_await Drovel::PostForAnswer<TrophyDefinitionResponseData>(
        FIND_TROPHY_DEFINITIONS_ENDPOINT, instanceRequest, token);
    // Must come before FindProblemOf, which would log whatever the cancelled request left behind.
    if (token.IsCancelled()) {
        co_return {std::nullopt, "Cancelled"};
    }
    if (const QString problem = FindProblemOf(answer); !problem.isNull()) {
        co_return {std::nullopt, problem};
    }
    co_return {answer.Response->Data->TrophyDefinitions.value_or(QList<TrophyDefinition>{}), QString()};
}

Task<std::optional<int>> TrophyService::GetTrophyCountOnly(QString profileId, CancellationToken token) {
    return ReadCount(
        Drovel::PostForAnswer<CountResponse>(TROPHY_COUNT_ENDPOINT, TrophyCountRequest(profileId), token),
        token, "Trophy count request");
}

Task<std::optional<int>> TrophyService::GetTrophyCountByIDs(QString profileId,
                                                            QStringList trophyDefinitionIDs,
                                                            CancellationToken token) {
    // The instance request serves the count endpoint too, since it already filters by both profile
    // and definition ids.
    return ReadCount(Drovel::PostForAnswer<CountResponse>(
                         TROPHY_COUNT_ENDPOINT, TrophyInstanceRequest(profileId, trophyDefinitionIDs), token),
                     token, "Trophy Instance request");
}

} // namespace Vexlin::Trophies
