#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/geometry/ScreenSpace.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Hands.h"

namespace Vexlin {

inline void PrintTo(const Vector2& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ')';
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '(' << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ')';
}

namespace Testing {

/// The fixture for tests that put some QML on the screen and touch it.
class ToolkitTest : public EngineTest {
protected:
    /// Shows the items on a canvas that fills the screen.
    void Show(const QString& items) {
        root = Instantiate("Canvas { " + items + " }");
        StepFrames();
    }

    /// The shown object of that name, as a `T`.
    template <class T = SceneObject>
    Ref<T> Named(const QString& name) const {
        return Resolve<T>(root->FindDescendant(name).Get());
    }

    /// An item's rectangle in its parent, as Qt has it: from the top left.
    Rect PlaceOf(const QString& name) const {
        const QQuickItem* item = Named(name)->Item();
        return {Vector2(item->position()), Vector2(item->size())};
    }

    /// The screen point that lies this far from the top left.
    static Vector2 At(float x, float y) { return {x, ScreenSpace::Height() - y}; }

    /// The colour that a picture of the window has at a screen point.
    static QColor ColorAt(const QImage& picture, Vector2 point) {
        return picture.pixelColor(ScreenSpace::ToWindow(point).toPoint());
    }

    Ref<SceneObject> root;
    Hands hands{*this};
};

} // namespace Testing
} // namespace Vexlin
