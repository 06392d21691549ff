#pragma once

#include "cards/collectibles/CollectibleDefinition.h"
#include "core/network/Service.h"
#include "core/network/records/Request.h"
#include "engine/tasks/Task.h"
#include "features/packs/data/PackDefinitionModel.h"

namespace Vexlin::Packs {

/// The client of the packs endpoints: opens a user's packs, lists and counts them, and looks up pack
/// definitions.
class PacksService : public Service<PacksService> {
public:
    static constexpr auto OpenEndpoint = "packs://pack_instances/open";
    static constexpr auto FindEndpoint = "packs://pack_instances/find";
    static constexpr auto GET_LIMBO_COUNT = "packs://pack_instances/unopened_count";
    static constexpr auto FIND_PACK_DEFINITIONS_ENDPOINT = "packs://pack_definitions/find";

    struct OpenPacksRequest {
        RECORD(OpenPacksRequest);
        FIELD(QStringList, PackInstanceIds, "pack_instance_ids");
    };

    /// One opened pack with the cards found in it.
    struct OpenPacksResponseInstanceData {
        RECORD(OpenPacksResponseInstanceData);
        FIELD(PackInstanceModel, PackInstance, "pack_instance");
        FIELD(QList<Collectibles::CollectibleInstanceModel>, CollectibleInstances, "collectible_instances");
    };

    struct OpenPacksResponse {
        RECORD(OpenPacksResponse);
        FIELD(QList<OpenPacksResponseInstanceData>, OpenPacksInstanceData, "instance_data");
        FIELD(StringMap<PackDefinitionModel>, PackDefinitions, "pack_definitions");
    };

    struct FindPacksRequest : Request {
        RECORD(FindPacksRequest, Request);
        FindPacksRequest() = default;
        FindPacksRequest(const QString& ownerType, const QString& ownerId);
    };

    struct FindPacksResponse {
        RECORD(FindPacksResponse);
        FIELD(std::optional<QList<PackInstanceModel>>, PackInstances, "pack_instances");
    };

    struct PackDefinitionResponseData {
        RECORD(PackDefinitionResponseData);
        FIELD(std::optional<QList<PackDefinitionModel>>, PackDefinitions, "pack_definitions");
    };

    using OpenedPacks = std::shared_ptr<OpenPacksResponse>;
    using FoundDefinitions = std::pair<std::optional<QList<PackDefinitionModel>>, QString>;

    /// Opens the packs and shows nothing: the caller judges the answer, which is null when no envelope came
    /// or the server refused.
    Task<OpenedPacks> OpenPacks(QStringList packInstanceIds, CancellationToken token = {});
    /// As OpenPacks, but a failure shows the server-error popup.
    Task<OpenedPacks> OpenPacksAsync(QStringList packInstanceIds);
    /// The packs of one owner; null, after the server-error popup, on failure.
    Task<std::optional<QList<PackInstanceModel>>> FindPacksAsync(QString ownerType, QString profileId);
    /// The number of unopened packs; null, after the server-error popup, on failure.
    Task<std::optional<int>> FindLimboPackCountOnly();
    /// The definitions, or none and the logged error text; "Cancelled" once the token is.
    Task<FoundDefinitions> FindPackDefinitions(QStringList definitionIds, CancellationToken token = {});
};

} // namespace Vexlin::Packs
