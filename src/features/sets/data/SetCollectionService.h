#pragma once

#include "core/legacy/LegacySetCardMetadataData.h"
#include "core/network/Service.h"
#include "core/network/records/PagedRequest.h"
#include "engine/tasks/Task.h"
#include "features/sets/data/SetModel.h"

#include <functional>

namespace Vexlin::Sets {

/// The server client for sets, waves, variants, per-variant progress and the upgrade configurations of
/// upgradeable variants. It keeps no state.
class SetCollectionService : public Service<SetCollectionService> {
public:
    static constexpr auto GetSetsEndpoint = "collections://sets/index";
    static constexpr auto SetsContextEndpoint = "collections://sets/context";
    static constexpr auto VariantsOverallEndpoint = "collections://variants/overall";
    static constexpr auto VariantsSummaryEndpoint = "collections://variants/summary";
    static constexpr auto VariantsIndexEndpoint = "collections://variants/index";
    static constexpr auto UpgradeFiltersEndpoint = "collections://upgrade_configs/upgrade_filters";
    /// The filter key of a list of set ids.
    static constexpr auto SET_ID_KEY = "id";

    /// A page of sets: `mode` is "all" or "mine", `search` the search text.
    struct SetCollectionRequest : PagedRequest {
        RECORD(SetCollectionRequest, PagedRequest);
        FIELD(QString, mode, "mode", "");
        FIELD(QString, search, "search", "");
    };

    struct VariantsIndexRequest {
        RECORD(VariantsIndexRequest);
        FIELD(QString, wave_id);
    };

    struct VariantsOverallRequest {
        RECORD(VariantsOverallRequest);
        FIELD(QString, set_id);
    };

    struct VariantsSummaryRequest : Request {
        RECORD(VariantsSummaryRequest, Request);
        FIELD(QStringList, variantIds, "variant_ids");
        FIELD(bool, showUpgradables, "upgradables");
    };

    struct UpgradeFiltersRequest {
        RECORD(UpgradeFiltersRequest);
        FIELD(QString, variant_id);
    };

    struct SetCollectionResponse {
        RECORD(SetCollectionResponse);
        FIELD(std::optional<QList<SetData>>, sets);
    };

    struct SetSortFilterResponse {
        RECORD(SetSortFilterResponse);
        FIELD(std::optional<QList<LegacyFilterData>>, Filters, "filters");
        FIELD(std::optional<QList<LegacySortData>>, Sorts, "sorts");
    };

    /// The sorts and filters of the set list, and the upgrade configurations keyed by variant id.
    struct SetsContextResponse : SetSortFilterResponse {
        RECORD(SetsContextResponse, SetSortFilterResponse);
        FIELD(std::optional<StringMap<UpgradeFiltersData>>, upgrade_configs);
    };

    struct VariantsResponse {
        RECORD(VariantsResponse);
        FIELD(std::optional<QList<VariantData>>, variants);
    };
    using VariantsIndexResponse = VariantsResponse;
    using VariantsOverallResponse = VariantsResponse;

    struct VariantsSummaryResponse {
        RECORD(VariantsSummaryResponse);
        FIELD(std::optional<QList<VariantSummaryData>>, Summaries, "summaries");
    };

    struct UpgradeFiltersResponse {
        RECORD(UpgradeFiltersResponse);
        FIELD(std::optional<UpgradeFiltersData>, upgrade_filters);
    };

    /// Exactly one side is set: the result, or an error text.
    template <class T>
    using Answer = std::pair<std::optional<T>, QString>;
    using SetList = QList<SetModelPtr>;
    using VariantList = QList<VariantModelPtr>;
    /// Called once; without a list when the request failed.
    using VariantsCallback = std::function<void(std::optional<VariantList>)>;

    Task<Answer<SetList>> GetSets(std::shared_ptr<const SetCollectionRequest> request,
                                  CancellationToken token = {});
    Task<Answer<SetList>> GetSetsByIdAsync(QStringList setIdList, CancellationToken token = {});
    Task<Answer<SetsContextResponse>> FetchSetsContextAsync(CancellationToken token = {});
    /// Null after a failure.
    Task<std::optional<LegacySetCardMetadataData>> FetchSortsFiltersAsync(CancellationToken token = {});
    /// Null after a failure, or when the variant has no configuration.
    Task<std::optional<UpgradeFiltersData>> GetUpgradeFilters(QString variantId,
                                                              CancellationToken token = {});
    /// Null after a failure.
    Task<std::optional<QList<VariantSummaryData>>> GetVariantsSummary(QStringList variantIds);
    /// A wave's variants.
    void GetVariant(const VariantsIndexRequest& request, VariantsCallback callback);
    /// All variants of a set.
    void GetAllVariants(const VariantsOverallRequest& request, VariantsCallback callback);

private:
    Task<Answer<SetList>> PostSetsAsync(QByteArray body, CancellationToken token);
    Task<> PostVariantsAsync(QString endpoint, QByteArray body, VariantsCallback callback);
};

} // namespace Vexlin::Sets
