/*
 * Takes stock of the objects alive under the window and reports them as text, sorted by kind with
 * estimated sizes. A snapshot walks the item tree and files each object, by a lasting number, in
 * the map of every requested kind that it matches. Snapshots can be kept in numbered slots, and
 * two slots compared into a diff that holds what is new in the second. The reports read the
 * objects through weak references, so those destroyed since the snapshot drop out of the lists and
 * counts. A separate pair of lists follows single tracked objects and those of them that were
 * lost.
 */
#include "features/settings/presentation/debug/InGameDebugger.h"

#include "core/memory/MemoryManager.h"
#include "engine/objects/Engine.h"
#include "engine/objects/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"
#include "engine/space/MeshFilter.h"
#include "platform/memory/SystemMemory.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Vexlin::Settings {
namespace {

// The number is stored on the object itself as a dynamic property, so it goes when the object
// goes.
constexpr auto IdProperty = "debuggerInstanceId";

/// The number of an object for the whole run, given on first sight.
int InstanceIdOf(QObject* object) {
    // Numbers start at 1 and are not handed out twice. An address can be reused after an object
    // dies, so comparing pointers could take a new object for an old one; comparing these numbers
    // cannot.
    static int next = 0;
    const QVariant id = object->property(IdProperty);
    if (id.isValid()) {
        return id.toInt();
    }
    object->setProperty(IdProperty, ++next);
    return next;
}

QString NameOf(const QObject* object) {
    // Objects without a name go by their class name, so a report line is not left blank.
    return object->objectName().isEmpty() ? QString(object->metaObject()->className()) : object->objectName();
}

bool IsSceneObject(const QObject* object) {
    return qobject_cast<const QQuickItem*>(object) != nullptr;
}

/// The items below `item`, by the tree that the window draws, each with the objects it holds.
void CollectObjects(QQuickItem* item, QList<QObject*>& objects) {
    objects.append(item);
    for (QObject* child : item->children()) {
        // Child items are skipped here because the loop below reaches them through childItems();
        // taking them in both would list them twice. Other children are added without going into
        // their own children.
        if (!qobject_cast<QQuickItem*>(child)) {
            objects.append(child);
        }
    }
    for (QQuickItem* child : item->childItems()) {
        CollectObjects(child, objects);
    }
}

void Take(InGameDebugger::ObjectMap& map, QObject* object) {
    const InGameDebugger::WeakRefWithId entry(object);
    // Keyed by number, so taking the same object twice leaves one entry.
    map.insert(entry.id, entry);
}

} // namespace

// Making an entry also numbers the object if it has no number yet. The weak reference does not
// keep the object alive, so a stored snapshot does not hold up its destruction.
InGameDebugger::WeakRefWithId::WeakRefWithId(QObject* object) : weakRef(object), id(InstanceIdOf(object)) {}

InGameDebugger::Kinds InGameDebugger::Kinds::Of(int objectTypes) {
    // The values fill the fields by position, so their order must follow the declaration. The
    // first is true only for exactly All, the others for their own bit: Texture and Material
    // combined switch on those two and leave `all` off.
    return {objectTypes == All,
            (objectTypes & SceneObject) != 0,
            (objectTypes & ParticalSystem) != 0,
            (objectTypes & Texture) != 0,
            (objectTypes & Meshes) != 0,
            (objectTypes & Sound) != 0,
            (objectTypes & Material) != 0,
            (objectTypes & Component) != 0};
}

void InGameDebugger::Setup() {
    if (instance) {
        return;
    }
    const Ref<Vexlin::SceneObject> object = Vexlin::SceneObject::Create("InGameDebugger");
    instance = object->AddComponent<InGameDebugger>();
}

void InGameDebugger::Start() {
    // Set here as well as in Setup, so that a debugger which was not made by Setup is also found
    // as the instance.
    instance = this;
    if (autoGenerateFirstSnapshot) {
        GenerateSnapshot(0, Texture);
    }
}

void InGameDebugger::ForceGC() {
    MemoryManager::UnloadUnusedAssets();
}

