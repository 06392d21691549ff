#pragma once

#include "engine/objects/SceneObject.h"

namespace Vexlin::Lists {

/// The one loading overlay of a list, held so that showing it twice never stacks two.
class ListLoadingOverlay {
public:
    /// Covers the target, unless the overlay is already shown.
    void Show(const Ref<QObject>& target);
    void Hide();

private:
    Ref<SceneObject> overlay;
};

} // namespace Vexlin::Lists
