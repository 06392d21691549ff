/*
 * Draws one cell of the collections list and passes its taps on as events. Show stores the mode
 * and cache tag and leaves the rest to the base class; UpdateView then sets what depends on the
 * mode and on the featured card. ShowLoading puts the cell in a waiting state, and the next
 * UpdateView hides the loader again.
 */
#include "features/curated/presentation/list/CuratedCollectionView.h"

#include "engine/controls/Graphic.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Curated {

void CuratedCollectionView::Awake() {
    FeaturedSetViewBase::Awake();
    if (selectButton) {
        // Raised in either mode; the list decides what a tap means.
        selectButton->Clicked.Add(this, [this] { Selected.Raise(data); });
    }
}

void CuratedCollectionView::OnDestroy() {
    if (loadingScreenController) {
        loadingScreenController->Hide();
    }
    FeaturedSetViewBase::OnDestroy();
}

void CuratedCollectionView::Show(CuratedCollectionViewMode viewMode, const CollectionInfoPtr& shown,
                                 const QString& tag) {
    // Stored before the base call, because UpdateView, IsLikeButtonInteractable and CacheTag read
    // them.
    mode = viewMode;
    cacheTag = tag;
    FeaturedSetViewBase::Show(shown);
}

void CuratedCollectionView::ShowLoading() {
    SetActive(true);
    if (loadingScreenController) {
        loadingScreenController->Show(true);
    }
    RefreshProfileObjects({});
    if (collectibleSlotView) {
        collectibleSlotView->ShowLoading();
    }
    HideLikeButton();
}

void CuratedCollectionView::UpdateView(const CollectionInfoPtr& shown) {
    if (loadingScreenController) {
        loadingScreenController->Hide();
    }
    SetObjectsVisible(hideOnCollectionSelection, mode == CuratedCollectionViewMode::VIEW);
    SetObjectsVisible(showOnCollectionSelection, mode == CuratedCollectionViewMode::SELECT);
    // Without a collection or a featured card the listed graphics get graphicsAlphaOnInvalid, 0.65
    // by default. The 1.0 is set explicitly, since the cell may have been faded for an earlier
    // collection.
    const bool faded = !shown || shown->FeaturedCollectibleId().isEmpty();
    for (const Ref<Graphic>& graphic : semitransparentGraphicsOnInvalid) {
        if (graphic) {
            graphic->SetAlpha(faded ? graphicsAlphaOnInvalid : 1.0F);
        }
    }
    FeaturedSetViewBase::UpdateView(shown);
}

void CuratedCollectionView::OnLikeButtonClicked(const Ref<Profile::LikeButton>&, bool isLiked) {
    LikeClicked.Raise(this, data, isLiked);
}

void CuratedCollectionView::OnLikeButtonCounterClicked(const Ref<Profile::LikeButton>&) {
    LikeCounterClicked.Raise(this, data);
}

} // namespace Vexlin::Curated