InGameDebugger::MemorySnapshot InGameDebugger::GenerateSnapshot(Kinds kinds) {
    // Unused assets are unloaded before counting, so that the snapshot is about what is still in
    // use.
    ForceGC();
    MemorySnapshot taken;
    // Everything that the window shows, or keeps out of sight beneath it.
    QQuickItem* const root = Engine::Window() ? Engine::Window()->contentItem() : Engine::Stage();
    QList<QObject*> objects;
    CollectObjects(root, objects);
    for (QObject* object : objects) {
        // The tests are independent, not exclusive: with every kind on, a texture lands in both
        // `all` and `texture2Ds`. Totals of different kinds therefore overlap and must not be
        // added up.
        if (kinds.all) {
            Take(taken.all, object);
        }
        if (kinds.sceneObjects && IsSceneObject(object)) {
            Take(taken.sceneObjects, object);
        }
        if (kinds.particalSystem && qobject_cast<ParticleSystem*>(object)) {
            Take(taken.particleSystems, object);
        }
        if (kinds.texture2D && qobject_cast<Vexlin::Texture*>(object)) {
            Take(taken.texture2Ds, object);
        }
        if (kinds.meshes && qobject_cast<MeshFilter*>(object)) {
            Take(taken.meshes, object);
        }
        if (kinds.material && qobject_cast<Vexlin::Material*>(object)) {
            Take(taken.materials, object);
        }
        if (kinds.component && qobject_cast<Vexlin::Component*>(object)) {
            Take(taken.components, object);
        }
    }
    // Sounds are played from clips that are no objects of the scene, so that kind stays empty.
    const qint64 allocated = SystemMemory::AllocatedBytes();
    // One measured figure, the bytes allocated, fills all four fields, so a report shows the same
    // size four times.
    taken.managedHeapSize = allocated;
    taken.managedUsedSize = allocated;
    taken.totalAllocatedMemory = allocated;
    taken.totalReservedMemory = allocated;
    return taken;
}

bool InGameDebugger::GenerateSnapshot(int index, Kinds kinds) {
    // A bad index is turned down before the walk, and the slots stay as they were.
    if (index < 0 || index >= SlotCount) {
        return false;
    }
    snapshot[std::size_t(index)] = GenerateSnapshot(kinds);
    return true;
}

const std::optional<InGameDebugger::MemorySnapshot>& InGameDebugger::Snapshot(int index) const {
    // The function returns a reference, so the empty answer for a bad index must outlive the call.
    static const std::optional<MemorySnapshot> none;
    return index >= 0 && index < SlotCount ? snapshot[std::size_t(index)] : none;
}

// Gives the entries of `b` whose number is missing from `a`. With 1, 2 in `a` and 2, 3 in `b` the
// result is 3; the vanished 1 is not reported, so the older snapshot belongs first.
InGameDebugger::ObjectMap InGameDebugger::GenerateDiff(const ObjectMap& a, const ObjectMap& b) {
    ObjectMap appeared;
    for (auto entry = b.cbegin(); entry != b.cend(); ++entry) {
        if (!a.contains(entry.key())) {
            appeared.insert(entry.key(), entry.value());
        }
    }
    return appeared;
}

bool InGameDebugger::GenerateDiff(int indexA, int indexB) {
    const std::optional<MemorySnapshot>& a = Snapshot(indexA);
    const std::optional<MemorySnapshot>& b = Snapshot(indexB);
    // An empty slot or a bad index gives false and leaves the earlier diff in place.
    if (!a || !b) {
        return false;
    }
    MemorySnapshot made;
    made.all = GenerateDiff(a->all, b->all);
    made.sceneObjects = GenerateDiff(a->sceneObjects, b->sceneObjects);
    made.particleSystems = GenerateDiff(a->particleSystems, b->particleSystems);
    made.texture2Ds = GenerateDiff(a->texture2Ds, b->texture2Ds);
    made.meshes = GenerateDiff(a->meshes, b->meshes);
    made.audioClips = GenerateDiff(a->audioClips, b->audioClips);
    made.materials = GenerateDiff(a->materials, b->materials);
    made.components = GenerateDiff(a->components, b->components);
    // The sizes are second minus first, so they turn negative when memory was freed in between.
    made.managedHeapSize = b->managedHeapSize - a->managedHeapSize;
    made.managedUsedSize = b->managedUsedSize - a->managedUsedSize;
    made.totalAllocatedMemory = b->totalAllocatedMemory - a->totalAllocatedMemory;
    made.totalReservedMemory = b->totalReservedMemory - a->totalReservedMemory;
    diff = made;
    return true;
}

