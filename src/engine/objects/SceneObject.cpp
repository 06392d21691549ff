#include "engine/objects/SceneObject.h"

#include "engine/events/EngineLog.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Scenes.h"
#include "engine/tasks/Waits.h"

#include <QVarLengthArray>
#include <QtCore/private/qobject_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace Vexlin {
namespace {

QQuickItem* FindPath(const QQuickItem* parent, const QStringList& names, qsizetype step) {
    for (QQuickItem* child : parent->childItems()) {
        QQuickItem* found = nullptr;
        if (child->objectName() == names[step]) {
            found = step + 1 == names.size() ? child : FindPath(child, names, step + 1);
        } else if (child->objectName().isEmpty()) {
            found = FindPath(child, names, step);
        }
        if (found) {
            return found;
        }
    }
    return nullptr;
}

QQuickItem* FindNamed(const QQuickItem* parent, const QString& name) {
    for (QQuickItem* child : parent->childItems()) {
        if (QQuickItem* const found = child->objectName() == name ? child : FindNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

QList<QQuickItem*> SiblingsOf(QQuickItem* item) {
    return item->parentItem() ? item->parentItem()->childItems() : QList{item};
}

/// The scene object of each item that has one. Asked for at nearly every step that names an item, it is
/// found here rather than among the item's children, which a widget has dozens of.
QHash<const QQuickItem*, SceneObject*>& Handles() {
    static auto* const handles = new QHash<const QQuickItem*, SceneObject*>;
    return *handles;
}

/// A `SetActive` under way. The call refreshes the item's whole tree itself once the item shows or hides, so
/// what changes visibility within that tree on the way is only noted, not also refreshed at the next phase: a
/// card's loading look and its overlays go on and off at every card built in a fling.
struct Switching {
    const QQuickItem* root;
    /// Whether the item itself showed or hid. One under a hidden item does neither, and then neither does
    /// anything in its tree.
    bool shownOrHidden = false;
    /// Those under it that showed or hid on the way; a binding may have moved one out of the tree since.
    QVarLengthArray<const QQuickItem*, 16> changed;
};
Switching* switching = nullptr;

/// Whether the `SetActive` under way refreshes the item, noting it if so.
bool NotedBySetActive(const QQuickItem* item) {
    if (!switching) {
        return false;
    }
    if (item == switching->root) {
        switching->shownOrHidden = true;
        return true;
    }
    if (!switching->root->isAncestorOf(item)) {
        return false;
    }
    switching->changed.append(item);
    return true;
}

Task<> DestroyLater(Ref<QObject> target, Seconds delay) {
    co_await DelayScaled(delay);
    Destroy(target);
}

} // namespace

SceneObject::SceneObject(QQuickItem* item)
    : QObject(item), item(item), instanceId(Lifecycle::NextInstanceId()) {
    Handles().insert(item, this);
    connect(this, &QObject::destroyed, [this, item] {
        const auto found = Handles().constFind(item);
        if (found != Handles().cend() && *found == this) {
            Handles().erase(found);
        }
    });
    // What QML changes takes effect at the next phase of the frame: no component runs inside a binding.
    const auto refreshSoon = [item] { Lifecycle::RefreshSoon(item); };
    connect(item, &QQuickItem::visibleChanged, this, [item] {
        if (!NotedBySetActive(item)) {
            Lifecycle::RefreshSoon(item);
        }
    });
    connect(item, &QQuickItem::windowChanged, this, refreshSoon);
}

SceneObject* SceneObject::Existing(const QQuickItem* item) {
    SceneObject* const found = Handles().value(item);
    // Only as long as it is the item's own child, as one that is made for the item is.
    return found && found->parent() == item ? found : nullptr;
}

Ref<SceneObject> SceneObject::Of(const Ref<QObject>& itemOrComponent) {
    QObject* const given = itemOrComponent.Get();
    if (given && given->metaObject() == &staticMetaObject) {
        return static_cast<SceneObject*>(given);
    }
    for (QObject* candidate = given; candidate; candidate = candidate->parent()) {
        if (auto* const item = qobject_cast<QQuickItem*>(candidate)) {
            SceneObject* const existing = Existing(item);
            return existing ? existing : new SceneObject(item);
        }
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::Create(const QString& name, const Ref<QObject>& parent) {
    const Ref<SceneObject> object = Of(new QQuickItem);
    object->SetName(name);
    object->SetParent(parent);
    return object;
}

QString SceneObject::Name() const {
    return item->objectName();
}

void SceneObject::SetName(const QString& name) {
    item->setObjectName(name);
}

bool SceneObject::IsActive(const QQuickItem* item) {
    return QQuickItemPrivate::get(item)->explicitVisible;
}

bool SceneObject::IsActiveInTree() const {
    return item->isVisible() && item->window();
}

void SceneObject::SetActive(bool active) {
    if (active != IsActive()) {
        Switching current{item};
        const bool wasShown = item->isVisible();
        // Nothing throws out of Qt's signals: every entry from Qt is guarded.
        Switching* const outer = std::exchange(switching, &current);
        item->setVisible(active);
        switching = outer;
        // Under a hidden item the tree stays hidden and nothing in it changes: only a behaviour that was
        // already behind its item has anything to refresh. A card's build so switches the parts of layers
        // that it keeps hidden.
        const bool treeChanged = current.shownOrHidden || item->isVisible() != wasShown;
        if (!treeChanged && !outer && !Lifecycle::MayBeBehind(item)) {
            return;
        }
        Lifecycle::RefreshTree(item);
        // One that the tree no longer holds waits for the next phase, as what QML changes does. The handles
        // tell the ones still alive without touching those that are gone.
        for (const QQuickItem* const changed : std::as_const(current.changed)) {
            SceneObject* const object = Existing(changed);
            if (object && !item->isAncestorOf(object->item)) {
                Lifecycle::RefreshSoon(object->item);
            }
        }
    }
}

Ref<SceneObject> SceneObject::Parent() const {
    return item->parentItem() == Engine::Stage() ? nullptr : Of(item->parentItem());
}

Ref<SceneObject> SceneObject::Root() const {
    const Ref<SceneObject> parent = Parent();
    return parent ? parent->Root() : Of(item);
}

Ref<Scene> SceneObject::GetScene() const {
    return qobject_cast<Scene*>(Root()->item->parent());
}

void SceneObject::SetParent(const Ref<QObject>& parent) {
    const Ref<SceneObject> newParent = Of(parent);
    if (!newParent) {
        const Ref<Scene> scene = GetScene();
        (scene ? scene : Scenes::Persistent())->Add(this);
    } else if (newParent->IsChildOf(this)) {
        EngineLog::Error(QString("\"%1\" cannot become a child of itself or of its descendant.").arg(Path()));
    } else {
        MoveTo(newParent->item, newParent->item);
    }
}

void SceneObject::MoveTo(QQuickItem* parentItem, QObject* owner) {
    const bool wasShown = item->isVisible();
    item->setParent(owner);
    item->setParentItem(parentItem);
    // A tree hidden where it was and where it goes has nothing to refresh, but for a behaviour that was
    // already behind its item: a pool takes back and hands out its objects so.
    if (!wasShown && !item->isVisible() && !switching && !Lifecycle::MayBeBehind(item)) {
        return;
    }
    Lifecycle::RefreshTree(item);
}

bool SceneObject::IsChildOf(const Ref<QObject>& ancestor) const {
    const Ref<SceneObject> other = Of(ancestor);
    return other && (other->item == item || other->item->isAncestorOf(item));
}

QList<Ref<SceneObject>> SceneObject::Children() const {
    QList<Ref<SceneObject>> children;
    for (QQuickItem* child : item->childItems()) {
        children.append(Of(child));
    }
    return children;
}

int SceneObject::ChildCount() const {
    return int(item->childItems().size());
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return Of(item->childItems().value(index));
}

Ref<SceneObject> SceneObject::Find(const QString& path) const {
    const QStringList names = path.split('/', Qt::SkipEmptyParts);
    return Of(names.isEmpty() ? item : FindPath(item, names, 0));
}

Ref<SceneObject> SceneObject::FindDescendant(const QString& name) const {
    return Of(FindNamed(item, name));
}

QString SceneObject::Path() const {
    QStringList names;
    for (const QQuickItem* step = item; step && step != Engine::Stage(); step = step->parentItem()) {
        if (!step->objectName().isEmpty()) {
            names.prepend(step->objectName());
        }
    }
    return names.join('/');
}

int SceneObject::SiblingIndex() const {
    return int(SiblingsOf(item).indexOf(item));
}

void SceneObject::SetSiblingIndex(int index) {
    const QList<QQuickItem*> siblings = SiblingsOf(item);
    const qsizetype target = std::clamp<qsizetype>(index, 0, siblings.size() - 1);
    const qsizetype current = siblings.indexOf(item);
    if (target < current) {
        item->stackBefore(siblings[target]);
    } else if (target > current) {
        item->stackAfter(siblings[target]);
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

CancellationToken SceneObject::DestroyToken() const {
    return CancellationToken(item);
}

void Destroy(const Ref<QObject>& target) {
    if (const Ref<SceneObject> object = target.As<SceneObject>()) {
        Lifecycle::DestroyAtEndOfFrame(object->Item());
    } else if (target) {
        Lifecycle::DestroyAtEndOfFrame(target.Get());
    }
}

void Destroy(const Ref<QObject>& target, Seconds delay) {
    DestroyLater(target, delay);
}

namespace {

/// Qt deletes an object's children from its own destructor: until they are gone, they still name it as
/// their parent.
bool IsBeingDeleted(const QObject* target) {
    for (const QObject* step = target; step; step = step->parent()) {
        if (QObjectPrivate::get(step)->wasDeleted) {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsBeingDestroyed(const Ref<QObject>& target) {
    for (QObject* step = target.Get(); step; step = step->parent()) {
        if (Lifecycle::IsDoomed(step)) {
            return true;
        }
    }
    // The entry of an object that is being deleted reads empty already.
    return IsBeingDeleted(target.Get());
}

bool HasEnded(const Ref<QObject>& target) {
    QObject* const object = target.Get();
    if (!object || IsBeingDeleted(object) || Lifecycle::HasEnded(object)) {
        return true;
    }
    const Ref<SceneObject> sceneObject = SceneObject::Of(object);
    return sceneObject && sceneObject.Get() != object && Lifecycle::HasEnded(sceneObject.Get());
}

} // namespace Vexlin
