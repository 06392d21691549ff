/*
 * Decides from the live item tree whether an item can be seen, pressed or tapped, and words the
 * first reason against it. The three judgements build on each other: tappable asks reached, and
 * reached asks seen. All of them rest on VisibleRect, whose centre is the point used for hit
 * tests. An empty string means that nothing was found against the item.
 */
#include "tests/support/app/Sight.h"

#include "engine/controls/FlatBox.h"
#include "engine/controls/Selectable.h"
#include "engine/controls/SolidFill.h"
#include "engine/geometry/Canvas.h"
#include "engine/geometry/ScreenSpace.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerEvents.h"
#include "engine/objects/Engine.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Testing::Sight {
namespace {

// Compared with the product of all opacities: three nested items at 0.25 each give about 0.016,
// which counts as transparent.
constexpr qreal FaintestOpacity = 0.02;
constexpr qreal SolidOpacity = 0.99;

QString NameOf(QQuickItem* item) {
    return QString("%1 \"%2\"").arg(item->metaObject()->className(), SceneObject::Of(item)->Path());
}

/// From the outermost item down to `item`.
QList<QQuickItem*> Lineage(QQuickItem* item) {
    QList<QQuickItem*> lineage;
    for (; item; item = item->parentItem()) {
        lineage.prepend(item);
    }
    return lineage;
}

// Opacity multiplies down the tree, so an item at 0.5 inside a holder at 0.5 is drawn at 0.25.
qreal OpacityOf(QQuickItem* item) {
    qreal opacity = 1;
    for (const QQuickItem* holder : Lineage(item)) {
        opacity *= holder->opacity();
    }
    return opacity;
}

/// False for the items inside `item` and those around it.
bool IsDrawnOver(QQuickItem* other, QQuickItem* item) {
    const QList<QQuickItem*> others = Lineage(other);
    const QList<QQuickItem*> own = Lineage(item);
    // The first pair that differs is where the two lineages part, and these branches are siblings.
    // If one lineage ends first, one item holds the other. Both items must share a root, since the
    // branch's parent is dereferenced.
    const auto [otherBranch, ownBranch] = std::ranges::mismatch(others, own);
    if (otherBranch == others.end() || ownBranch == own.end()) {
        return false;
    }
    const QList<QQuickItem*> siblings = (*ownBranch)->parentItem()->childItems();
    // Siblings are painted by z, and by child order where z is equal: (0, 5) lies over (0, 2), but
    // (1, 0) lies over both.
    const auto order = [&](QQuickItem* branch) { return std::pair(branch->z(), siblings.indexOf(branch)); };
    return order(*otherBranch) > order(*ownBranch);
}

// Text never counts as a cover, since its letters leave gaps. A fill of alpha 0.6 stays below the
// limit too, which is how a dimming backdrop passes.
bool IsSolid(QQuickItem* item) {
    const auto* const graphic = qobject_cast<Graphic*>(item);
    const bool isFilled = graphic ? !qobject_cast<TextItem*>(item)
                                  : item->inherits("QQuickRectangle") ||
                                        qobject_cast<FlatBox*>(item) != nullptr ||
                                        qobject_cast<SolidFill*>(item) != nullptr;
    const qreal alpha = item->property("color").value<QColor>().alphaF() * (graphic ? graphic->Tint().a : 1);
    return isFilled && alpha * OpacityOf(item) >= SolidOpacity;
}

// Looks only at what the hit test finds at the centre, and a cover must contain the whole visible
// part. An item that is half covered therefore still counts as seen.
QString WhyHiddenBehind(QQuickItem* item, const Rect& visible) {
    for (const RaycastResult& hit : HitTest::All(visible.Center())) {
        QQuickItem* const other = hit.object->Item();
        if (IsDrawnOver(other, item) && IsSolid(other) &&
            VisibleRect(other).ToQt().contains(visible.ToQt())) {
            return "is covered by " + NameOf(other);
        }
    }
    return {};
}

// Where both kinds of handler are found, the press handler wins if it lies inside the click
// handler, being nearer to the item. Null when there is neither.
Ref<SceneObject> ControlOf(const Ref<QObject>& object) {
    const Ref<SceneObject> clicked = PointerEvents::FindHandler<IPointerClickHandler>(object);
    const Ref<SceneObject> pressed = PointerEvents::FindHandler<IPointerDownHandler>(object);
    return pressed && (!clicked || pressed->IsChildOf(clicked)) ? pressed : clicked;
}

} // namespace

