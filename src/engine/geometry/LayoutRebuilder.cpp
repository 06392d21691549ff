/*
 * Does the polish work that Qt would otherwise do before the next frame. `Settle` walks a tree
 * from the leaves up, polishes the items that asked for it, and repeats while a round found work,
 * up to `MaxRounds`, since arranging a parent can make its children ask again. The other functions
 * choose where that walk starts or prepare the layouts for it.
 */
#include "engine/geometry/LayoutRebuilder.h"

#include "engine/geometry/LayoutGroup.h"
#include "engine/objects/Engine.h"

#include <private/qquickitem_p.h>
#include <private/qquicklayout_p.h>
#include <private/qquickwindow_p.h>

namespace Vexlin::LayoutRebuilder {
namespace {

/// Layouts that still disagree after this many rounds never will.
constexpr int MaxRounds = 8;

bool PolishIfAsked(QQuickItem* item) {
    QQuickItemPrivate* state = QQuickItemPrivate::get(item);
    if (!state->polishScheduled) {
        return false;
    }
    // Cleared before the polish runs, so that a request made during it is scheduled afresh and
    // found by the next round.
    state->polishScheduled = false;
    ArrangeOutdatedLayouts(item);
    if (item->window()) {
        // Taken off the window's list too, or the window would polish the item a second time.
        QQuickWindowPrivate::get(item->window())->itemsToPolish.removeOne(item);
    }
    state->updatePolish();
    item->ensurePolished();
    return true;
}

bool PolishTree(QQuickItem* item) {
    bool polished = false;
    for (QQuickItem* child : item->childItems()) {
        // Children come first because a parent measures them. Hidden ones are skipped with all
        // that is in them.
        polished |= QQuickItemPrivate::get(child)->explicitVisible && PolishTree(child);
    }
    // `PolishIfAsked` stands on the left so that it runs even when a child was polished.
    return PolishIfAsked(item) || polished;
}

/// Inside an inactive object, Qt does not report that a child was shown or hidden.
void AskAllLayouts(QQuickItem* item) {
    if (qobject_cast<LayoutGroup*>(item) || item->inherits("QQuickBasePositioner")) {
        item->polish();
    }
    std::ranges::for_each(item->childItems(), AskAllLayouts);
}

} // namespace

void ForceRebuild(const Ref<QObject>& object) {
    const Ref<SceneObject> root = SceneObject::Of(object);
    if (!root) {
        return;
    }
    QQuickItem* item = root->Item();
    if (!item->isVisible()) {
        AskAllLayouts(item);
    }
    Settle(item);
}

void ForceRebuildAll() {
    Engine::Window()->SettleLayouts();
}

void ArrangeOutdatedLayouts(QQuickItem* layout) {
    if (!qobject_cast<QQuickLayout*>(layout)) {
        return;
    }
    for (QQuickItem* child : layout->childItems()) {
        auto* const nested = qobject_cast<QQuickLayout*>(child);
        if (!nested) {
            continue;
        }
        if (nested->invalidated() && !nested->invalidatedArrangement()) {
            nested->ensureLayoutItemsUpdated(QQuickLayout::ApplySizeHints);
            nested->rearrange(nested->size());
        }
        // Follows the arrangement above, so that the inner layouts already have their new size.
        ArrangeOutdatedLayouts(nested);
    }
}

QRectF PlaceInWindow(QQuickItem* item) {
    if (!item->window()) {
        return {};
    }
    // The highest item that waits for its polish may move everything under it, `item` included.
    QQuickItem* waiting = nullptr;
    // Climbs to the top without stopping at the first match, so the last one kept is the highest.
    for (QQuickItem* above = item; above; above = above->parentItem()) {
        if (QQuickItemPrivate::get(above)->polishScheduled) {
            waiting = above;
        }
    }
    if (waiting) {
        Settle(waiting);
    }
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

void Settle(QQuickItem* item) {
    int round = 0;
    while (round < MaxRounds && PolishTree(item)) {
        ++round;
    }
}

} // namespace Vexlin::LayoutRebuilder
