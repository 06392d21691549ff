#pragma once

#include "cards/collectibles/BinderContext.h"
#include "core/network/records/PagedRequest.h"

namespace Vexlin::Collectibles {

/// A page of a search by words.
struct SearchPagedRequest : PagedRequest {
    RECORD(SearchPagedRequest, PagedRequest);
    FIELD(QString, Search, "search", "");
};

struct CollectibleFindRequestBase : SearchPagedRequest {
    RECORD(CollectibleFindRequestBase, SearchPagedRequest);
    /// Whose collection.
    FIELD(QString, ProfileId, "profile_id", "");
    /// A collection mode.
    FIELD(QString, Mode, "mode", "");
};

struct CollectibleFindRequest : CollectibleFindRequestBase {
    RECORD(CollectibleFindRequest, CollectibleFindRequestBase);
    FIELD(QStringList, CollectibleTypes, "collectible_types", QStringList{"card"});
};

/// Sent with the filter "upgradable".
struct UpgradeableCollectiblesFindRequest : CollectibleFindRequest {
    RECORD(UpgradeableCollectiblesFindRequest, CollectibleFindRequest);
};

struct CollectibleIndexRequestDataBase : Request {
    RECORD(CollectibleIndexRequestDataBase, Request);
    FIELD(QString, search, "search", "");
    FIELD(QString, profileId, "profile_id", "");
};

struct CollectibleIndexRequestData : CollectibleIndexRequestDataBase {
    RECORD(CollectibleIndexRequestData, CollectibleIndexRequestDataBase);
    FIELD(QString, mode, "mode", "");
    FIELD(QStringList, collectibleTypes, "collectible_types", QStringList{"card"});
};

struct UpgradeablesIndexRequestData : CollectibleIndexRequestData {
    RECORD(UpgradeablesIndexRequestData, CollectibleIndexRequestData);
};

/// Card id to the mark's new state.
struct CollectiblePreferenceRequestData {
    RECORD(CollectiblePreferenceRequestData);
    FIELD(StringMap<bool>, CollectibleIdsAndStatus, "preferences");
};

/// A page of cards.
struct CollectibleBinderData {
    RECORD(CollectibleBinderData);
    FIELD(std::optional<QList<std::shared_ptr<UnopenableCollectibleDefinitionDTO>>>, Collectibles,
          "collectible_definitions");
    /// Of all matches, not only this page.
    FIELD(int, TotalCount, "total_count");
};

struct CollectibleIndexResponseData {
    RECORD(CollectibleIndexResponseData);
    FIELD(std::optional<QStringList>, index);
};

/// The answer of a mark. `Failed` is set by the app, not the server: a refused mark is then told from a mark
/// that changed nothing.
struct CollectiblePreferenceData {
    RECORD(CollectiblePreferenceData);
    FIELD(int, CountChanged, "count");
    /// Cards that now carry the mark.
    FIELD(int, TotalCount, "total_count");
    /// Marks still allowed.
    FIELD(int, RemainingCount, "remaining_count");

    bool Failed = false;
};

/// What an upgrade layer of a card draws.
struct LayerDefinition {
    RECORD(LayerDefinition);
    FIELD(QString, id);
    FIELD(QString, tag);
    FIELD(QString, Template, "template");
    FIELD(QString, upgrade_exclusive);
    /// Component, option group, option: value.
    FIELD(std::optional<StringMap<StringMap<ValueMap>>>, components);
};

struct LayerDefinitionsResponseData {
    RECORD(LayerDefinitionsResponseData);
    FIELD(std::optional<QList<LayerDefinition>>, layer_definitions);
};

} // namespace Vexlin::Collectibles
