#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"

#include <functional>

namespace Vexlin {

class InteractableSaffelAsset;

/// Reports a press outside its object, which is how menus and pop-outs close.
class PressOutsideHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Answered by the popups, when there are any: a press on one is outside nothing.
    static inline std::function<bool()> PopupsAreNowShown;

    Event<> OnPressOutside;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void OnSaffelAssetClicked() { saffelAssetClicked = true; }
    bool IsInside(Vector2 screenPoint) const;

    /// Further rectangles and controls that count as inside.
    AUTHORED_LIST(RectTransform, additionalChecks);
    AUTHORED_LIST(InteractableSaffelAsset, saffelAssetChecks);
    bool saffelAssetClicked = false;
};

} // namespace Vexlin