QString InGameDebugger::GenerateMemorySizeString(qint64 memorySize) {
    // Whole units only, with the rest cut off: 1536 bytes give "1kb" and 1000 give "0kb". Negative
    // sizes from a diff are below Mb and so come out in kb, -3145728 as "-3072kb".
    return memorySize < Mb ? QString::number(memorySize / 1024) + "kb"
                           : QString::number(memorySize / Mb) + "Mb";
}

qint64 InGameDebugger::GetMemorySize(const QObject* object) {
    // A texture's pixels are what weighs; the objects themselves are small beside them.
    if (const auto* texture = qobject_cast<const Vexlin::Texture*>(object)) {
        const QSize size = texture->Size();
        // Four bytes a pixel, so 1024 by 512 makes 2097152 bytes. The width is widened first so
        // that the product is computed in 64 bits.
        return qint64(size.width()) * size.height() * 4;
    }
    // A rough estimate of 16 bytes for each declared property, inherited ones included: 10
    // properties count as 160 bytes. The debugger's own number is a dynamic property and does not
    // add to it.
    return object ? qint64(object->metaObject()->propertyCount()) * 16 : 0;
}

QString InGameDebugger::Line(const QObject* object, bool fullPath, qint64& total) {
    if (!object) {
        return {};
    }
    const qint64 size = GetMemorySize(object);
    // The size is added to the caller's total as a side effect; a null object returns earlier and
    // adds nothing.
    total += size;
    QString line;
    const QObject* pathStart = nullptr;
    if (const auto* texture = qobject_cast<const Vexlin::Texture*>(object)) {
        // The height comes before the width: a texture 1024 wide and 512 high reads "512x1024".
        line = NameOf(object) + " : " + QString::number(texture->Size().height()) + "x" +
               QString::number(texture->Size().width()) + " : RGBA8  (" + GenerateMemorySizeString(size) +
               ")";
    } else if (qobject_cast<const Vexlin::Component*>(object)) {
        line = NameOf(object) + " (" + GenerateMemorySizeString(size) + ") on " +
               (object->parent() ? NameOf(object->parent()) : QString());
        // The owner is already named after "on", so the path goes on from the item above it.
        // Textures and other objects that are not items keep a null start and get no path.
        pathStart = object->parent();
    } else {
        line = NameOf(object) + " (" + GenerateMemorySizeString(size) + ")";
        pathStart = IsSceneObject(object) ? object : nullptr;
    }
    if (fullPath && pathStart) {
        // Climbs the visual parents, nearest first, up to the topmost item. A start that is not an
        // item casts to null and ends the loop at once.
        for (const QQuickItem* item = qobject_cast<const QQuickItem*>(pathStart);
             item && (item = item->parentItem());) {
            line += " -> " + NameOf(item);
        }
    }
    return line;
}

void InGameDebugger::Section(QTextStream& out, const char* label, const char* typeName, const ObjectMap& map,
                             bool taken, bool showOnlyRoot, bool onlySUM) {
    out << label << ": ";
    // A kind that was not asked for leaves just its label in the report.
    if (!taken) {
        return;
    }
    const QString header = QString("*** ") + typeName + " ***";
    if (!onlySUM) {
        out << header << "\n";
    }
    qint64 total = 0;
    int count = 0;
    for (const WeakRefWithId& entry : map) {
        const QObject* object = entry.weakRef.Get();
        // Destroyed since the snapshot: left out of both count and total, so a late report on an
        // old snapshot can show fewer objects than were taken.
        if (!object) {
            continue;
        }
        // The summary needs no text, so it adds up sizes without building lines; showOnlyRoot has
        // no effect in this mode.
        if (onlySUM) {
            ++count;
            total += GetMemorySize(object);
            continue;
        }
        const QString line = Line(object, !showOnlyRoot, total);
        if (!line.isEmpty()) {
            ++count;
            out << line << "\n";
        }
    }
    if (onlySUM) {
        out << "Memory Usage: " << GenerateMemorySizeString(total) << " , Count: " << count << "\n";
    } else {
        out << "Memory Usage: " << GenerateMemorySizeString(total) << "\n"
            << "Count: " << count << "\n"
            << header << "\n\n";
    }
}

