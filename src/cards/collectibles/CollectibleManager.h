#pragma once

#include "cards/collectibles/CollectibleEvents.h"
#include "cards/collectibles/CollectibleService.h"
#include "core/caching/Cache.h"
#include "core/network/RequestGrouping.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"

namespace Vexlin::Collectibles {

/// The one long-lived owner of card data. It loads the card metadata at start-up, turns server records into
/// `CollectibleModel`s, answers look-ups by id (those of one frame share one request) from caches named by
/// the caller, and holds the layer definitions of upgraded cards.
class CollectibleManager : public StartupSingleton<CollectibleManager>, public IStartupSystemAsync {
public:
    using CollectibleMap = StringMap<CollectibleModelPtr>;
    using CacheKey = std::pair<QString, QString>;
    /// Keyed by owner prefix (empty for the signed-in user) and card id.
    using CollectibleCache = Cache<CacheKey, CollectibleModelPtr>;
    using LayerDefinitionMap = StringMap<LayerDefinitionModelPtr>;
    using LayerDefinitionsAnswer = std::pair<std::optional<LayerDefinitionMap>, QString>;
    using VariantLayerDefinitionsAnswer =
        std::pair<std::pair<std::optional<LayerDefinitionMap>, UpgradeFiltersModelPtr>, QString>;

    /// A page of cards. `Failed` tells a refused request from one that found nothing.
    struct CardPage {
        QList<CollectibleModelPtr> Cards;
        int TotalCount = 0;
        bool Failed = false;
    };

    static constexpr quint32 CacheExpirySeconds = 600;
    static constexpr quint32 CacheMaxCount = 200;
    static constexpr quint32 CacheMaxCountStep = 10;
    /// A card counts as cached only if it stays valid this much longer.
    static constexpr quint32 FreshnessMarginSeconds = 60;
    static constexpr quint32 ClearProtectionSeconds = 80;

    CollectibleManager();
    ~CollectibleManager() override;

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override;

    // Metadata.
    Task<bool> InitializeBinderSettings();
    /// Replaces every table, or none: a context with a repeated id fails and leaves the tables as they were.
    bool InitializeBinderSettings(const std::shared_ptr<const BinderContextData>& binderContextData);
    void CreateParallelDict(const QList<ParallelDTO>& parallelData);
    void CreateAffiliationDict(const QList<AffiliationDTO>& affiliationData);

    // Null for a missing or unknown id, and before the metadata has loaded.
    ParallelModelPtr GetParallel(const QString& id) const;
    AffiliationModelPtr GetAffiliation(const QString& id) const;
    AffiliationModelPtr GetAffiliationByExternalKey(const QString& key) const;
    std::shared_ptr<const DesignationDTO> GetDesignation(const QString& id) const;
    std::shared_ptr<const LeagueDTO> GetLeague(const QString& id) const;
    std::shared_ptr<const TemplateDTO> GetTemplate(const QString& id) const;
    std::shared_ptr<const UITemplateDTO> GetUITemplate(const QString& id) const;
    std::shared_ptr<const MeshTemplateDTO> GetMeshTemplate(const QString& id) const;
    std::optional<CategoryDTO> GetCategoryData(const QString& categoryName) const;
    std::optional<SortDTO> GetSortData(const QString& sortName) const;
    std::optional<FilterDTO> GetFilterData(const QString& filterName) const;
    /// "upgradeables" falls back to the fusion screen's categories.
    std::shared_ptr<const ScreenBinderSettingsDTO> GetScreenBinderSettingsDTOFor(const QString& screen) const;

    const std::shared_ptr<const BinderSettingsDTO>& BinderSettingsDto() const { return binderSettingsDto; }
    const std::optional<StringMap<ParallelModelPtr>>& Parallels() const { return parallels; }
    const std::optional<StringMap<AffiliationModelPtr>>& Affiliations() const { return affiliations; }

