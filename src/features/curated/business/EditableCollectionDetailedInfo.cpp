/*
 * Keeps an edit as differences from the received collection: a flag and a value each for the name
 * and the featured card, and two maps by id for the added and removed cards. The setters compare
 * with the received value, so going back to it leaves no difference behind. Featuring a card can
 * add it to the list, and removing the featured card clears the feature. A change to either map
 * drops the cached id list, which CollectibleIdList builds again when next asked.
 */
#include "features/curated/business/EditableCollectionDetailedInfo.h"

namespace Vexlin::Curated {

QString EditableCollectionDetailedInfo::Name() const {
    // The flag decides, not the text, so a name edited to empty shows as empty and not as the
    // received one.
    if (nameChanged) {
        return name;
    }
    return originalValue ? originalValue->Name() : QString();
}

QString EditableCollectionDetailedInfo::FeaturedCollectibleId() const {
    if (featuredCollectibleChanged) {
        return featuredCollectibleId;
    }
    return originalValue ? originalValue->FeaturedCollectibleId() : QString();
}

bool EditableCollectionDetailedInfo::SetName(const QString& value) {
    if (Name() == value) {
        return false;
    }
    const QString received = originalValue ? originalValue->Name() : QString();
    // Setting the received name again ends the change: with "A" received, setting "B" and then "A"
    // returns true both times, yet leaves nameChanged false.
    nameChanged = received != value;
    name = nameChanged ? value : QString();
    return true;
}

std::pair<bool, bool>
EditableCollectionDetailedInfo::SetFeaturedCollectibleId(const CollectibleModelPtr& model) {
    const QString id = model ? model->Id() : QString();
    if (FeaturedCollectibleId() == id) {
        return {false, false};
    }
    const QString received = originalValue ? originalValue->FeaturedCollectibleId() : QString();
    featuredCollectibleChanged = received != id;
    featuredCollectibleId = featuredCollectibleChanged && model ? id : QString();
    // A featured card is always in the list: one that this edit removed comes back, even when it is the
    // received featured card again and so no change of its own.
    if (model && (featuredCollectibleChanged || removedCollectibleModels.Contains(id)) &&
        AddCollectibles({model}) == 1) {
        return {true, true};
    }
    return {true, false};
}

int EditableCollectionDetailedInfo::AddCollectibles(const QList<CollectibleModelPtr>& models) {
    const std::optional<QStringList> received = ReceivedIds();
    int changes = 0;
    for (const CollectibleModelPtr& model : models) {
        const QString id = model ? model->Id() : QString();
        if (id.isEmpty() || addedCollectibleModels.Contains(id)) {
            continue;
        }
        // Adding back a removed card only cancels the removal. It must not enter the added map
        // too, or its id would be listed twice.
        if (removedCollectibleModels.Remove(id)) {
            ++changes;
            continue;
        }
        if (received && received->contains(id)) {
            continue;
        }
        addedCollectibleModels.Set(id, model);
        ++changes;
    }
    if (changes > 0) {
        cachedCollectibleIdList.reset();
    }
    return changes;
}

int EditableCollectionDetailedInfo::RemoveCollectibles(const QList<CollectibleModelPtr>& models) {
    const std::optional<QStringList> received = ReceivedIds();
    int changes = 0;
    for (const CollectibleModelPtr& model : models) {
        const QString id = model ? model->Id() : QString();
        if (id.isEmpty() || removedCollectibleModels.Contains(id)) {
            continue;
        }
        // A card that this edit added is simply forgotten; a received one needs a record of its
        // removal. Without a received list, only earlier additions can be taken out.
        if (!addedCollectibleModels.Remove(id)) {
            if (!received || !received->contains(id)) {
                continue;
            }
            removedCollectibleModels.Set(id, model);
        }
        ++changes;
        // A removed card may not stay featured. Passing null skips the step that puts a featured
        // card into the list, so the removal stands.
        if (id == FeaturedCollectibleId()) {
            SetFeaturedCollectibleId(nullptr);
        }
    }
    if (changes > 0) {
        cachedCollectibleIdList.reset();
    }
    return changes;
}

void EditableCollectionDetailedInfo::DiscardChanges() {
    featuredCollectibleChanged = false;
    featuredCollectibleId = QString();
    name = QString();
    nameChanged = false;
    addedCollectibleModels = {};
    removedCollectibleModels = {};
    cachedCollectibleIdList.reset();
}

std::optional<QStringList> EditableCollectionDetailedInfo::CollectibleIdList() const {
    if (!HasCollectiblesChanges()) {
        return ReceivedIds();
    }
    if (cachedCollectibleIdList) {
        return cachedCollectibleIdList;
    }
    QStringList ids;
    if (const std::optional<QStringList> received = ReceivedIds()) {
        for (const QString& id : *received) {
            // Once something is removed, repeated ids collapse as well: received a, b, a, c
            // without c gives a, b. With additions only, the repeats stay as received.
            if (!removedCollectibleModels.Contains(id) &&
                (removedCollectibleModels.IsEmpty() || !ids.contains(id))) {
                ids.append(id);
            }
        }
    }
    ids.append(addedCollectibleModels.Keys());
    cachedCollectibleIdList = ids;
    return cachedCollectibleIdList;
}

int EditableCollectionDetailedInfo::TotalCount() const {
    if (!HasChanges() || !HasCollectiblesChanges()) {
        return originalValue ? originalValue->TotalCount() : 0;
    }
    const std::optional<QStringList> ids = CollectibleIdList();
    return ids ? static_cast<int>(ids->size()) : 0;
}

int EditableCollectionDetailedInfo::OwnedCount() const {
    const int received = originalValue ? originalValue->OwnedCount() : 0;
    if (!HasChanges() || !HasCollectiblesChanges()) {
        return received;
    }
    int owned = received;
    // Counts cards, not copies: with 4 received as owned, adding one held three times and one not
    // held, then removing an owned one, gives 4 + 1 - 1 = 4.
    for (const CollectibleModelPtr& model : addedCollectibleModels.Values()) {
        owned += model && model->OwnedCount() > 0 ? 1 : 0;
    }
    for (const CollectibleModelPtr& model : removedCollectibleModels.Values()) {
        owned -= model && model->OwnedCount() > 0 ? 1 : 0;
    }
    return owned;
}

} // namespace Vexlin::Curated
