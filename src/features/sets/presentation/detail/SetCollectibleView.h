#pragma once

#include "cards/collectibles/CardMetadata.h"
#include "cards/grids/CollectibleCellDecoration.h"

namespace Vexlin {
class Button;
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class ParallelView;
class UpgradableBadgePanel;
} // namespace Vexlin::Collectibles

namespace Vexlin::Sets {

/// A card cell of a variant's cards: its name, whether the user owns it, whether it is for sale, sold out or
/// not out yet, its parallel and its upgrade badge.
class SetCollectibleView : public Collectibles::CollectibleCellDecoration {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const Collectibles::CollectibleModelPtr& model, OwnedCallback<> tap) override;
    void InitAsLoading() override;
    void InitAsEmpty() override;
    bool InitAsCard(const Collectibles::CollectibleModelPtr& model);
    bool IsLoading() const;
    void SetLoadingIndicatorVisible(bool visible);
    void Reset();
    void SetState(const QString& state);
    void SetTitle(const QString& text);
    void HideTitle();
    void SetOwned(bool owned);
    /// Shows the parallel view exactly when there is a parallel.
    void SetParallel(const Collectibles::ParallelModelPtr& parallel);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetTappable(bool tappable);

    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REF(SceneObject, ownedRoot);
    AUTHORED_REF(SceneObject, forSaleTag);
    AUTHORED_REF(SceneObject, soldOutTag);
    AUTHORED_LIST(SceneObject, unreleasedObjects);
    AUTHORED_REF(Button, button);
    AUTHORED_REF(SceneObject, interactableRoot);
    AUTHORED_REF(SceneObject, comingSoonBackground);
    AUTHORED_REF(Collectibles::ParallelView, parallelView);
    AUTHORED_REF(SceneObject, tagsRoot);
    AUTHORED_REF(Collectibles::UpgradableBadgePanel, upgradableBadgePanel);
    AUTHORED_EXPECTED(LoadingScreenController, loadingScreenController);

    /// The overlay asked for over the cell while it loads, when it has no loading controller of its own.
    Ref<SceneObject> loadingScreen;
};

} // namespace Vexlin::Sets
