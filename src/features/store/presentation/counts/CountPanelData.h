#pragma once

#include "cards/collectibles/CardMetadata.h"
#include "cards/collectibles/CollectibleModel.h"
#include "cards/views/CollectibleCreationData.h"
#include "engine/events/Lifetime.h"
#include "engine/objects/Ref.h"
#include "engine/records/OrderedMap.h"
#include "features/articles/data/ArticleModel.h"
#include "features/trophies/business/TrophyModel.h"

#include <QColor>

namespace Vexlin::Collectibles {
class CollectibleController;
}
namespace Vexlin::DisplayableItems {
class DisplayableItemController;
}
namespace Vexlin::Trophies {
class TrophyController;
}

namespace Vexlin::Store {

class CollectibleCountItem;

/// What the rows of a requirement panel ask of their panel: the count colours, what its loads found, and what
/// a tap opens.
class ICollectibleCountPanel {
public:
    virtual ~ICollectibleCountPanel() = default;

    virtual QColor CollectibleCountMetColor() const = 0;
    virtual QColor CollectibleCountNotMetColor() const = 0;
    /// Product id to image name.
    virtual const StringMap<QString>& ProductImages() const = 0;
    /// Article id to article, from the last load.
    virtual const StringMap<Articles::ArticleModelPtr>& ArticleModels() const = 0;
    virtual void OnCollectibleTapped(const Ref<DisplayableItems::DisplayableItemController>& card) = 0;
    virtual void OnTrophyTapped(const Trophies::TrophyModelPtr& trophy) = 0;
    virtual void OnProductTapped(const QString& productId) = 0;
    /// The life that the taps its rows keep belong to.
    virtual Lifetime TapOwner() const = 0;
};

/// One entry of a requirement panel: the required thing, and how many the user has of how many. It fills its
/// row, and lets go of what it made there when it is disposed.
class CountPanelData {
public:
    CountPanelData() = default;
    CountPanelData(const CountPanelData&) = delete;
    CountPanelData& operator=(const CountPanelData&) = delete;
    virtual ~CountPanelData() = default;

    void Dispose() { OnDispose(); }
    /// Fills the row and shows it.
    virtual void InitPanelItem(CollectibleCountItem& item, int index, ICollectibleCountPanel& panel) = 0;

    QString ItemId;
    /// -1 until known.
    int CurrentCount = -1;
    int TotalCount = 0;

protected:
    /// Nothing the second time.
    virtual void OnDispose() {}
    /// The counts in the met or not-met colour, and the title.
    void InitRow(CollectibleCountItem& item, const ICollectibleCountPanel& panel, const QString& title) const;
};

using CountPanelDataPtr = std::shared_ptr<CountPanelData>;

/// A card, or a parallel of cards, to own.
class CollectibleCountPanelData : public CountPanelData {
public:
    ~CollectibleCountPanelData() override { OnDispose(); }

    void InitPanelItem(CollectibleCountItem& item, int index, ICollectibleCountPanel& panel) override;

    QString ParallelId;
    Collectibles::ParallelModelPtr ParallelModel;
    /// Set by the panel's load.
    Collectibles::CollectibleModelPtr CollectibleModel;

protected:
    void OnDispose() override;

private:
    Ref<Collectibles::CollectibleController> collectibleController;
    Collectibles::CollectibleCreationDataPtr collectibleCreationData =
        std::make_shared<Collectibles::CollectibleCreationData>();
};

/// A line of text, and the deep link its tap follows.
class TextCountPanelData : public CountPanelData {
public:
    void InitPanelItem(CollectibleCountItem& item, int index, ICollectibleCountPanel& panel) override;

    QString TextToDisplay;
    QString Deeplink;
};

/// A trophy to earn.
class TrophyCountPanelData : public CountPanelData {
public:
    ~TrophyCountPanelData() override { OnDispose(); }

    void InitPanelItem(CollectibleCountItem& item, int index, ICollectibleCountPanel& panel) override;

    Trophies::TrophyModelPtr trophyModel;

protected:
    void OnDispose() override;

private:
    Ref<Trophies::TrophyController> trophyController;
};

/// A craft, or a set of crafts, to make: its title from the crafting hub, and a tap that opens the crafting
/// screen on it.
class CraftCountPanelData : public CountPanelData {
public:
    void InitPanelItem(CollectibleCountItem& item, int index, ICollectibleCountPanel& panel) override;

    QString Title;
};

/// An article to comment on: its title from the panel's article load, and a tap that opens it on its
/// comments.
class CommentCountPanelData : public CountPanelData {
public:
    void InitPanelItem(CollectibleCountItem& item, int index, ICollectibleCountPanel& panel) override;

    /// Found when the row is drawn; none for an article the load did not find.
    Articles::ArticleModelPtr model;
};

/// A store product to buy.
class ProductCountPanelData : public CountPanelData {
public:
    void InitPanelItem(CollectibleCountItem& item, int index, ICollectibleCountPanel& panel) override;

    bool EnableTapToProductDetails = true;
};

} // namespace Vexlin::Store
