#pragma once

#include "engine/geometry/Rect.h"
#include "tests/support/app/Locator.h"
#include "tests/support/engine/Hands.h"

namespace Vexlin::Testing {

/// Looks at the window and works it, with real pointer and key events. An action first waits for its target
/// to be in reach and at rest. If it never is, the action throws, saying what is in the way and what is on
/// the screen.
class User {
public:
    /// The way that a finger moves.
    enum class Direction { Up, Down, Left, Right };

    static constexpr Seconds Patience = 10s;

    explicit User(TestEngine& engine) : hands(engine), engine(engine) {}

    /// At this moment, without waiting.
    bool Sees(const Locator& target) const;
    int CountSeen(const Locator& target) const;
    /// From the top left to the bottom right, for the whole screen or inside one object.
    QStringList VisibleTexts() const;
    QStringList VisibleTexts(const Locator& container);

    void WaitFor(const Locator& target, Seconds limit = TestEngine::DefaultPatience);
    void WaitUntilGone(const Locator& target, Seconds limit = TestEngine::DefaultPatience);
    /// `what` completes "Waited in vain until ...".
    void WaitUntilTrue(const QString& what, const std::function<bool()>& condition,
                       Seconds limit = TestEngine::DefaultPatience);

    /// Waits until the target is seen, and gives it or its component of type `T`.
    template <class T = SceneObject>
    Ref<T> Find(const Locator& target) {
        return Resolve<T>(FindSeen(target, Patience));
    }
    /// The words inside the target, joined by spaces.
    QString TextOf(const Locator& target) { return VisibleTexts(target).join(' '); }

    /// Among several matches, a control wins over a mere label.
    void Tap(const Locator& target);
    void LongPress(const Locator& target, Seconds duration = 1s);
    /// Taps the field and replaces what it holds.
    void Type(const Locator& field, const QString& text);
    void PressEnter() { hands.PressKey(Qt::Key_Return); }
    void PressBack() { hands.PressKey(Qt::Key_Escape); }

    /// From the middle of the target, coming to rest before letting go. y is up.
    void Drag(const Locator& target, Vector2 distance);
    void DragOnto(const Locator& target, const Locator& destination);
    /// A quick stroke over half of the target.
    void Swipe(const Locator& target, Direction direction);
    /// Drags `list` again and again, until the target is seen in it.
    void ScrollTo(const Locator& target, const Locator& list, Direction direction = Direction::Up);
    /// Two fingers, whose distance grows by `factor`.
    void Pinch(const Locator& target, float factor);

    /// For gestures at points of the screen, which check nothing.
    Hands hands;

private:
    using Judge = QString (*)(QQuickItem*);

    QQuickItem* FindSeen(const Locator& target, Seconds limit);
    Rect Reach(const Locator& target, Judge whyNot);
    [[noreturn]] void GiveUp(const QString& complaint);

    TestEngine& engine;
};

} // namespace Vexlin::Testing
