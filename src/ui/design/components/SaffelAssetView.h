#pragma once

#include "engine/input/PointerHandlers.h"
#include "ui/design/components/InteractableSaffelAsset.h"

namespace Vexlin {

/// The side of a design control that faces the pointer. A subclass owns the toolkit's control, which reports
/// the ordinary clicks.
class SaffelAssetView : public InteractableSaffelAsset,
                        public IPointerClickHandler,
                        public IPointerDownHandler {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void OnPointerClick(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;

protected:
    void OnSetHighlighted(bool value) override;

private:
    AUTHORED_LIST(SceneObject, showOnHighlight);
    AUTHORED_LIST(SceneObject, hideOnHighlight);

    /// A click whose listener disables the control must not count as a disabled click too.
    bool pressedWhileInteractable = false;
};

} // namespace Vexlin
