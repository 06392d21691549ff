#pragma once

#include "engine/geometry/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"

namespace Vexlin {

class Animator;
class Button;
class RecycleScrollView;

/// A button that shows itself once a list has been scrolled far from its top, and hides near the top or after
/// scrolling has calmed for a while.
class ScrollJumpButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> JumpClicked;

    bool IsShown() const { return visible; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Refresh(bool instantly, bool force);
    void OnScrolled(Vector2 position);
    void SetVisible(bool shown, bool instantly);
    bool ListEnabled() const;
    float ListSpeed() const;
    Routine AutoHideButton();

    /// Shows and hides the button through a bool parameter.
    AUTHORED_REQUIRED(Animator, animator);
    AUTHORED_EXPECTED(Button, button);
    AUTHORED_EXPECTED(RecycleScrollView, scrollView);
    AUTHORED(QString, visibleAnimatorParameterName, "Visible");
    /// Content offsets above which the button shows and below which it hides.
    AUTHORED(int, shiftToShow, 1000);
    AUTHORED(int, shiftToHide, 850);
    /// Seconds the button stays once scrolling has calmed; 0 or less keeps it.
    AUTHORED(float, showDuration, 2);
    /// The share of a fling's speed, and the speed, to wait for before counting down.
    AUTHORED(float, hideVelocityRatio, 0.3F);
    AUTHORED(float, hideVelocity, 250);

    bool visible = false;
    bool initialized = false;
    bool scrollRectEnabled = true;
    Routine autoHideButtonCoroutine;
};

} // namespace Vexlin
