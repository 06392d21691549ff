#pragma once

#include "cards/views/CollectibleFactory.h"

namespace Vexlin::Collectibles {

/// The view of a card that earns points from real games: what is inside it can be reached only when it has
/// games to show.
class ScoringCollectibleView : public CollectibleView {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleView::CollectibleView;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    bool HasInteractionLayer(DisplayableItems::InteractionLayer layer,
                             bool atCurrentOrientation) const override;
    bool HasGameData() const { return hasGameData; }

private:
    bool hasGameData = false;
};

/// A card front whose pictures change to alternative art for cards of one club.
class SpriteSwapperData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED_REF(SceneObject, image);
    AUTHORED(QUrl, defaultSprite);
    AUTHORED(QUrl, altSprite);
};

/// A front that shows its alternative pictures for the one club that has them.
class SoccerFront18 : public CollectibleSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ALT_NAME = "FC Dantrel";

    using CollectibleSubView::CollectibleSubView;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;

private:
    AUTHORED_LIST(SpriteSwapperData, spriteSwaps);
};

} // namespace Vexlin::Collectibles