Rect VisibleRect(QQuickItem* item) {
    QQuickItem* const stage = Engine::Stage();
    const auto* const text = qobject_cast<TextItem*>(item);
    // A text's box can be larger than its words, so an overlap with its blank margin should not
    // count.
    const QRectF own = text && !text->PlainText().isEmpty() ? text->ContentRect() : item->boundingRect();
    QRectF visible = item->mapRectToItem(stage, own) & stage->boundingRect();
    // The item's own clipping applies as well, as the lineage includes it. Once the intersection
    // is empty, it stays empty.
    for (const QQuickItem* holder : Lineage(item)) {
        if (holder->clip()) {
            visible &= holder->mapRectToItem(stage, holder->boundingRect());
        }
    }
    // Qt's y runs down while screen space runs up, so the bottom left corner becomes the origin.
    return {ScreenSpace::FromItem(stage, visible.bottomLeft()), Vector2(visible.size())};
}

QString WhyNotSeen(QQuickItem* item) {
    const auto* const text = qobject_cast<TextItem*>(item);
    if (!item->isVisible() || (text && !text->IsEnabled())) {
        return "is hidden";
    }
    if (!Canvas::IsShown(item) || ScreenSpace::RootOf(item) != Engine::Stage()) {
        return "is on a canvas that is not shown";
    }
    // A text's colour and tint add to its transparency; for other items only the opacity counts.
    if (OpacityOf(item) * (text ? text->GetColor().a * text->Tint().a : 1) < FaintestOpacity) {
        return "is transparent";
    }
    const Rect visible = VisibleRect(item);
    // An empty remainder has two causes, told apart by the item's own size.
    if (visible.ToQt().isEmpty()) {
        return item->size().isEmpty() ? "has no size" : "is off screen, or scrolled out of view";
    }
    return WhyHiddenBehind(item, visible);
}

QString WhyNotReached(QQuickItem* item) {
    if (const QString reason = WhyNotSeen(item); !reason.isEmpty()) {
        return reason;
    }
    const Ref<SceneObject> hit = HitTest::Topmost(VisibleRect(item).Center());
    const Ref<SceneObject> control = ControlOf(item);
    // A hit on another part of the same control is as good as one on the item: pressing a button's
    // background serves its label.
    if (hit && (hit->IsChildOf(item) || (control && ControlOf(hit) == control))) {
        return {};
    }
    if (hit && IsDrawnOver(hit->Item(), item)) {
        return "is covered by " + NameOf(hit->Item());
    }
    // Nothing covers the item, yet the press missed its control. An item without a control has
    // nothing to miss, so it gets no reason.
    return control ? "lets the pointer through" : QString();
}

QString WhyNotTappable(QQuickItem* item) {
    const QString reason = WhyNotReached(item);
    const Ref<SceneObject> control = ControlOf(item);
    const Ref<Selectable> selectable = control ? control->GetComponent<Selectable>() : nullptr;
    // Being disabled is reported only when nothing else is wrong. Items without a control or a
    // Selectable pass.
    return reason.isEmpty() && selectable && !selectable->IsInteractable() ? "is disabled" : reason;
}

bool IsControl(QQuickItem* item) {
    return bool(ControlOf(item));
}

} // namespace Vexlin::Testing::Sight
