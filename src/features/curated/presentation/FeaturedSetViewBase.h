#pragma once

#include "cards/grids/CollectibleSlotView.h"
#include "engine/controls/Button.h"
#include "features/curated/business/CuratedCollectionsService.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/likes/LikeButton.h"
#include "ui/lists/SetViewBase.h"

namespace Vexlin::Curated {

using Collectibles::CollectibleModelPtr;

/// What every view of one curated collection lays out: the featured card, the like button, and what shows
/// only on the user's own collections, only on others', or only without a featured card.
class FeaturedSetViewCore : public Lists::SetViewCore {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Shows or hides each object of the list that is set.
    static void SetObjectsVisible(const AuthoredList<SceneObject>& objects, bool visible);

protected:
    void Awake() override;

    /// Shows the own-collection objects exactly when the owner is the signed-in user.
    void RefreshProfileObjects(const QString& profileId);
    /// Each only where the layout has the part.
    void HideFeaturedCard();
    void HideLikeButton();

    virtual void OnChangeFeaturedCollectibleSelected() = 0;
    virtual void OnFeaturedCollectibleClicked(const CollectibleModelPtr& collectible) = 0;
    virtual void OnLikeButtonClicked(const Ref<Profile::LikeButton>& /*button*/, bool /*isLiked*/) {}
    virtual void OnLikeButtonCounterClicked(const Ref<Profile::LikeButton>& /*button*/) {}

    AUTHORED_EXPECTED(SceneObject, featuredCollectibleContainer);
    AUTHORED_EXPECTED(Button, addFeaturedCollectibleButton);
    AUTHORED_EXPECTED(Collectibles::CollectibleSlotView, collectibleSlotView);
    AUTHORED_EXPECTED(Profile::LikeButton, likeButton);
    AUTHORED_LIST(SceneObject, hideOnNotOwnCollections);
    AUTHORED_LIST(SceneObject, showOnNotOwnCollections);
    AUTHORED_LIST(SceneObject, showOnNoFeaturedCollectible);
};

/// The base of the views of one curated collection, the list's cell and the collection screen's header. It
/// only shows and relays: the views that derive from it turn its taps into their own events.
template <class TCollectionInfo>
class FeaturedSetViewBase : public Lists::SetViewBase<TCollectionInfo, FeaturedSetViewCore> {
public:
    using InfoPtr = std::shared_ptr<TCollectionInfo>;

    Event<InfoPtr> ChangeFeaturedCollectibleSelected;
    Event<InfoPtr, CollectibleModelPtr> FeaturedCollectibleClicked;

    void Hide() override {
        this->HideFeaturedCard();
        Lists::SetViewBase<TCollectionInfo, FeaturedSetViewCore>::Hide();
    }

protected:
    /// Whether the like button takes taps in the view's present state.
    virtual bool IsLikeButtonInteractable() const = 0;
    /// The tag under which the featured card's model is loaded.
    virtual QString CacheTag() const = 0;

    void UpdateView(const InfoPtr& shown) override {
        if (!shown) {
            this->RefreshProfileObjects({});
            this->HideFeaturedCard();
            this->SetObjectsVisible(this->showOnNoFeaturedCollectible, false);
            this->HideLikeButton();
            Lists::SetViewBase<TCollectionInfo, FeaturedSetViewCore>::UpdateView(shown);
            return;
        }
        this->RefreshProfileObjects(shown->OwnerProfileId());
        const QString featured = shown->FeaturedCollectibleId();
        if (featured.isEmpty()) {
            this->HideFeaturedCard();
            this->SetObjectsVisible(this->showOnNoFeaturedCollectible, true);
        } else {
            this->SetObjectsVisible(this->showOnNoFeaturedCollectible, false);
            if (this->collectibleSlotView) {
                this->collectibleSlotView->Show(featured, CacheTag(),
                                                Collectibles::CollectibleCreationData::Default());
            }
        }
        UpdateLikeButton();
        Lists::SetViewBase<TCollectionInfo, FeaturedSetViewCore>::UpdateView(shown);
    }

    /// The owner sees the likes as a count once there is one; others may like what has a featured card.
    void UpdateLikeButton() {
        const InfoPtr& shown = this->data;
        if (!shown) {
            return;
        }
        const bool own = shown->OwnerProfileId() == Profile::ProfileManager::Instance()->ProfileId();
        const bool visible = own ? shown->LikeCount() >= 1 : !shown->FeaturedCollectibleId().isEmpty();
        if (!this->likeButton) {
            return;
        }
        if (visible) {
            this->likeButton->Show(shown->Liked(), shown->LikeCount(), IsLikeButtonInteractable());
        } else {
            this->HideLikeButton();
        }
    }

    void OnChangeFeaturedCollectibleSelected() override {
        if (this->data) {
            ChangeFeaturedCollectibleSelected.Raise(this->data);
        }
    }

    void OnFeaturedCollectibleClicked(const CollectibleModelPtr& collectible) override {
        if (this->data && !this->data->FeaturedCollectibleId().isEmpty() && collectible) {
            FeaturedCollectibleClicked.Raise(this->data, collectible);
        }
    }
};

} // namespace Vexlin::Curated
