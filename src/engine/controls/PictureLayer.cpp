#include "engine/controls/PictureLayer.h"

#include "engine/rendering/FlatImageNode.h"

#include <QHash>
#include <QSGOpacityNode>
#include <QSGTransformNode>
#include <QVarLengthArray>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <algorithm>

namespace Vexlin {
namespace {

/// Each layer by the item that holds it.
QHash<const QQuickItem*, PictureLayer*>& Holders() {
    static QHash<const QQuickItem*, PictureLayer*> holders;
    return holders;
}

/// Whether what `item` holds draws apart from its place among the items around it: cut to its bounds, or
/// into a picture of its own, as a layer or the source of an effect.
bool DrawsApart(const QQuickItemPrivate* item) {
    return (item->flags & QQuickItem::ItemClipsChildrenToShape) != 0 ||
           (item->extra.isAllocated() && item->extra->effectRefCount > 0);
}

bool DrawsApart(const QQuickItem* item) {
    return DrawsApart(QQuickItemPrivate::get(item));
}

/// Whether Qt Quick draws `a` before `b`, by their places in the tree.
bool DrawsBefore(const QQuickItem* a, const QQuickItem* b) {
    QVarLengthArray<const QQuickItem*, 24> fromA;
    QVarLengthArray<const QQuickItem*, 24> fromB;
    for (const QQuickItem* step = a; step; step = step->parentItem()) {
        fromA.append(step);
    }
    for (const QQuickItem* step = b; step; step = step->parentItem()) {
        fromB.append(step);
    }
    // Down from the root to where the two paths part.
    qsizetype upA = fromA.size() - 1;
    qsizetype upB = fromB.size() - 1;
    if (fromA[upA] != fromB[upB]) {
        return false;
    }
    while (upA > 0 && upB > 0 && fromA[upA - 1] == fromB[upB - 1]) {
        --upA;
        --upB;
    }
    if (upA == 0 || upB == 0) {
        // One holds the other, and draws first.
        return upA == 0;
    }
    const QList<QQuickItem*> order = QQuickItemPrivate::get(fromA[upA])->paintOrderChildItems();
    return order.indexOf(fromA[upA - 1]) < order.indexOf(fromB[upB - 1]);
}

/// Where Qt Quick draws an item's content, from the node that the item and the layer share.
struct Placement {
    enum class Kind {
        /// At `matrix`, `opacity` transparent: 0 when a holder is hidden or culled.
        Drawn,
        /// Not under the node shared with the layer, or under one that clips or draws apart.
        Elsewhere,
    };
    Kind kind = Kind::Drawn;
    QMatrix4x4 matrix;
    float opacity = 1;
};

Placement PlaceOf(const QQuickItem* item, const QSGNode* shared, const QMatrix4x4& fromShared) {
    const Placement hidden{.opacity = 0};
    const Placement elsewhere{.kind = Placement::Kind::Elsewhere};
    QSGTransformNode* const own = QQuickItemPrivate::get(item)->itemNodeInstance;
    if (!own) {
        return hidden;
    }
    float opacity = 1;
    // An item's own clip and opacity lie under its transform, over its content.
    for (QSGNode* below = own->firstChild(); below; below = below->firstChild()) {
        if (below->type() == QSGNode::ClipNodeType) {
            return elsewhere;
        }
        if (below->type() != QSGNode::OpacityNodeType) {
            break;
        }
        opacity *= float(static_cast<QSGOpacityNode*>(below)->opacity());
    }
    QVarLengthArray<const QSGTransformNode*, 24> transforms{own};
    for (const QSGNode* up = own->parent(); up != shared; up = up->parent()) {
        if (!up) {
            // A hidden holder's nodes are taken out of the tree.
            return hidden;
        }
        switch (up->type()) {
        case QSGNode::TransformNodeType:
            transforms.append(static_cast<const QSGTransformNode*>(up));
            break;
        case QSGNode::OpacityNodeType:
            opacity *= float(static_cast<const QSGOpacityNode*>(up)->opacity());
            break;
        case QSGNode::ClipNodeType:
        case QSGNode::RootNodeType:
            return elsewhere;
        default:
            break;
        }
    }
    // From the top down, as Qt Quick's renderer multiplies them.
    QMatrix4x4 matrix = fromShared;
    for (auto step = transforms.crbegin(); step != transforms.crend(); ++step) {
        matrix *= (*step)->matrix();
    }
    return {.matrix = matrix, .opacity = opacity};
}

} // namespace

PictureLayer::PictureLayer(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

PictureLayer::~PictureLayer() {
    LetGo(shownIn);
    Unhold();
}

PictureLayer* PictureLayer::Of(const QQuickItem* item) {
    for (const QQuickItem* step = item; step && !DrawsApart(step); step = step->parentItem()) {
        if (PictureLayer* const layer = Holders().value(step->parentItem())) {
            return layer->window() == item->window() ? layer : nullptr;
        }
    }
    return nullptr;
}

bool PictureLayer::Holds(const QQuickItem* item) const {
    const QQuickItem* const holder = parentItem();
    if (!holder) {
        return false;
    }
    // Walked for every picture at a sync in which anything moved among the holder's items, so through Qt's
    // own fields rather than its calls.
    for (const QQuickItemPrivate* step = QQuickItemPrivate::get(item); !DrawsApart(step);
         step = QQuickItemPrivate::get(step->parentItem)) {
        if (step->parentItem == holder) {
            return true;
        }
        if (!step->parentItem) {
            return false;
        }
    }
    return false;
}

std::vector<PictureLayer::Drawn>::iterator PictureLayer::Find(const QQuickItem* item) {
    return std::ranges::find(pictures, item, &Drawn::item);
}

std::vector<PictureLayer::Drawn>::const_iterator PictureLayer::Find(const QQuickItem* item) const {
    return std::ranges::find(pictures, item, &Drawn::item);
}

const QSGNode* PictureLayer::NodeOf(const QQuickItem* item) const {
    const auto drawn = Find(item);
    return drawn == pictures.end() ? nullptr : drawn->place;
}

FlatImageNode* PictureLayer::NodeFor(QQuickItem* item) {
    auto drawn = Find(item);
    if (drawn == pictures.end()) {
        const auto after = std::ranges::find_if(
            pictures, [item](const Drawn& other) { return DrawsBefore(item, other.item); });
        drawn = pictures.insert(after, Drawn{.item = item});
    }
    if (!drawn->place) {
        drawn->place = new QSGTransformNode;
        // The window deletes the rest of its scene without asking: the pictures go only as the layer says.
        drawn->place->setFlag(QSGNode::OwnedByParent, false);
        drawn->fade = new QSGOpacityNode;
        // Unseen until the layer has followed the item's place, once the window has synchronised.
        drawn->fade->setOpacity(0);
        drawn->picture = new FlatImageNode;
        drawn->place->appendChildNode(drawn->fade);
        drawn->fade->appendChildNode(drawn->picture);
        Attach(*drawn);
    }
    return drawn->picture;
}

void PictureLayer::Release(QQuickItem* item) {
    const auto drawn = Find(item);
    if (drawn != pictures.end()) {
        delete drawn->place;
        pictures.erase(drawn);
    }
}

void PictureLayer::Forget(QQuickItem* item) {
    const auto drawn = Find(item);
    if (drawn == pictures.end()) {
        return;
    }
    // What the window draws changes only as it synchronises; until then it may be drawing this picture.
    if (drawn->place && shownIn) {
        QQuickWindowPrivate::get(shownIn)->cleanup(drawn->place);
    } else {
        delete drawn->place;
    }
    pictures.erase(drawn);
}

void PictureLayer::Attach(const Drawn& drawn) {
    if (!root || drawn.place->parent()) {
        return;
    }
    const auto next = std::find_if(std::next(Find(drawn.item)), pictures.end(), [this](const Drawn& other) {
        return other.place && other.place->parent() == root;
    });
    if (next == pictures.end()) {
        root->appendChildNode(drawn.place);
    } else {
        root->insertChildNodeBefore(drawn.place, next->place);
    }
}

QSGNode* PictureLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    root = old ? old : new QSGNode;
    for (const Drawn& drawn : pictures) {
        if (drawn.place) {
            Attach(drawn);
        }
    }
    return root;
}

void PictureLayer::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged) {
        Unhold();
        if (data.item) {
            Holders().insert(data.item, this);
        }
    } else if (change == ItemSceneChange) {
        // The window that the layer leaves deletes its own node; the pictures' nodes go with it.
        LetGo(shownIn);
        disconnect(synchronising);
        disconnect(synchronised);
        shownIn = data.window;
        if (data.window) {
            synchronising = connect(data.window, &QQuickWindow::beforeSynchronizing, this,
                                    &PictureLayer::LetGoOfStrays, Qt::DirectConnection);
            synchronised = connect(data.window, &QQuickWindow::afterSynchronizing, this,
                                   &PictureLayer::Follow, Qt::DirectConnection);
        }
    }
}

