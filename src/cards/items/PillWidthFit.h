#pragma once

#include "engine/geometry/ItemFit.h"
#include "engine/objects/Authored.h"
#include "engine/objects/SceneObject.h"

namespace Vexlin::DisplayableItems {

/// Keeps a layer's pill as wide as the row of its content, its width and its implicit width both, so that a
/// column of marks does not stretch it into an empty bar. The count's text changes the row's width in nearly
/// every frame that builds a card; this follows it in C++ rather than by two bindings.
class PillWidthFit : public ItemFit {
    Q_OBJECT
    QML_ELEMENT

public:
    using ItemFit::ItemFit;

protected:
    bool Follow() override;
    void Fit() override;

private:
    AUTHORED_REQUIRED(SceneObject, pill);
    /// The pill's row, as wide as what it holds.
    AUTHORED_REQUIRED(SceneObject, row);
};

} // namespace Vexlin::DisplayableItems
