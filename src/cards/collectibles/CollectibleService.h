#pragma once

#include "cards/collectibles/BinderRequests.h"
#include "core/network/ResponseInfo.h"
#include "core/network/Service.h"
#include "engine/tasks/Task.h"

#include <functional>

namespace Vexlin::Collectibles {

/// The client of the collectibles binder: the card metadata, card searches by filter, id list and collection
/// mode, id indexes, recent cards, the owner's five marks and the layer definitions of upgraded cards. Card
/// searches that the server calls bad requests are sent again; failed answers become the one server-error
/// popup.
class CollectibleService : public Service<CollectibleService> {
public:
    static constexpr auto ContextEndpoint = "collectibles://collectible_binder/context";
    static constexpr auto BinderFindEndpoint = "collectibles://collectible_binder/find";
    static constexpr auto BinderIndexEndpoint = "collectibles://collectible_binder/index";
    static constexpr auto SetFavoriteEndpoint = "collectibles://collectible_binder/favorite";
    static constexpr auto SetLockedEndpoint = "collectibles://collectible_binder/lock";
    static constexpr auto SetWishListEndpoint = "collectibles://collectible_binder/wishlist";
    static constexpr auto SetTradeListEndpoint = "collectibles://collectible_binder/tradelist";
    static constexpr auto SetFlaggedListEndpoint = "collectibles://collectible_binder/flag";
    static constexpr auto RecentlyAcquiredEndpoint = "collectibles://collectible_binder/recently_acquired";
    static constexpr auto LayerDefinitionsEndpoint = "collectibles://layer_definitions/find";
    static constexpr int DefaultPageCount = 75;

    // The filter and sort fields that the binder understands.
    static constexpr auto PARALLEL_FILTER_KEY = "parallel_id";
    static constexpr auto YEAR_FILTER_KEY = "year";
    static constexpr auto AFFILIATION_FILTER_KEY = "affiliation_id";
    static constexpr auto LEAGUE_FILTER_KEY = "league_id";
    static constexpr auto DESIGNATION_FILTER_KEY = "designation_id";
    static constexpr auto TAGS_FILTER_KEY = "tags";
    static constexpr auto BOOST_FILTER_KEY = "boost";
    static constexpr auto IS_SCORING_FILTER_KEY = "is_scoring";
    static constexpr auto MONGO_ID_FILTER_KEY = "mongo_id";
    static constexpr auto DROVEL_ID_FILTER_KEY = "id";
    static constexpr auto AVAILABILITY_FILTER_KEY = "availability";
    static constexpr auto UNTRADABLE_FILTER_KEY = "untradable";
    static constexpr auto IS_AWARD_FILTER_KEY = "is_award";
    static constexpr auto THEY_NEED_FILTER_KEY = "they_need";
    static constexpr auto I_NEED_FILTER_KEY = "need";
    static constexpr auto INTERNAL_NAME_FILTER_KEY = "internal_name";
    static constexpr auto VISIBLE_COUNT_FILTER_KEY = "visible_count";
    static constexpr auto AFFILIATION_KEY = "affiliation";
    static constexpr auto PARALLEL_KEY = "parallel";
    static constexpr auto NOT_IN = "not_in";
    static constexpr auto ACQUIRED = "acquired";
    static constexpr auto UPGRADABLE_FILTER_KEY = "upgradable";
    static constexpr auto DUPLICATES_SORT_KEY = "duplicates";
    static constexpr auto ORDERED_IDS_SORT_KEY = "ordered_ids";

    using FindRequestPtr = std::shared_ptr<CollectibleFindRequest>;
    using BinderAnswer = ResponseInfo<Response<CollectibleBinderData>>;
    using LayerDefinitionsAnswer = ResponseInfo<Response<LayerDefinitionsResponseData>>;
    using BinderDataPtr = std::shared_ptr<const CollectibleBinderData>;
    using LayerDefinitionsResult = std::pair<std::optional<QList<LayerDefinition>>, QString>;

    /// Null after a failure, with the popup shown.
    Task<std::shared_ptr<const BinderContextData>> GetBinderContextAsync();

    // Null after a failure, with the popup shown, or after the token was cancelled, without it.
    Task<BinderDataPtr> GetCollectiblesAsync(CollectibleFindRequest findRequest,
                                             CancellationToken token = {});
    Task<BinderDataPtr> GetUpgradeableCollectiblesAsync(UpgradeableCollectiblesFindRequest findRequest,
                                                        CancellationToken token = {});
    Task<BinderDataPtr> GetRecentlyCollectedAsync(CancellationToken token, int count);
    Task<BinderDataPtr> GetFavoriteCollectibles(QString ownerProfileId, CancellationToken token = {});

