#pragma once

#include "engine/events/OwnedCallback.h"
#include "features/redemption/data/Redeemable.h"
#include "features/redemption/presentation/panel/RedeemableItemViewData.h"

#include <QHash>

namespace Vexlin {
class Button;
class ConfigurableAttachPanel;
class LoadingScreenController;
} // namespace Vexlin

namespace Vexlin::Redemption {

class RedeemableItemView;

/// The cell template of one position of a reward panel: `RedeemableItemTemplateOverride { position: 0; ...
/// }`.
class RedeemableItemTemplateOverride : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    int Position() const { return position; }
    const ObjectTemplate& Template() const { return itemTemplate; }

private:
    AUTHORED(int, position, 0);
    AUTHORED_TEMPLATE(itemTemplate);
};

/// Shows what a reward bundle holds, or a ready list of reward items, as cells on authored attach points:
/// kinds in a display order, taking turns under a cap, with a marker for what did not fit. A tap on a
/// card, trophy or avatar leads to its detail.
class RedeemableItemPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Kind = RedeemableItemData::Type;
    using ItemList = QList<RedeemableItemViewDataPtr>;
    using TypeCounts = QHash<Kind, int>;
    using Action = OwnedCallback<>;
    using RedeemablePtr = std::shared_ptr<const Redeemable>;

    // Where a tap leads, installed by the features that own those screens; until then a tap only fetches.
    static inline std::function<void(QList<Collectibles::CollectibleModelPtr> cards, int index)>
        OpenCollectibleDetail;
    static inline std::function<void(QList<Trophies::TrophyModelPtr> trophies, int index, bool enableSharing)>
        OpenTrophyDetail;
    static inline std::function<void(Customization::AvatarDefinitionPtr avatar,
                                     QList<Customization::AvatarDefinitionPtr> avatars, bool enableControls)>
        OpenAvatarDetail;

    using Component::Component;

    /// Shows a bundle, without waiting.
    void Init(RedeemablePtr redeemable, bool groupCollectibles = false, QString collectiblesCacheTag = {},
              Action overlayButtonCallback = {});
    /// The items shown; none when the input is invalid or a newer show replaced this one.
    Task<std::optional<ItemList>> InitAsync(RedeemablePtr redeemable, bool groupCollectibles = false,
                                            QString collectiblesCacheTag = {},
                                            Action overlayButtonCallback = {});
    /// Shows the caller's items, without waiting.
    void Init(ItemList data, bool groupCollectibles, QString collectiblesCacheTag,
              OwnedCallback<int> onCollectibleTapped = {}, Action overlayButtonCallback = {});
    Task<std::optional<ItemList>> InitAsync(ItemList data, bool groupCollectibles,
                                            QString collectiblesCacheTag,
                                            OwnedCallback<int> onCollectibleTapped = {},
                                            Action overlayButtonCallback = {});

    void Clear(bool resetData);
    void SetRemoveButtonVisible(bool visible);
    /// The most items the row shows.
    int MaxItems() const { return maxItems; }
    void SetMaxItems(int count) { maxItems = count; }
    void SetAttachPanel(const Ref<ConfigurableAttachPanel>& panel);

    /// The kind and the per-kind index of the cell whose remove button was pressed.
    Event<Kind, int> RemoveItemSelected;

    int ItemsCount() const { return static_cast<int>(items.size()); }
    const std::optional<Task<>>& FetchTask() const { return fetchTask; }
    const QList<Collectibles::CollectibleModelPtr>& CollectibleModels() const { return collectibleModels; }
    const QList<Customization::AvatarDefinitionPtr>& AvatarDefinitions() const { return avatarDefinitions; }
    const QList<Trophies::TrophyModelPtr>& TrophyModels() const { return trophyModels; }
    const ItemList& ShownItems() const { return itemData; }
    Ref<RedeemableItemView> GetItem(int index);

    QList<DisplayableItems::LayerType> GetLayerTypes();

    /// Has the model lists cover every item of these kinds, also those the cap left out.
    Task<> FetchAllDataFor(QList<Kind> itemTypes, CancellationToken token);

    /// The kinds a bundle can show, with their number of items.
    virtual TypeCounts GetAvailableTypes(const Redeemable& redeemable,
                                         const std::optional<QList<Kind>>& filter);
    /// The slots of each kind under the cap, kinds taking turns in display order, and the number of items.
    std::pair<TypeCounts, int> GenerateTypeCounts(const Redeemable& redeemable, int max,
                                                  const std::optional<QList<Kind>>& filter);
    ItemList GetDisplayData(const Redeemable& redeemable, const TypeCounts& typeCounts);
    ItemList GetDisplayData(const ItemList& data, int max, const std::optional<QList<Kind>>& filter);

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void Reset();
    virtual void PreGenerateView(const ItemList& /*displayData*/, const QString& /*collectiblesCacheTag*/) {}
    virtual void GenerateView(const ItemList& displayData, const QString& collectiblesCacheTag);
    virtual void SetupView(const Ref<RedeemableItemView>& view, const RedeemableItemViewDataPtr& data,
                           int index, int displayIndex);
    virtual bool InitView(const Ref<RedeemableItemView>& view, const RedeemableItemViewDataPtr& data,
                          int index, const QString& collectiblesCacheTag);
    virtual void InitItems(int count, const QList<int>& itemsToLoad);

    /// The bundle shown; none while the panel shows a ready list.
    const RedeemablePtr& ShownRedeemable() const { return redeemable; }
    void SetShownItems(ItemList shown) { itemData = std::move(shown); }

