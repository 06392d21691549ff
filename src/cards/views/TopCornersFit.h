#pragma once

#include "engine/geometry/ItemFit.h"
#include "engine/objects/Authored.h"
#include "engine/objects/SceneObject.h"

namespace Vexlin::Collectibles {

/// Places the marks of a card's top left corner by the badges of its top right one. The marks shrink with a
/// card narrower than `fullWidth`, and a little further to stand beside the badges, to no less than three
/// quarters of that scale; where that leaves them no room, they stand under the badges at the card's scale.
/// It sets the marks' `y` and `scale` as either corner's width, the badges' place or the card's width
/// changes: once for each change, where bindings on each other would be worked out one after another.
class TopCornersFit : public ItemFit {
    Q_OBJECT
    QML_ELEMENT

public:
    using ItemFit::ItemFit;

protected:
    bool Follow() override;
    void Fit() override;

private:
    /// A column of marks, whose parent is as wide as the card.
    AUTHORED_REQUIRED(SceneObject, marks);
    /// The row of badges in the top right corner.
    AUTHORED_REQUIRED(SceneObject, badges);
    /// The width of a card on which the marks show at their own size.
    AUTHORED(qreal, fullWidth, 320);
    /// Between a corner and the card's edges.
    AUTHORED(qreal, margin, 0);
    /// Between the marks and the badges, beside or above them.
    AUTHORED(qreal, gap, 0);
};

} // namespace Vexlin::Collectibles