    // Cards by id. A page count of 0 means all ids on one page.
    Task<std::optional<CollectibleMap>> GetCollectiblesByIdAsync(QStringList collectibleIdList,
                                                                 QString profileId, QString cacheTag,
                                                                 CancellationToken token, bool keepOrder);
    Task<std::optional<CollectibleMap>> GetCollectiblesByIdAsync(QStringList ids, QString profileId,
                                                                 QString cacheTag, CancellationToken token,
                                                                 int page, int pageCount, bool keepOrder);
    Task<std::pair<std::optional<CollectibleMap>, int>>
    GetCollectiblesByIdAsync(QStringList ids, QString profileId, QString cacheTag, CancellationToken token,
                             QString search, bool keepOrder);
    Task<std::pair<std::optional<CollectibleMap>, int>>
    GetCollectiblesByIdAsync(QStringList ids, QString profileId, QString cacheTag, CancellationToken token,
                             int page, int pageCount, QString search, bool keepOrder);
    Task<std::pair<std::optional<CollectibleMap>, int>>
    GetCollectiblesByIdAsync(QStringList ids, QString profileId, QString cacheTag, CancellationToken token,
                             int page, int pageCount, QString search, std::optional<ValueList> sorts,
                             std::optional<ValueMap> filter);

    /// The signed-in user's cards; the look-ups of one frame share one request.
    Task<std::optional<CollectibleMap>> GetGroupedCollectiblesByIdAsync(QStringList collectibleIdList,
                                                                        QString cacheTag,
                                                                        CancellationToken token = {});

    /// Null for a null tag; any other text, the empty one too, names a cache.
    CollectibleCache* GetCache(const QString& cacheTag);
    /// The signed-in user's copies only.
    void RemoveCollectiblesFromCache(const QStringList& collectibles);
    int ClearPool(const QString& key, float percentageToClear);
    int ClearPool(float percentageToClear);
    void OnRedemptionAcquired(const RedemptionAcquiredEvent& event);
    void OnCraftingStarted(const CraftingStartedEvent& event);
    void OnCollectiblesUpgrading(const CollectiblesUpgradingEvent& event);

    // Searches. No value when cancelled.
    Task<std::optional<CardPage>> GetCollectiblesAsync(CollectibleFindRequest findRequest,
                                                       CancellationToken token = {});
    Task<std::optional<CardPage>> GetCollectiblesAsync(std::optional<ValueMap> filter,
                                                       std::optional<ValueList> sort, QString mode,
                                                       QString search, QString profileId, int page,
                                                       int pageCount, CancellationToken token = {});
    Task<std::optional<CardPage>> GetCollectiblesWithCount(CollectibleFindRequest request,
                                                           CancellationToken token = {});
    Task<std::optional<CardPage>>
    GetUpgradeableCollectiblesWithCount(UpgradeableCollectiblesFindRequest request,
                                        CancellationToken token = {});
    Task<std::optional<CardPage>> GetCollectiblesByIdAndProfileAsync(QStringList entityIdList,
                                                                     QString profileId,
                                                                     CancellationToken token = {});
    Task<std::optional<CardPage>> GetRecentlyCollectedAsync(CancellationToken token, int count);
    Task<std::optional<CardPage>> GetRandomFavoriteCollectibles(QString ownerProfileId, int numCollectibles,
                                                                CancellationToken token = {});
    Task<std::optional<QStringList>> GetIndices(CancellationToken cancellationToken, QString categoryName,
                                                QString mode, QString profileId,
                                                std::optional<ValueMap> filter, QString searchText);

    // The five marks. A refused one answers `Failed`.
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

    static QList<CollectibleModelPtr>
    CreateCollectibleModelsFromData(const QList<std::shared_ptr<UnopenableCollectibleDefinitionDTO>>& records,
                                    const QString& ownerProfileId);
    /// For the stored profile id; null for no records.
    static std::optional<QList<CollectibleModelPtr>> ConvertCollectiblesDataToModel(
        const std::optional<QList<std::shared_ptr<UnopenableCollectibleDefinitionDTO>>>& records);

