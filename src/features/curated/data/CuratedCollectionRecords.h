/*
 * Describes the bodies of the curated collection calls as plain records, where each field pairs a
 * member with its name on the wire. Requests carry ids and names, while the responses extend
 * Response<> with a list of their own. An optional field can tell a missing value from an empty
 * one, so readers have to handle both.
 */
#pragma once

#include "core/network/records/PagedRequest.h"
#include "core/network/records/Response.h"

/// The server's records of curated collections: named showcases of cards with an owner, a featured card and
/// likes.
namespace Vexlin::Curated {

// The cards go along with the name in one request. Of the fields, only the tags can be left out; a
// collection without a featured card can only send an empty string.
struct CreateCollectionRequestDTO {
    RECORD(CreateCollectionRequestDTO);
    FIELD(QString, name, "name");
    FIELD(QStringList, collectible_definition_ids, "collectible_definition_ids");
    FIELD(QString, featured, "featured");
    FIELD(std::optional<QStringList>, tags, "tags");
};

// Carries no card ids: the source is named by its id alone, so the cards of the copy are not the
// client's to send.
struct DuplicateCollectionRequestDTO {
    RECORD(DuplicateCollectionRequestDTO);
    FIELD(QString, source_curated_collection_id, "source_curated_collection_id");
    FIELD(QString, new_curated_collection_name, "new_curated_collection_name");
};

/// Collection id to whether it is liked (true) or no longer.
struct LikeCollectionRequestDTO {
    RECORD(LikeCollectionRequestDTO);
    FIELD(StringMap<bool>, preferences, "preferences");
};

// Paging and sorting come from the base; the search text is empty unless set.
struct GetCollectionsInfoRequest : SortedPagedRequest {
    RECORD(GetCollectionsInfoRequest, SortedPagedRequest);
    FIELD(QString, Search, "search", "");
};

/// One collection as the server sends it. What the server works out for the caller is never selected.
struct CollectionDefinition {
    RECORD(CollectionDefinition);
    FIELD(QString, id, "id");
    FIELD(QString, owner_profile_id, "owner_profile_id");
    FIELD(QString, name, "name");
    FIELD(QString, featured, "featured");
    FIELD(DateTime, created_at, "created_at", DateTime::MinValue());
    FIELD(DateTime, modified_at, "modified_at", DateTime::MinValue());
    FIELD(int, num_likers, "num_likers");
    COMPUTED_FIELD(bool, liked_by_me, "liked_by_me");
    COMPUTED_FIELD(int, total_count, "total_count");
    COMPUTED_FIELD(int, owned_count, "owned_count");
    // The limits are optional, so a missing one must not be read as a limit of zero.
    COMPUTED_FIELD(std::optional<int>, max_collectibles_per_cc, "max_collectibles_per_cc");
    COMPUTED_FIELD(std::optional<int>, max_curated_collections, "max_curated_collections");
};

/// A collection with its cards, in the collection's order.
struct DetailedCollectionDefinition : CollectionDefinition {
    // RECORD names the base a second time, so it has to change together with the base in the
    // declaration above.
    RECORD(DetailedCollectionDefinition, CollectionDefinition);
    FIELD(std::optional<QStringList>, collectible_definition_ids, "collectible_definition_ids");
};

struct CreateCollectionResponseDTO : Response<> {
    RECORD(CreateCollectionResponseDTO, Response<>);
    FIELD(std::optional<QList<CollectionDefinition>>, curated_collections, "curated_collections");
};

struct GetCollectionsInfoResponseDTO : Response<> {
    RECORD(GetCollectionsInfoResponseDTO, Response<>);
    // Optional on two levels: the whole list may be missing, and so may a single entry within it.
    // Check both before reading a collection.
    FIELD(std::optional<QList<std::optional<CollectionDefinition>>>, curated_collections,
          "curated_collections");
    FIELD(int, total_count, "total_count");
    COMPUTED_FIELD(std::optional<int>, max_curated_collections, "max_curated_collections");
};

struct GetUserCollectionsDetailedInfoResponseDTO : Response<> {
    RECORD(GetUserCollectionsDetailedInfoResponseDTO, Response<>);
    FIELD(std::optional<QList<DetailedCollectionDefinition>>, curated_collections, "curated_collections");
};

// Pairs one profile with one collection, so an entry tells by itself which collection the like
// belongs to.
struct LikerInfo {
    RECORD(LikerInfo);
    FIELD(QString, liker_profile_id, "liker_profile_id");
    FIELD(QString, curated_collection_id, "curated_collection_id");
};

struct GetCollectionLikersResponseDTO : Response<> {
    RECORD(GetCollectionLikersResponseDTO, Response<>);
    FIELD(std::optional<QList<LikerInfo>>, curated_collection_likers, "curated_collection_likers");
};

} // namespace Vexlin::Curated
