/*
 * Turns a test's wishes into input on the window, and its failures into readable reports. Actions
 * find their target through Reach, which wants the same place on two looks in a row, or through
 * FindSeen, which only wants it visible; both step frames while they wait. Sight supplies the
 * judgement, passed as a function, so that the check which failed also words the complaint. GiveUp
 * ends every failed wait by throwing, so the callers need no error path.
 */
#include "tests/support/app/User.h"

#include "engine/records/StableSort.h"
#include "tests/support/app/Sight.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

/// In units a frame. Things that float gently still count as at rest.
constexpr float RestingSpeed = 2;
// Each stroke covers half of the list's visible extent, so the limit amounts to about 30 list
// lengths.
constexpr int MostScrollStrokes = 60;
constexpr int PinchFrames = 10;
// Each finger starts this far from the centre, so the two begin 240 units apart.
constexpr Vector2 HalfPinchGap(120, 0);

// Keeps the items for which the judge has no reason, in their order.
QList<QQuickItem*> Passing(QList<QQuickItem*> items, QString (*whyNot)(QQuickItem*)) {
    items.removeIf([=](QQuickItem* item) { return !whyNot(item).isEmpty(); });
    return items;
}

/// A label that repeats the words of a control must not stand in for it while that is out of reach.
QList<QQuickItem*> PreferringControls(QList<QQuickItem*> items) {
    if (std::ranges::any_of(items, Sight::IsControl)) {
        items.removeIf(std::not_fn(Sight::IsControl));
    }
    return items;
}

QString Complaint(const Locator& target, QString (*whyNot)(QQuickItem*)) {
    QStringList reasons;
    for (QQuickItem* item : PreferringControls(target.Matches())) {
        const QString reason = whyNot(item);
        // An item with nothing against it can only have failed by moving, since Reach asks for
        // rest as well.
        reasons.append(reason.isEmpty() ? "never comes to rest" : reason);
    }
    reasons.removeDuplicates();
    return target.Description() + ' ' + (reasons.isEmpty() ? "does not exist" : reasons.join("; another ")) +
           '.';
}

QStringList TextsSeenIn(QQuickItem* root) {
    QList<QQuickItem*> texts = Locator::ItemsOf(root);
    texts.removeIf([](QQuickItem* item) { return Locator::TextOf(item).isEmpty(); });
    texts = Passing(texts, Sight::WhyNotSeen);
    StableSort(texts, std::less(), [](QQuickItem* item) {
        const Rect place = Sight::VisibleRect(item);
        // y runs up, so its negative puts the top row first. Rounding keeps a row together:
        // centres at 500.2 and 499.8 both become 500, and x then decides.
        return std::pair(-qRound(place.Center().y), place.x);
    });
    QStringList words;
    std::ranges::transform(texts, std::back_inserter(words), Locator::TextOf);
    return words;
}

/// The ends of a stroke over the middle half of an area.
std::pair<Vector2, Vector2> Stroke(const Rect& area, User::Direction direction) {
    // Indexed by Direction, so the order must match the enum: Up, Down, Left, Right.
    constexpr std::array<Vector2, 4> headings{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    // For an area of 400 by 800 and Up, this is (0, 200): the stroke runs from 200 below the
    // centre to 200 above it.
    const Vector2 half = headings.at(std::size_t(direction)) * area.Size() / 4;
    return {area.Center() - half, area.Center() + half};
}

} // namespace

bool User::Sees(const Locator& target) const {
    return CountSeen(target) > 0;
}

int User::CountSeen(const Locator& target) const {
    const QList<QQuickItem*> seen = Passing(target.Matches(), Sight::WhyNotSeen);
    // A button and its label may answer to the same words, and are one thing.
    return int(std::ranges::count_if(seen, [&](QQuickItem* item) {
        // An item is counted only if no other seen match encloses it.
        return std::ranges::none_of(seen, [=](QQuickItem* outer) { return outer->isAncestorOf(item); });
    }));
}

QStringList User::VisibleTexts() const {
    return TextsSeenIn(Engine::Stage());
}

QStringList User::VisibleTexts(const Locator& container) {
    return TextsSeenIn(FindSeen(container, Patience));
}

void User::WaitFor(const Locator& target, Seconds limit) {
    FindSeen(target, limit);
}

void User::WaitUntilGone(const Locator& target, Seconds limit) {
    WaitUntilTrue(target.Description() + " is gone", [&] { return !Sees(target); }, limit);
}

