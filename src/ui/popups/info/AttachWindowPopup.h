#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/geometry/Vector2.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class RectTransform;

/// Borrows an element of a screen and shows it in a window of its own, moving it there and back with an
/// animated change of scale, size and place.
class AttachWindowPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The scale, size and place of an element.
    struct ResizeTarget {
        Vector2 Scale{1, 1};
        Vector2 Size;
        Vector2 Position;

        ResizeTarget() = default;
        explicit ResizeTarget(const RectTransform& element);
    };

    /// How an element is anchored.
    struct AnchorTarget {
        Vector2 AnchorMin;
        Vector2 AnchorMax;
        Vector2 Pivot;

        AnchorTarget() = default;
        explicit AnchorTarget(const RectTransform& element);
    };

    using ExitCallback = OwnedCallback<const Ref<RectTransform>&>;

    void Initialize(const Ref<RectTransform>& objectToAttach, float timeToResize, ExitCallback exitCb);
    void OnExit();
    void Close();
    static void AttachObject(const Ref<RectTransform>& element, const Ref<RectTransform>& parent,
                             const AnchorTarget& anchorTarget);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Runs on the app-wide runner, so that the element moves back even while the popup goes.
    static Routine Resize(Ref<RectTransform> element, ResizeTarget endTarget, float seconds,
                          std::function<void()> onDone);

    AUTHORED_REF(RectTransform, window);
    AUTHORED_REQUIRED(SceneObject, overlay);
    AUTHORED_REQUIRED(Button, exitButton);

    Ref<RectTransform> attachedObject;
    Ref<RectTransform> originalParent;
    ResizeTarget originalResizeTarget;
    AnchorTarget originalAnchorTarget;
    float resizeTime = 0;
    Routine resizeCoroutine;
    ExitCallback exitEvent;
    bool closed = false;
};

} // namespace Vexlin