void PictureLayer::Unhold() {
    for (auto held = Holders().begin(); held != Holders().end(); ++held) {
        if (held.value() == this) {
            Holders().erase(held);
            return;
        }
    }
}

void PictureLayer::invalidateSceneGraph() {
    for (Drawn& drawn : pictures) {
        delete std::exchange(drawn.place, nullptr);
    }
    root = nullptr;
}

void PictureLayer::LetGo(QQuickWindow* from) {
    for (Drawn& drawn : pictures) {
        if (drawn.place && from) {
            QQuickWindowPrivate::get(from)->cleanup(drawn.place);
        } else {
            delete drawn.place;
        }
        drawn.place = nullptr;
    }
    root = nullptr;
}

bool PictureLayer::HolderDrawn() const {
    const QQuickItem* const holder = parentItem();
    if (!holder) {
        return false;
    }
    for (const QQuickItemPrivate* step = QQuickItemPrivate::get(holder);;
         step = QQuickItemPrivate::get(step->parentItem)) {
        // One drawn into a picture of its own is drawn there even where it stands hidden or culled.
        if (step->extra.isAllocated() && step->extra->effectRefCount > 0) {
            return true;
        }
        if (!step->explicitVisible || step->culled) {
            return false;
        }
        if (!step->parentItem) {
            return true;
        }
    }
}