void User::WaitUntilTrue(const QString& what, const std::function<bool()>& condition, Seconds limit) {
    if (!engine.StepUntil(condition, limit)) {
        GiveUp("Waited in vain until " + what + '.');
    }
}

void User::Tap(const Locator& target) {
    hands.Tap(Reach(target, Sight::WhyNotTappable).Center());
}

void User::LongPress(const Locator& target, Seconds duration) {
    hands.Press(Reach(target, Sight::WhyNotTappable).Center());
    engine.StepTime(duration);
    hands.Release();
}

void User::Type(const Locator& field, const QString& text) {
    Tap(field);
    // Selecting everything first lets one Backspace clear the field, whatever its length.
    hands.PressKey(Qt::Key_A, Qt::ControlModifier);
    hands.PressKey(Qt::Key_Backspace);
    hands.Type(text);
}

void User::Drag(const Locator& target, Vector2 distance) {
    // Judged by reach alone, so a disabled control can still be dragged.
    const Vector2 start = Reach(target, Sight::WhyNotReached).Center();
    hands.Drag(start, start + distance);
}

void User::DragOnto(const Locator& target, const Locator& destination) {
    const Vector2 start = Reach(target, Sight::WhyNotReached).Center();
    // The destination only has to be seen; it need not take presses.
    hands.Drag(start, Sight::VisibleRect(FindSeen(destination, Patience)).Center());
}

void User::Swipe(const Locator& target, Direction direction) {
    const auto [from, to] = Stroke(Reach(target, Sight::WhyNotReached), direction);
    hands.Fling(from, to);
}

void User::ScrollTo(const Locator& target, const Locator& list, Direction direction) {
    // Looks before each stroke, so a target already in view causes no scrolling.
    for (int strokes = 0; !Sees(target.In(list)); ++strokes) {
        if (strokes == MostScrollStrokes) {
            GiveUp("After all scrolling, " + Complaint(target.In(list), Sight::WhyNotSeen));
        }
        const auto [from, to] = Stroke(Reach(list, Sight::WhyNotReached), direction);
        hands.Drag(from, to);
    }
}

void User::Pinch(const Locator& target, float factor) {
    const Vector2 centre = Reach(target, Sight::WhyNotReached).Center();
    const auto touch = [&](QEventPoint::State state, float spread) {
        hands.Touch({{state, centre - HalfPinchGap * spread}, {state, centre + HalfPinchGap * spread}});
    };
    touch(QEventPoint::Pressed, 1);
    for (int frame = 1; frame <= PinchFrames; ++frame) {
        // For a factor of 2 the gap grows from 240 to 480 in ten steps of 24, the first giving
        // 264.
        touch(QEventPoint::Updated, std::lerp(1.0F, factor, float(frame) / PinchFrames));
    }
    touch(QEventPoint::Released, factor);
}

QQuickItem* User::FindSeen(const Locator& target, Seconds limit) {
    if (!engine.StepUntil([&] { return Sees(target); }, limit)) {
        GiveUp(Complaint(target, Sight::WhyNotSeen));
    }
    // No frame passes between the successful look and this one, so there is a first item to take.
    return Passing(target.Matches(), Sight::WhyNotSeen).first();
}

Rect User::Reach(const Locator& target, Judge whyNot) {
    std::optional<Rect> place;
    const auto isAtRest = [&] {
        QQuickItem* const item = Passing(PreferringControls(target.Matches()), whyNot).value(0);
        // Keeps the last place and stores the new one. The first look never succeeds, and a target
        // that drops out of reach clears the place and must be found twice again.
        const auto before =
            std::exchange(place, item ? std::optional(Sight::VisibleRect(item)) : std::nullopt);
        // A move of 1.5 units between looks counts as rest, a move of 2 does not.
        return before && place && Vector2::Distance(before->Center(), place->Center()) < RestingSpeed;
    };
    if (!engine.StepUntil(isAtRest, Patience)) {
        GiveUp(Complaint(target, whyNot));
    }
    return *place;
}

void User::GiveUp(const QString& complaint) {
    // Must run while a test is running, since GoogleTest gives null for the current test
    // otherwise.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const QString picture = QString("failures/%1.%2").arg(test.test_suite_name(), test.name());
    engine.Screenshot(picture);
    const QString report = QString("%1\nThe screen (screenshots/%2.png) reads: %3")
                               .arg(complaint, picture, VisibleTexts().join(" | "));
    throw std::runtime_error(report.toStdString());
}

} // namespace Vexlin::Testing
