#pragma once

#include "features/curated/presentation/FeaturedSetViewBase.h"

namespace Vexlin {
class Graphic;
class LoadingScreenController;
} // namespace Vexlin

namespace Vexlin::Curated {

/// What a cell of the collections list is for: opening a collection, or picking one.
enum class CuratedCollectionViewMode { VIEW = 0, SELECT = 1 };

/// One cell of the collections list: a collection's name, change time, featured card and likes, faded when
/// it has no featured card. While a collection is picked, the like button takes no taps.
class CuratedCollectionView : public FeaturedSetViewBase<ICollectionInfo> {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<CollectionInfoPtr> Selected;
    Event<Ref<CuratedCollectionView>, CollectionInfoPtr, bool> LikeClicked;
    Event<Ref<CuratedCollectionView>, CollectionInfoPtr> LikeCounterClicked;

    void Show(CuratedCollectionViewMode viewMode, const CollectionInfoPtr& shown, const QString& tag);
    void ShowLoading();

protected:
    void Awake() override;
    void OnDestroy() override;
    void UpdateView(const CollectionInfoPtr& shown) override;
    bool IsLikeButtonInteractable() const override { return mode == CuratedCollectionViewMode::VIEW; }
    QString CacheTag() const override { return cacheTag; }
    void OnLikeButtonClicked(const Ref<Profile::LikeButton>& button, bool isLiked) override;
    void OnLikeButtonCounterClicked(const Ref<Profile::LikeButton>& button) override;

private:
    AUTHORED_REF(Button, selectButton);
    /// May be left out: the cell says so and shows no loading.
    AUTHORED_EXPECTED(LoadingScreenController, loadingScreenController);
    AUTHORED_LIST(SceneObject, hideOnCollectionSelection);
    AUTHORED_LIST(SceneObject, showOnCollectionSelection);
    AUTHORED_LIST(Graphic, semitransparentGraphicsOnInvalid);
    AUTHORED(float, graphicsAlphaOnInvalid, 0.65F);

    CuratedCollectionViewMode mode = CuratedCollectionViewMode::VIEW;
    QString cacheTag;
};

} // namespace Vexlin::Curated
