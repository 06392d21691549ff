#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Cancellation.h"
#include "features/customization/data/CustomizationDefinition.h"
#include "features/sets/business/SetCollectionManager.h"
#include "features/store/presentation/counts/CollectibleCountItem.h"
#include "features/store/presentation/counts/CountPanelData.h"
#include "features/trophies/business/TrophyModel.h"

namespace Vexlin {
class ConfigurableAttachPanel;
class LoadingScreenController;
} // namespace Vexlin

namespace Vexlin::Store {

/// How a set's tokens are to be spent where a requirement asks for them.
enum class UpgradingType { UPGRADE = 0, BURN = 1 };

/// An avatar to unlock.
class AvatarCountPanelData : public CountPanelData {
public:
    void InitPanelItem(CollectibleCountItem& item, int index, ICollectibleCountPanel& panel) override;

    /// Set by the panel's load.
    Customization::AvatarDefinitionPtr AvatarDefinition;
    OwnedCallback<> OnClick;
};

class CollectibleCountPanel;

/// A set's tokens to hold.
class SetTokensCountPanelData : public CountPanelData {
public:
    void InitPanelItem(CollectibleCountItem& item, int index, ICollectibleCountPanel& panel) override;

    /// Set by the panel's load.
    std::optional<Sets::SetCollectionManager::SetInfo> SetInfo;
    std::optional<UpgradingType> Upgrading;
};

/// A panel of requirement rows: it loads what every entry names in one batch of requests, then builds all
/// rows at once, each "current / total" in the met or the not-met colour.
class CollectibleCountPanel : public Component, public ICollectibleCountPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Answers nothing once its owner has gone, and the row then opens the set.
    using SetTokenHandler = OwnedCallback<Task<bool>(QString setId, std::optional<UpgradingType> upgrading)>;
    using SetTokenHandlerPtr = std::shared_ptr<SetTokenHandler>;

    // Where a trophy's or an avatar's row leads, installed by the features that own those screens.
    static inline std::function<void(QList<Trophies::TrophyModelPtr> trophies, int index, bool enableSharing)>
        OpenTrophyDetail;
    static inline std::function<void(Customization::AvatarDefinitionPtr avatar,
                                     QList<Customization::AvatarDefinitionPtr> avatars, bool enableControls)>
        OpenAvatarDetail;

    using Component::Component;

    /// Replaces the rows with one per entry, in order. A newer load, Reset or Clear cancels this one.
    Task<> InitAsync(QList<CountPanelDataPtr> panelData, bool groupCollectibles = true,
                     QString cacheTag = {});
    void Reset(const QList<CountPanelDataPtr>& panelData = {});
    void Clear(const QList<CountPanelDataPtr>& panelData = {});

    /// The last registered handler is asked first; the same handler registered again moves to the end.
    void AddSetTokenClickedHandler(const SetTokenHandlerPtr& handler);
    void RemoveSetTokenClickedHandler(const SetTokenHandlerPtr& handler);
    /// True when a handler took the tap; otherwise the row opens the set.
    Task<bool> SetTokenClickedHandler(QString setId, std::optional<UpgradingType> upgradingType);

    Ref<SceneObject> GetAttachPoint(int index) const;

    // ICollectibleCountPanel
    QColor CollectibleCountMetColor() const override { return collectibleCountMetColor; }
    QColor CollectibleCountNotMetColor() const override { return collectibleCountNotMetColor; }
    const StringMap<QString>& ProductImages() const override { return productImages; }
    const StringMap<Articles::ArticleModelPtr>& ArticleModels() const override { return articleModels; }
    /// Opens card detail on the panel's cards, at the tapped one.
    void OnCollectibleTapped(const Ref<DisplayableItems::DisplayableItemController>& card) override;
    /// Opens trophy detail on the panel's trophies, at the tapped one.
    void OnTrophyTapped(const Trophies::TrophyModelPtr& trophy) override;
    void OnProductTapped(const QString& productId) override;
    Lifetime TapOwner() const override { return this; }
    /// Opens the avatar's detail, with the panel's other avatars to page through.
    void OnAvatarClicked(const Customization::AvatarDefinitionPtr& avatar);

private:
    Task<> FetchCollectibleData(QList<std::shared_ptr<CollectibleCountPanelData>> data, bool group,
                                QString cacheTag, CancellationToken token);
    Task<> FetchProductImages(QList<std::shared_ptr<ProductCountPanelData>> data, CancellationToken token);
    Task<> FetchTrophyData(QList<std::shared_ptr<TrophyCountPanelData>> data, CancellationToken token);
    Task<> FetchAvatarData(QList<std::shared_ptr<AvatarCountPanelData>> data, CancellationToken token);
    Task<> FetchSetInfoData(QList<std::shared_ptr<SetTokensCountPanelData>> data, CancellationToken token);
    Task<> FetchCraftingHubData(QList<std::shared_ptr<CraftCountPanelData>> data, CancellationToken token);
    Task<> FetchNewsData(QList<std::shared_ptr<CommentCountPanelData>> data, CancellationToken token);
    Task<> OpenSetOrOfferIt(QString setId, std::optional<UpgradingType> upgradingType);

    template <class T>
    QList<std::shared_ptr<T>> GetPanelDataList() const;

    AUTHORED_TEMPLATE(collectibleCountTemplate);
    AUTHORED_REF(SceneObject, collectibleCountAttach);
    AUTHORED_REF(ConfigurableAttachPanel, attachPanel);
    AUTHORED(QColor, collectibleCountMetColor, QColor(0, 255, 0));
    AUTHORED(QColor, collectibleCountNotMetColor, QColor(255, 0, 0));
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    /// Sharing and choosing in the avatar detail opened from a row.
    AUTHORED(bool, allowAvatarDetailsControls, true);
    /// Sharing in the trophy detail opened from a row.
    AUTHORED(bool, allowTrophyDetailsControls, true);

    QList<Ref<CollectibleCountItem>> collectibleCountItems;
    QList<Ref<SceneObject>> rowObjects;
    QList<Collectibles::CollectibleModelPtr> collectibleModels;
    QList<Trophies::TrophyModelPtr> trophyModels;
    QList<Customization::AvatarDefinitionPtr> avatarDefinitions;
    StringMap<QString> productImages;
    StringMap<Articles::ArticleModelPtr> articleModels;
    CancellationSource cancellationTokenSource;
    QList<CountPanelDataPtr> countPanelData;
    QList<SetTokenHandlerPtr> setTokenClickedHandlers;
};

} // namespace Vexlin::Store
