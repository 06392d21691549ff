#pragma once

#include "cards/collectibles/CardMetadata.h"
#include "engine/objects/Component.h"

namespace Vexlin {
class Graphic;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// A parallel of cards as its name and a swatch of its colour.
class ParallelView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Without a parallel nothing changes.
    void Init(const ParallelModelPtr& parallelModel);

private:
    AUTHORED_REQUIRED(TextItem, nameText);
    AUTHORED_REQUIRED(Graphic, colorGraphic);
    AUTHORED(float, colorAlpha, 0.5F);
};

} // namespace Vexlin::Collectibles