    // The answers after the resends; no value when cancelled or when the send itself failed.
    Task<std::optional<BinderAnswer>> FetchCollectiblesAsync(CollectibleFindRequest findRequest,
                                                             CancellationToken token = {});
    Task<std::optional<BinderAnswer>>
    FetchUpgradeableCollectiblesAsync(UpgradeableCollectiblesFindRequest findRequest,
                                      CancellationToken token = {});
    Task<std::optional<BinderAnswer>> FetchRecentlyCollectedAsync(CancellationToken token, int count);

    /// The cards of the ids, matched against the field `filterId` ("id"); the order of the list when asked.
    Task<BinderDataPtr> GetCollectiblesByIdAndFilterAsync(QStringList entityIdList, QString profileId,
                                                          QString filterId, CancellationToken token,
                                                          QString search, bool keepOrder);
    Task<BinderDataPtr> GetCollectiblesByIdAndFilterAsync(QStringList entityIdList, QString profileId,
                                                          QString filterId, CancellationToken token, int page,
                                                          int pageCount, QString search, bool keepOrder);
    /// A page count below 1 means one page of all the ids. Entries of `filter` replace those of the ids.
    Task<BinderDataPtr> GetCollectiblesByIdAndFilterAsync(QStringList entityIdList, QString profileId,
                                                          QString filterId, CancellationToken token, int page,
                                                          int pageCount, QString search,
                                                          std::optional<ValueList> sorts,
                                                          std::optional<ValueMap> filter);

    /// The ids of the matching cards, ordered by the category's field. Null after a failure or cancellation.
    Task<std::optional<QStringList>> GetIndices(CancellationToken token, QString categoryName, QString mode,
                                                QString profileId, std::optional<ValueMap> filter,
                                                QString searchText);
    Task<std::optional<QStringList>> GetUpgradeablesIndices(CancellationToken token, QString categoryName,
                                                            QString profileId, std::optional<ValueMap> filter,
                                                            QString searchText);

    // A refused mark answers counts of 0 with `Failed` set, after the popup.
    Task<std::shared_ptr<const CollectiblePreferenceData>>
    SetFavoritePreferences(CollectiblePreferenceRequestData requestData);
    Task<std::shared_ptr<const CollectiblePreferenceData>>
    SetLockedPreferences(CollectiblePreferenceRequestData requestData);
    Task<std::shared_ptr<const CollectiblePreferenceData>>
    SetWishListPreferences(CollectiblePreferenceRequestData requestData);
    Task<std::shared_ptr<const CollectiblePreferenceData>>
    SetTradeListPreferences(CollectiblePreferenceRequestData requestData);
    Task<std::shared_ptr<const CollectiblePreferenceData>>
    SetFlaggedPreferences(CollectiblePreferenceRequestData requestData);
    Task<std::shared_ptr<const CollectiblePreferenceData>>
    SetCollectiblePreferences(CollectiblePreferenceRequestData requestData, QString endpoint);

    /// The definitions, or an error text that the caller shows as it sees fit; "Cancelled" when cancelled.
    Task<LayerDefinitionsResult> FetchLayerDefinitionsAsync(QStringList definitionIds,
                                                            CancellationToken token = {});

    /// A bad request, or no answer while the network is up (or when the setting says so).
    static bool NeedsRetry(long responseCode);

private:
    template <class TAnswer>
    using Sender = std::function<Task<TAnswer>(CancellationToken)>;

    Task<std::optional<BinderAnswer>> ProcessCollectiblesRequest(Sender<BinderAnswer> send,
                                                                 CancellationToken token);
    template <class TAnswer>
    Task<std::optional<TAnswer>> ProcessRetryRequest(Sender<TAnswer> send, CancellationToken token,
                                                     QString dataName);
    Task<BinderDataPtr> ReadCollectibles(Task<std::optional<BinderAnswer>> fetch, CancellationToken token);
    Task<std::optional<QStringList>> SendIndexRequest(CollectibleIndexRequestData request,
                                                      QString categoryName, CancellationToken token);

    /// The select list of the layer definitions, made once.
    static const ValueList& fetchLayerDefinitions();
};

} // namespace Vexlin::Collectibles
