#pragma once

#include "core/caching/Cache.h"
#include "core/config/GameConfig.h"
#include "core/network/RequestGrouping.h"
#include "features/sets/data/SetCollectionService.h"

namespace Vexlin::Sets {

/// How every feature reaches set data: the set detail screen, set lists, the names and images of sets, and
/// the upgrade configurations of upgradeable variants. Look-ups of one frame share one request;
/// configurations learnt stay for the whole run, and variants without one are remembered for a while.
class SetCollectionManager {
public:
    struct SetInfo {
        SetInfo() = default;
        explicit SetInfo(const SetModelPtr& set);
        SetInfo(QString id, QString name, QString image);

        QString Id;
        QString Name;
        QString Image;
    };

    using ConfigMap = StringMap<UpgradeFiltersModelPtr>;
    using InfoMap = StringMap<SetInfo>;
    using ConfigAnswer = std::pair<std::optional<ConfigMap>, QString>;
    using InfoAnswer = std::pair<std::optional<InfoMap>, QString>;
    using SetsAnswer = SetCollectionService::Answer<SetCollectionService::SetList>;

    SetCollectionManager() = delete;

    /// Opens the detail of the set that `data` holds, or fetches the set by id; shows "Sets/SET_NOT_FOUND"
    /// otherwise. Whether the screen was opened.
    static Task<bool> OpenSetDetails(std::optional<SetDetailInitializationData> data, QString setId,
                                     bool clearStack);
    static void ShowInvalidSet();
    static void NavigateToSetDetails(const SetDetailInitializationData& data, bool clearStack);

    /// Null after a failure.
    static Task<std::optional<SetCollectionService::SetList>>
    GetSets(std::shared_ptr<const SetCollectionService::SetCollectionRequest> request);
    static Task<SetsAnswer> GetSets(std::shared_ptr<const SetCollectionService::SetCollectionRequest> request,
                                    CancellationToken token);
    static Task<SetsAnswer> GetSetsByIdAsync(QStringList ids, CancellationToken token = {});

    /// From memory only.
    static UpgradeFiltersModelPtr GetSetVariantConfig(const QString& variantId);
    static bool TryGetSetVariantConfig(const QString& variantId, UpgradeFiltersModelPtr& config);
    /// The map holds every configuration the context brought, not only those asked for.
    static Task<ConfigAnswer> GetSetVariantConfigsAsync(QStringList variantIds, CancellationToken token = {});
    static Task<std::pair<UpgradeFiltersModelPtr, QString>>
    GetGroupedSetVariantConfigAsync(QString variantId, CancellationToken token = {});
    static Task<ConfigAnswer> GetGroupedSetVariantConfigsAsync(QStringList variantIds,
                                                               CancellationToken token = {});
    static Task<InfoAnswer> GetGroupedSetImagesAsync(QStringList setIds, CancellationToken token = {});

private:
    struct PendingRequest {
        QStringList Ids;
        CancellationToken Token;
    };
    using ConfigRequests = RequestStack<PendingRequest, ConfigAnswer>;
    using InfoRequests = RequestStack<PendingRequest, InfoAnswer>;

    struct State {
        ConfigRequests getSetVariantConfigsRequestStack;
        Cache<QString, UpgradeFiltersModelPtr> invalidSetVariantsCache{600, std::nullopt, std::nullopt};
        std::optional<QHash<QString, UpgradeFiltersModelPtr>> upgradeConfigs;
        InfoRequests getSetImagesRequestStack;
        Cache<QString, SetInfo> setImageCache{6000, 500, 20};
        GameConfig::AppName setImageApp = GameConfig::AppName::Unknown; ///< Whose sets the cache holds.
    };
    static State& Static();

    static void StoreConfig(const QString& variantId, const UpgradeFiltersData& data, ConfigMap& result);
    static void CacheSets(const SetsAnswer& answer);
    static Task<> ExecuteGroupedGetSetVariantConfigsRequestsAsync(ConfigRequests::Group requests,
                                                                  ConfigRequests::Close onCompleted);
    static Task<> ExecuteGroupedGetSetImagesRequestsAsync(InfoRequests::Group requests,
                                                          InfoRequests::Close onCompleted);
    static Task<> RetryConfigsAlone(PendingRequest request, ConfigRequests::Callback callback);
    static Task<> RetryImagesAlone(PendingRequest request, InfoRequests::Callback callback);
};

} // namespace Vexlin::Sets
