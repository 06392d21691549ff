#pragma once

#include "engine/geometry/UiElement.h"
#include "engine/input/HitTest.h"
#include "engine/rendering/Material.h"
#include "engine/text/Color.h"

namespace Vexlin {

/// The base of what is drawn in one colour: images and text. It is drawn while it is enabled, in its own
/// colour times a tint that controls fade to show their state.
class Graphic : public UiElement, public IRaycastTarget {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ AuthoredColor WRITE SetAuthoredColor NOTIFY colorChanged)
    Q_PROPERTY(
        Vexlin::Material* material READ AuthoredMaterial WRITE SetAuthoredMaterial NOTIFY materialChanged)

public:
    enum class FadeClock { Unscaled, Game };

    explicit Graphic(QQuickItem* parent = nullptr);

    /// When false, the pointer passes through.
    OBSERVABLE(bool, raycastTarget, RaycastTarget, true);
    bool IsRaycastTarget() const override { return RaycastTarget() && IsEnabled(); }

    Color GetColor() const { return color; }
    void SetColor(Color value);
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    Color Tint() const { return tint; }
    /// Moves the tint to `target` over `seconds`; at once for 0. It replaces a fade that is running.
    void CrossFadeColor(Color target, float seconds, FadeClock clock = FadeClock::Unscaled);
    void CrossFadeAlpha(float alpha, float seconds, FadeClock clock = FadeClock::Unscaled);

    /// Empty for the plain look.
    Ref<Material> GetMaterial() const { return material; }
    void SetMaterial(const Ref<Material>& value);

    /// Whether the clipping items around it leave nothing of it.
    bool IsCulled() const;
    /// Raised with the new state in the frame in which `IsCulled` changes. A graphic starts as not culled.
    Event<bool>& CullStateChanged();

Q_SIGNALS:
    void colorChanged();
    void materialChanged();

protected:
    /// The colour times the tint.
    Color DrawnColor() const { return color * tint; }

    /// The drawn colour, the material or the enabled flag changed.
    virtual void OnAppearanceChanged() { update(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Fade {
        Color from;
        Color to;
        float seconds = 0;
        float elapsed = 0;
        FadeClock clock = FadeClock::Unscaled;
    };

    QColor AuthoredColor() const { return color; }
    void SetAuthoredColor(const QColor& value) { SetColor(value); }
    Material* AuthoredMaterial() const { return material.Get(); }
    void SetAuthoredMaterial(Material* value) { SetMaterial(value); }

    void SetTint(Color value);
    void AdvanceFade();
    void StopFade();
    void CheckCulling();

    Color color = Color::White();
    Color tint = Color::White();
    std::optional<Fade> fade;
    Ref<Material> material;
    std::optional<Event<bool>> cullStateChanged;
    bool wasCulled = false;
};

} // namespace Vexlin
