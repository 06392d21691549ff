#pragma once

#include "cards/collectibles/CardMetadata.h"
#include "cards/collectibles/CollectibleEvents.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "features/collection/presentation/CollectionController.h"

#include <QSet>

namespace Vexlin {
class Canvas;
class PopupDropdown;
} // namespace Vexlin

namespace Vexlin::Collection {

/// A screen that embeds the collection grid: it opens the grid on a collection mode and reloads the shown
/// category when cards left the list while the screen was covered.
class CollectionControllerBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    const QString& CurrentProfileId() const { return currentProfileId; }
    const QString& GetCollectionMode() const { return collectionMode; }
    Ref<CollectionController> Grid() const { return collectionController; }

    /// A card joined (`added`) or left the shown list; only noted while the screen is covered.
    void CollectibleListChanged(bool added, const QString& collectibleId);

protected:
    void Awake() override;
    void LateUpdate() override;
    virtual void OnCollectiblesRemoved(const QStringList& ids);
    virtual void InitCollectionController(const QString& mode);
    virtual CollectionInitializationData GenerateCollectionInitializationData(const QString& mode) = 0;

    AUTHORED_EXPECTED(CollectionController, collectionController);
    AUTHORED_EXPECTED(Canvas, canvas);

    QSet<QString> removedCollectibleIds;
    QString collectionMode;
    bool canvasVisible = false;
    QString currentProfileId;
    std::optional<CancellationToken> cancellationToken;
};

/// A collection screen of one user, with modes to choose from, optionally in a drop-down; it remembers cards
/// that leave a personal list while the card detail screen covers the grid.
class UserCollectionControllerBase : public CollectionControllerBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Initialize(const QString& profileId, const QString& currentCollectionMode);
    void Initialize(const QString& profileId, int currentCollectionModeIndex);
    const QList<Collectibles::CollectionMode>& CollectionModes() const { return collectionModes; }

protected:
    void Awake() override;
    virtual QList<Collectibles::CollectionMode> GenerateCollectionModes() = 0;
    virtual void InitTypeOptions(const QString& currentCollectionMode);
    virtual void OnCollectionModeChanged(int index);
    QString ScreenTypeAt(int index) const;

    AUTHORED_REF(PopupDropdown, typeDropdown);

    QList<Collectibles::CollectionMode> collectionModes;

private:
    void OnListEvent(const QString& screenType, const Collectibles::CollectiblePropertyUpdatedEvent& event);
    void OnWishlist(const Collectibles::CollectiblePropertyWishlistUpdatedEvent& event);
    void OnTradelist(const Collectibles::CollectiblePropertyTradelistUpdatedEvent& event);
    void OnFlagged(const Collectibles::CollectiblePropertyFlaggedUpdatedEvent& event);
    void OnLocked(const Collectibles::CollectiblePropertyLockedUpdatedEvent& event);
    void OnFavorite(const Collectibles::CollectiblePropertyFavoriteUpdatedEvent& event);
    void OnLanguageChanged();
};

} // namespace Vexlin::Collection