    // Layer definitions.
    Cache<QString, LayerDefinitionModelPtr>& DefinitionsCache();
    bool TryGetLayerDefinitions(const QStringList& definitionIds, LayerDefinitionMap& definitions);
    std::optional<LayerDefinitionMap> GetLayerDefinitions(const QStringList& definitionIds);
    bool TryGetLayerDefinitions(const QString& variantId, int level, LayerDefinitionMap& definitions,
                                UpgradeFiltersModelPtr& variantConfig);
    std::optional<LayerDefinitionMap> GetLayerDefinitions(const QString& variantId, int level);
    Task<LayerDefinitionsAnswer> GetLayerDefinitionsAsync(QStringList definitionIds,
                                                          CancellationToken token = {});
    Task<LayerDefinitionsAnswer> GetGroupedLayerDefinitionsAsync(QStringList definitionIds,
                                                                 CancellationToken token = {});
    Task<VariantLayerDefinitionsAnswer> GetGroupedLayerDefinitionsAsync(QString variantId, int level,
                                                                        CancellationToken token = {});

private:
    struct PendingCardRequest {
        QStringList Ids;
        QStringList MissingIds;
        QString CacheTag;
        CancellationToken Token;
        /// The ids that were fresh in the cache when asked, so that storing the answer cannot lose them.
        CollectibleMap Held;
    };
    struct PendingLayerRequest {
        QStringList Ids;
        CancellationToken Token;
    };
    using CardRequests = RequestStack<PendingCardRequest, std::optional<CollectibleMap>>;
    using LayerRequests = RequestStack<PendingLayerRequest, LayerDefinitionsAnswer>;

    Task<> ExecuteGroupedGetCollectiblesRequestsAsync(CardRequests::Group members, QString profileId,
                                                      CardRequests::Close onCompleted);
    Task<> ExecuteGroupedGetLayerDefinitionsRequestsAsync(LayerRequests::Group members,
                                                          LayerRequests::Close onCompleted);
    Task<> DeliverAlone(PendingCardRequest member, QString profileId, CardRequests::Callback callback);
    Task<> DeliverLayersAlone(PendingLayerRequest member, LayerRequests::Callback callback);
    Task<std::optional<CardPage>> ReadPage(Task<CollectibleService::BinderDataPtr> fetch,
                                           QString ownerProfileId, CancellationToken token);

    /// The owner part of a cache key: empty for the signed-in user.
    static QString OwnerPrefix(const QString& profileId);
    /// Drops the signed-in user's entries when another profile has signed in since they were stored.
    void FollowCurrentProfile();
    static void GrowToFit(CollectibleCache& cache, int count);

    StringMap<std::shared_ptr<CollectibleCache>> collectiblesCaches;
    CardRequests getCollectiblesRequestStack;
    std::shared_ptr<const BinderSettingsDTO> binderSettingsDto;
    std::optional<StringMap<ParallelModelPtr>> parallels;
    std::optional<StringMap<AffiliationModelPtr>> affiliations;
    std::optional<StringMap<AffiliationModelPtr>> affiliationsExternalKeys;
    std::optional<StringMap<std::shared_ptr<const DesignationDTO>>> designations;
    std::optional<StringMap<std::shared_ptr<const LeagueDTO>>> leagues;
    std::optional<StringMap<std::shared_ptr<const TemplateDTO>>> templates;
    std::optional<StringMap<std::shared_ptr<const UITemplateDTO>>> uiTemplates;
    std::optional<StringMap<std::shared_ptr<const MeshTemplateDTO>>> meshTemplates;
    LayerRequests getLayerDefinitionsRequestStack;
    std::unique_ptr<Cache<QString, LayerDefinitionModelPtr>> definitionsCache;
    /// Whose cards the empty owner prefix holds.
    QString cachedOwnerId;
};

} // namespace Vexlin::Collectibles
