#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "features/curated/business/CuratedCollectionsService.h"

namespace Vexlin::Curated {

using Collectibles::CollectibleModelPtr;

/// The edit buffer of one collection: shows itself as the edited collection, while the received one stays as
/// it came. Applying sends what it holds in one update; discarding empties it.
class EditableCollectionDetailedInfo : public ICollectionDetailedInfo {
public:
    using Models = StringMap<CollectibleModelPtr>;

    explicit EditableCollectionDetailedInfo(CollectionDetailedInfoPtr data)
        : originalValue(std::move(data)) {}

    const CollectionDetailedInfoPtr& OriginalValue() const { return originalValue; }
    void SetOriginalValue(CollectionDetailedInfoPtr value) { originalValue = std::move(value); }
    /// Cards added that the received collection lacks, in the order they came.
    const Models& AddedCollectibleModels() const { return addedCollectibleModels; }
    const Models& RemovedCollectibleModels() const { return removedCollectibleModels; }

    bool HasChanges() const { return featuredCollectibleChanged || nameChanged || HasCollectiblesChanges(); }
    bool HasCollectiblesChanges() const {
        return !addedCollectibleModels.IsEmpty() || !removedCollectibleModels.IsEmpty();
    }

    /// Whether the edited name changed.
    bool SetName(const QString& name);
    /// Whether the edited featured card changed, and whether that also put the card into the list. A null
    /// model clears the featured card.
    std::pair<bool, bool> SetFeaturedCollectibleId(const CollectibleModelPtr& model);
    /// How many of the cards changed the buffer.
    int AddCollectibles(const QList<CollectibleModelPtr>& models);
    int RemoveCollectibles(const QList<CollectibleModelPtr>& models);
    void DiscardChanges();

    QString Id() const override { return originalValue ? originalValue->Id() : QString(); }
    QString OwnerProfileId() const override {
        return originalValue ? originalValue->OwnerProfileId() : QString();
    }
    QString Name() const override;
    DateTime UpdateTime() const override {
        return originalValue ? originalValue->UpdateTime() : DateTime::MinValue();
    }
    bool Liked() const override { return originalValue && originalValue->Liked(); }
    int LikeCount() const override { return originalValue ? originalValue->LikeCount() : 0; }
    QString FeaturedCollectibleId() const override;
    bool SetLiked(bool isLiked) override { return originalValue && originalValue->SetLiked(isLiked); }
    int TotalCount() const override;
    int OwnedCount() const override;
    std::optional<int> MaxCount() const override {
        return originalValue ? originalValue->MaxCount() : std::nullopt;
    }
    std::optional<QStringList> CollectibleIdList() const override;

private:
    std::optional<QStringList> ReceivedIds() const {
        return originalValue ? originalValue->CollectibleIdList() : std::nullopt;
    }

    QString featuredCollectibleId;
    bool featuredCollectibleChanged = false;
    QString name;
    bool nameChanged = false;
    mutable std::optional<QStringList> cachedCollectibleIdList;
    Models addedCollectibleModels;
    Models removedCollectibleModels;
    CollectionDetailedInfoPtr originalValue;
};

} // namespace Vexlin::Curated
