#pragma once

#include "cards/views/CollectibleSubView.h"

namespace Vexlin {
class Image;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// One picture of a club front, with its usual sprite and the club's own.
class SpriteSwapperData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED_REF(Vexlin::Image, image);
    AUTHORED(QUrl, defaultSprite);
    AUTHORED(QUrl, altSprite);
};

/// A card front whose pictures change to alternative art for the cards of one club.
class SoccerFront18 : public CollectibleSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The club's name, as the card's affiliation gives it.
    static constexpr auto ALT_NAME = "FC Dantrel";

    using CollectibleSubView::CollectibleSubView;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;

private:
    AUTHORED_LIST(SpriteSwapperData, spriteSwaps);
};

} // namespace Vexlin::Collectibles