QString InGameDebugger::ReportSnapshot(const MemorySnapshot& taken, Kinds kinds, bool showOnlyRoot,
                                       bool onlySUM) {
    QString text;
    QTextStream out(&text);
    Section(out, "Object", "QObject", taken.all, kinds.all, showOnlyRoot, onlySUM);
    Section(out, "SceneObject", "Vexlin::SceneObject", taken.sceneObjects, kinds.sceneObjects, showOnlyRoot,
            onlySUM);
    Section(out, "ParticalSystem", "Vexlin::ParticleSystem", taken.particleSystems, kinds.particalSystem,
            showOnlyRoot, onlySUM);
    Section(out, "Texture2d", "Vexlin::Texture", taken.texture2Ds, kinds.texture2D, showOnlyRoot, onlySUM);
    Section(out, "Mesh", "Vexlin::MeshFilter", taken.meshes, kinds.meshes, showOnlyRoot, onlySUM);
    Section(out, "AudioClip", "Vexlin::AudioClip", taken.audioClips, kinds.audioClip, showOnlyRoot, onlySUM);
    Section(out, "Material", "Vexlin::Material", taken.materials, kinds.material, showOnlyRoot, onlySUM);
    Section(out, "Component", "Vexlin::Component", taken.components, kinds.component, showOnlyRoot, onlySUM);
    out << "Heap size: " << GenerateMemorySizeString(taken.managedHeapSize) << "\n"
        << "Heap used: " << GenerateMemorySizeString(taken.managedUsedSize) << "\n"
        << "totalAllocatedMemory: " << GenerateMemorySizeString(taken.totalAllocatedMemory) << "\n"
        << "totalReservedMemory: " << GenerateMemorySizeString(taken.totalReservedMemory) << "\n";
    out.flush();
    return text;
}

QString InGameDebugger::ReportSnapshot(int index, Kinds kinds, bool showOnlyRoot, bool onlySUM) const {
    const std::optional<MemorySnapshot>& taken = Snapshot(index);
    // An empty slot or a bad index gives a null string, not a report of zeros.
    return taken ? ReportSnapshot(*taken, kinds, showOnlyRoot, onlySUM) : QString();
}

QString InGameDebugger::ReportDiff(int objectTypes, bool showOnlyRoot, bool onlySUM) const {
    // Reports the diff of the last successful GenerateDiff, and a null string before there is one.
    // A kind that neither snapshot covered is listed as empty even when it is asked for here.
    return diff ? ReportSnapshot(*diff, Kinds::Of(objectTypes), showOnlyRoot, onlySUM) : QString();
}

QString InGameDebugger::ReportUsage(const QString& header) {
    const Kinds every{true, true, true, true, true, true, true, true};
    // Works on a fresh snapshot of every kind that is kept nowhere, so the slots and the diff stay
    // untouched. The last argument asks for the summary, one line of size and count for each kind.
    return "@ " + header + "\n" + ReportSnapshot(GenerateSnapshot(every), every, false, true);
}

void InGameDebugger::MoveLostObjects() {
    QList<Ref<QObject>> alive;
    for (const Ref<QObject>& object : trackedObjects) {
        (object ? alive : lostTrackedObjects).append(object);
    }
    trackedObjects = alive;
}

void InGameDebugger::ScrubGCObjects(QList<Ref<QObject>>& list) {
    list.removeIf([](const Ref<QObject>& object) { return !object; });
}

void InGameDebugger::ScrubGCObjects(ObjectMap& map) {
    // Goes by the weak reference, not the key, as the number outlives its object.
    map.removeIf([](const ObjectMap::iterator& entry) { return !entry.value().weakRef; });
}

void InGameDebugger::AddTrackObject(QObject* object) {
    MoveLostObjects();
    // Duplicates are not filtered: an object added twice is held twice, and RemoveTrackObject
    // takes out both entries.
    trackedObjects.append(Ref<QObject>(object));
}

void InGameDebugger::RemoveTrackObject(QObject* object) {
    // Sorting out the lost ones first matters: an empty reference equals null, so removing a null
    // object would otherwise drop them without their being counted as lost.
    MoveLostObjects();
    trackedObjects.removeIf([object](const Ref<QObject>& tracked) { return tracked.Get() == object; });
}

} // namespace Vexlin::Settings
