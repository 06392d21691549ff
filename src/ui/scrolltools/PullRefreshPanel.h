#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class Animator;
class Image;
class ScrollJumpButton;
class ScrollRect;

/// Turns pulling a list past its start into a refresh, and optionally pulling past its end into a request for
/// more. While the user pulls, a meter fills; once the pull is deep enough the panel arms, and it fires when
/// the finger is lifted.
///
/// After `OnRefreshEnding` the panel stays locked until its owner calls `Reset()`, once the extra data shows.
class PullRefreshPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int activation READ Activation NOTIFY activationChanged)

public:
    enum class RefreshType { Beginning, Ending, Both };
    Q_ENUM(RefreshType)

    static constexpr float MinPullBuffer = 0.1F;
    static constexpr auto AnimState = "Play";
    static constexpr int AnimLayer = 0;

    /// A pull at the start, or a tap on the jump button.
    Event<> OnRefresh;
    /// A pull at the end.
    Event<> OnRefreshEnding;

    /// Watches another list.
    void Init(const Ref<ScrollRect>& passedScrollRect);
    /// Idle and unlocked; the next press clears it for pulls.
    void Reset();
    /// The content is pulled past its start.
    bool IsPulled() const;
    float HorizontalPullBuffer() const;
    float VerticalPullBuffer() const;
    /// 0 idle, 1 armed at the start, -1 armed at the end.
    int Activation() const { return activation; }
    bool IsLocked() const { return locked; }

Q_SIGNALS:
    void activationChanged();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Evaluate();
    void EvaluatePull();
    float VerticalPull();
    float HorizontalPull();
    bool EndingApplies(Axis axis) const;
    void SetActivation(int value);
    void SetMeter(float fraction);
    void ReportMissingScrollRect() const;
    void ReportToCrashReporter() const;

    AUTHORED_REF(ScrollRect, scrollRect);
    /// Its click refreshes too.
    AUTHORED_REF(ScrollJumpButton, scrollJumpButton);
    /// Its size along the pull is the full depth of a pull.
    AUTHORED_REF(RectTransform, pullWindow);
    /// Over-scroll along each axis that does not count yet.
    AUTHORED(Vexlin::Vector2, pullBuffer);
    AUTHORED_REF(SceneObject, meterRoot);
    AUTHORED_REF(Image, meter);
    AUTHORED_REF(SceneObject, activatedRoot);
    AUTHORED_REF(Animator, activatedAnimator);
    AUTHORED(Vexlin::PullRefreshPanel::RefreshType, refreshType, RefreshType::Beginning);
    /// With `Both`, a list shorter than its viewport may refresh at its end too.
    AUTHORED(bool, notFullViewportEndingRefresh, true);

    Ref<ScrollRect> watched;
    int activation = 0;
    bool cleared = true;
    bool locked = false;
    float lastPos = 0;
    std::optional<float> lastSize;
};

} // namespace Vexlin
