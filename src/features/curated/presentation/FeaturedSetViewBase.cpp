#include "features/curated/presentation/FeaturedSetViewBase.h"

#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Curated {

void FeaturedSetViewCore::Awake() {
    SetViewCore::Awake();
    addFeaturedCollectibleButton->Clicked.Add(this, [this] { OnChangeFeaturedCollectibleSelected(); });
    collectibleSlotView->CollectibleClicked.Add(
        this, [this](const Ref<Collectibles::CollectibleSlotView>&, const CollectibleModelPtr& card) {
            OnFeaturedCollectibleClicked(card);
        });
    likeButton->Clicked.Add(this, [this](const Ref<Profile::LikeButton>& button, bool isLiked) {
        OnLikeButtonClicked(button, isLiked);
    });
    likeButton->CounterClicked.Add(
        this, [this](const Ref<Profile::LikeButton>& button) { OnLikeButtonCounterClicked(button); });
}

void FeaturedSetViewCore::RefreshProfileObjects(const QString& profileId) {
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