PictureLayer::Changes PictureLayer::HolderChanges(bool drawn) const {
    const QQuickItem* const holder = parentItem();
    if (!holder || !shownIn) {
        return {};
    }
    // Qt lists each item whose place, size, transform, opacity, clip, children, parent, visibility or content
    // changed until the sync that takes it; an item that leaves the holder marks its old parent. The list is
    // short on a screen at rest and long while much moves, so a look that would cost more than looking at
    // every picture gives up.
    constexpr quint32 comeOrGone = QQuickItemPrivate::ChildrenChanged;
    constexpr quint32 drawnApart = QQuickItemPrivate::ParentChanged | QQuickItemPrivate::ChildrenChanged |
                                   QQuickItemPrivate::Clip | QQuickItemPrivate::EffectReference;
    std::size_t budget = 8 * pictures.size() + 64;
    // The places of a holder that is not drawn do not matter until it is.
    Changes changes{.places = !drawn, .holders = false};
    for (const QQuickItem* changed = QQuickWindowPrivate::get(shownIn)->dirtyItemList; changed;
         changed = QQuickItemPrivate::get(changed)->nextDirtyItem) {
        const QQuickItemPrivate* const own = QQuickItemPrivate::get(changed);
        const quint32 what = own->dirtyAttributes;
        if (changed == holder) {
            // The holder's own place, opacity and clip move the layer with the pictures; a child that leaves
            // it may take pictures with it, and one that comes may bring some.
            if (what & comeOrGone) {
                return {};
            }
            continue;
        }
        if (changes.places && (what & drawnApart) == 0) {
            // Nothing more that this one could tell.
            continue;
        }
        for (const QQuickItem* step = own->parentItem; step;
             step = QQuickItemPrivate::get(step)->parentItem) {
            if (budget-- == 0) {
                return {};
            }
            if (step == holder) {
                changes.places = true;
                changes.holders = changes.holders || (what & drawnApart);
                break;
            }
        }
        if (changes.holders) {
            return changes;
        }
    }
    return changes;
}

void PictureLayer::LetGoOfStrays() {
    const bool seen = HolderDrawn();
    // Drawn again, every picture is looked at, whatever changed while the holder was not.
    const Changes changes = seen && wasHidden ? Changes{} : HolderChanges(seen);
    wasHidden = !seen;
    // Nothing under the holder changed, or nothing of it is drawn: every picture's place is as the last sync
    // left it.
    following = seen && changes.places;
    // No item there came, went, or began or stopped clipping or drawing into a picture of its own: the layer
    // may still draw every picture.
    if (!changes.holders) {
        return;
    }
    for (auto drawn = pictures.begin(); drawn != pictures.end();) {
        if (Holds(drawn->item)) {
            ++drawn;
            continue;
        }
        // Its own item draws it in this frame, in its place or on another layer.
        QQuickItem* const item = drawn->item;
        delete drawn->place;
        drawn = pictures.erase(drawn);
        item->update();
    }
}

void PictureLayer::Follow() {
    QSGTransformNode* const own = QQuickItemPrivate::get(this)->itemNodeInstance;
    if (!following || !root || !own || !own->parent()) {
        return;
    }
    const QMatrix4x4 fromShared = own->matrix().inverted();
    for (auto drawn = pictures.begin(); drawn != pictures.end();) {
        if (!drawn->place) {
            ++drawn;
            continue;
        }
        const Placement placed = PlaceOf(drawn->item, own->parent(), fromShared);
        if (placed.kind == Placement::Kind::Elsewhere) {
            // Its holders changed as they synchronised: it draws in its own place from the next frame.
            QQuickItem* const item = drawn->item;
            delete drawn->place;
            drawn = pictures.erase(drawn);
            item->update();
            continue;
        }
        // A hidden picture keeps its last place.
        if (placed.opacity > 0 && drawn->place->matrix() != placed.matrix) {
            drawn->place->setMatrix(placed.matrix);
        }
        if (drawn->fade->opacity() != placed.opacity) {
            drawn->fade->setOpacity(placed.opacity);
        }
        ++drawn;
    }
}

} // namespace Vexlin
