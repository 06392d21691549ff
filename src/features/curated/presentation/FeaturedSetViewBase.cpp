/*
 * Connects the parts of a collection view to overridable handlers and switches optional parts on
 * and off. Awake wires whichever parts the layout has, and the derived template calls the hide and
 * refresh helpers each time it is given a collection, or none.
 */
#include "features/curated/presentation/FeaturedSetViewBase.h"

#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Curated {
namespace {

template <class T>
void HideIfSet(const AuthoredRef<T>& part) {
    if (part) {
        part->Hide();
    }
}

} // namespace

void FeaturedSetViewCore::Awake() {
    SetViewCore::Awake();
    // A view without one of its parts is told, and shows the rest.
    if (addFeaturedCollectibleButton) {
        addFeaturedCollectibleButton->Clicked.Add(this, [this] { OnChangeFeaturedCollectibleSelected(); });
    }
    if (collectibleSlotView) {
        collectibleSlotView->CollectibleClicked.Add(
            this, [this](const Ref<Collectibles::CollectibleSlotView>&, const CollectibleModelPtr& card) {
                OnFeaturedCollectibleClicked(card);
            });
    }
    if (likeButton) {
        likeButton->Clicked.Add(this, [this](const Ref<Profile::LikeButton>& button, bool isLiked) {
            OnLikeButtonClicked(button, isLiked);
        });
        likeButton->CounterClicked.Add(
            this, [this](const Ref<Profile::LikeButton>& button) { OnLikeButtonCounterClicked(button); });
    }
}

void FeaturedSetViewCore::HideFeaturedCard() {
    HideIfSet(collectibleSlotView);
}

void FeaturedSetViewCore::HideLikeButton() {
    HideIfSet(likeButton);
}

void FeaturedSetViewCore::RefreshProfileObjects(const QString& profileId) {
    // The null test matters because Qt treats a null string as equal to an empty one. A view
    // without a collection passes a null id, which must count as not own even while the signed-in
    // id is itself empty, so the own-only objects stay hidden.
    const bool own = !profileId.isNull() && profileId == Profile::ProfileManager::Instance()->ProfileId();
    SetObjectsVisible(hideOnNotOwnCollections, own);
    SetObjectsVisible(showOnNotOwnCollections, !own);
}

void FeaturedSetViewCore::SetObjectsVisible(const AuthoredList<SceneObject>& objects, bool visible) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(visible);
        }
    }
}

} // namespace Vexlin::Curated
