#pragma once

#include "core/network/Service.h"
#include "core/network/records/PagedRequest.h"
#include "engine/tasks/Task.h"
#include "engine/text/DateTime.h"

namespace Vexlin::Trophies {

/// A kind of trophy.
struct TrophyDefinition {
    RECORD(TrophyDefinition);
    /// Shown as the date of a trophy that is not earned.
    FIELD(DateTime, CreatedAt, "created_at");
    FIELD(QString, Id, "id");
    FIELD(QString, DisplayName, "display_name");
    FIELD(QString, Image, "image");
};

/// One trophy that a profile has earned.
struct TrophyInstanceData {
    RECORD(TrophyInstanceData);
    FIELD(QString, ProfileId, "profile_id");
    FIELD(QString, Id, "id");
    FIELD(DateTime, CreatedAt, "created_at");
    FIELD(std::optional<Trophies::TrophyDefinition>, TrophyDefinition, "trophy_definition");
};

/// The client of the trophy endpoints: a profile's earned trophies page by page, definitions by id, and
/// counts.
class TrophyService : public Service<TrophyService> {
public:
    static constexpr auto FIND_TROPHY_INSTANCES_ENDPOINT = "dispensary://trophy_instances/find";
    static constexpr auto FIND_TROPHY_DEFINITIONS_ENDPOINT = "dispensary://trophy_definitions/find";
    static constexpr auto TROPHY_COUNT_ENDPOINT = "dispensary://trophy_instances/owned_count";
    static constexpr auto PROFILE_ID_META = "profile_id";

    struct TrophyResponseData {
        RECORD(TrophyResponseData);
        FIELD(std::optional<QList<TrophyInstanceData>>, TrophyInstances, "trophy_instances");
    };

    struct TrophyDefinitionResponseData {
        RECORD(TrophyDefinitionResponseData);
        FIELD(std::optional<QList<TrophyDefinition>>, TrophyDefinitions, "trophy_definitions");
    };

    /// A profile's earned trophies, newest first unless asked otherwise, or those of some definitions.
    struct TrophyInstanceRequest : PagedRequest {
        RECORD(TrophyInstanceRequest, PagedRequest);
        TrophyInstanceRequest() = default;
        TrophyInstanceRequest(const QString& profileId, bool sortByModified, const QString& search);
        TrophyInstanceRequest(const QString& profileId, const QStringList& definitionIds);
    };

    struct TrophyDefinitionRequest : Request {
        RECORD(TrophyDefinitionRequest, Request);
        TrophyDefinitionRequest() = default;
        explicit TrophyDefinitionRequest(const std::optional<QStringList>& definitionIds);
    };

    struct TrophyCountRequest : Request {
        RECORD(TrophyCountRequest, Request);
        TrophyCountRequest() = default;
        explicit TrophyCountRequest(const QString& profileId);
    };

    template <class T>
    using Found = std::pair<std::optional<QList<T>>, QString>;

    /// The instances, or no list and an error text, which is logged.
    Task<Found<TrophyInstanceData>> FindTrophyInstances(TrophyInstanceRequest instanceRequest);
    /// The definitions, or no list and an error text; "Cancelled", unlogged, once the token is.
    Task<Found<TrophyDefinition>> FindTrophyDefinitions(TrophyDefinitionRequest instanceRequest,
                                                        CancellationToken token = {});
    /// No count after a failure, never 0.
    Task<std::optional<int>> GetTrophyCountOnly(QString profileId, CancellationToken token = {});
    Task<std::optional<int>> GetTrophyCountByIDs(QString profileId, QStringList trophyDefinitionIDs,
                                                 CancellationToken token = {});
};

} // namespace Vexlin::Trophies