private:
    Task<std::optional<ItemList>> Show(ItemList display, int total, CancellationToken token,
                                       bool keepFetchTask, Action overlayButtonCallback);
    /// Fetches the models that the items lack, each kind in one request, then keeps the models shown.
    Task<> FetchDataAsync(ItemList displayData, bool group, QString cacheTag, bool initData,
                          CancellationToken token);
    void KeepModels(const ItemList& displayData, bool initData);
    Ref<RedeemableItemView> GenerateItem(int index);
    Ref<QObject> GetAttachPoint(int index) const;
    void ShowPanelLoading(bool shown);
    Task<> OnCollectibleTapped(int index);
    Task<> OnTrophyTapped(int index);
    Task<> OnAvatarClicked(Customization::AvatarDefinitionPtr avatar);

    AUTHORED_REF(ConfigurableAttachPanel, attachPanel);
    AUTHORED_REF(SceneObject, itemAttach);
    AUTHORED_TEMPLATE(itemTemplate);
    /// Cells of their own for some positions.
    AUTHORED_LIST(RedeemableItemTemplateOverride, itemTemplateOverride);
    AUTHORED(int, maxItems, 5);
    AUTHORED_REF(LoadingScreenController, loadingScreen);
    AUTHORED_REF(Button, overlayButton);
    AUTHORED_REF(SceneObject, maxItemOverlay);
    AUTHORED(bool, keepOverlayLast, false);
    AUTHORED(bool, allowAvatarDetailsControls, true);
    AUTHORED(bool, allowTrophyDetailsControls, true);
    AUTHORED(bool, alwaysShowLoading, true);
    AUTHORED_LIST(SceneObject, keepLastObjects);
    AUTHORED(bool, allowNeedItTag, false);
    AUTHORED(bool, allowRestrictedTag, false);
    AUTHORED(bool, allowParallelTag, false);
    AUTHORED(bool, allowStatusTag, false);
    AUTHORED(bool, allowUpgradeTag, false);
    /// Cells may show their remove button; editors of a reward list turn it on.
    AUTHORED(bool, isRemoveButtonVisible, true);

    QList<Kind> displayOrder{Kind::Trophy, Kind::Pack,       Kind::Collectible, Kind::Parallel,
                             Kind::Avatar, Kind::UserTitle1, Kind::UserTitle2,  Kind::Coin,
                             Kind::Gem,    Kind::XP,         Kind::SetTokens,   Kind::OddsBucket};
    std::optional<ItemList> data;
    RedeemablePtr redeemable;
    bool groupCollectibles = false;
    QString collectiblesCacheTag;
    QList<Ref<RedeemableItemView>> items;
    ItemList itemData;
    QList<Collectibles::CollectibleModelPtr> collectibleModels;
    QList<Trophies::TrophyModelPtr> trophyModels;
    QList<Customization::AvatarDefinitionPtr> avatarDefinitions;
    std::optional<Task<>> fetchTask;
    CancellationSource cancellationTokenSource;
    OwnedCallback<int> onCollectibleTapped;
    std::optional<QList<DisplayableItems::LayerType>> layerTypes;
};

} // namespace Vexlin::Redemption
