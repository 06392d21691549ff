#pragma once

#include "engine/objects/Component.h"

#include <QMap>
#include <QTextStream>

#include <array>
#include <optional>

namespace Vexlin::Settings {

/// A developer's memory inspector: snapshots of the loaded objects by kind, up to ten of them, the
/// difference of two, reports of their counts and sizes, and weak references to watch objects go.
class InGameDebugger : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The kinds of object that a snapshot can take.
    enum ObjectType : int {
        None = 0,
        SceneObject = 1,
        ParticalSystem = 2,
        Texture = 4,
        Meshes = 8,
        Sound = 16,
        Material = 32,
        Component = 64,
        All = 255,
    };

    /// An object without keeping it alive, with the number that it keeps for the whole run.
    struct WeakRefWithId {
        explicit WeakRefWithId(QObject* object);
        Ref<QObject> weakRef;
        int id = 0;
    };
    using ObjectMap = QMap<int, WeakRefWithId>;

    struct MemorySnapshot {
        ObjectMap all, sceneObjects, particleSystems, texture2Ds, meshes, audioClips, materials, components;
        qint64 managedHeapSize = 0;
        qint64 managedUsedSize = 0;
        qint64 totalAllocatedMemory = 0;
        qint64 totalReservedMemory = 0;
    };

    /// Which kinds to take, report or compare.
    struct Kinds {
        bool all, sceneObjects, particalSystem, texture2D, meshes, audioClip, material, component;
        static Kinds Of(int objectTypes);
    };

    static constexpr int Mb = 1048576;
    static constexpr int SlotCount = 10;

    using Vexlin::Component::Component;

    static Ref<InGameDebugger> Instance() { return instance; }
    /// Makes a debugger that lives for the rest of the run, unless there is one.
    static void Setup();

    static void ForceGC();
    MemorySnapshot GenerateSnapshot(Kinds kinds);
    /// False, and nothing stored, for a slot outside 0 to 9.
    bool GenerateSnapshot(int index, Kinds kinds);
    bool GenerateSnapshot(int index, int objectTypes) {
        return GenerateSnapshot(index, Kinds::Of(objectTypes));
    }
    /// The objects of `b` that `a` lacks.
    static ObjectMap GenerateDiff(const ObjectMap& a, const ObjectMap& b);
    /// False for a slot outside 0 to 9 or one that was never filled.
    bool GenerateDiff(int indexA, int indexB);
    const std::optional<MemorySnapshot>& Diff() const { return diff; }
    const std::optional<MemorySnapshot>& Snapshot(int index) const;

    static QString ReportSnapshot(const MemorySnapshot& snapshot, Kinds kinds, bool showOnlyRoot,
                                  bool onlySUM);
    /// Empty for a slot outside 0 to 9 or one that was never filled.
    QString ReportSnapshot(int index, Kinds kinds, bool showOnlyRoot, bool onlySUM) const;
    QString ReportDiff(int objectTypes, bool showOnlyRoot, bool onlySUM) const;
    /// A summary of every kind in a fresh snapshot, under "@ " and the header.
    QString ReportUsage(const QString& header);

    static QString GenerateMemorySizeString(qint64 memorySize);
    static qint64 GetMemorySize(const QObject* object);

    void AddTrackObject(QObject* object);
    void RemoveTrackObject(QObject* object);
    void MoveLostObjects();
    /// Keeps only the references whose objects are still there.
    static void ScrubGCObjects(QList<Ref<QObject>>& list);
    static void ScrubGCObjects(ObjectMap& map);
    const QList<Ref<QObject>>& TrackedObjects() const { return trackedObjects; }
    const QList<Ref<QObject>>& LostTrackedObjects() const { return lostTrackedObjects; }

protected:
    void Start() override;

private:
    static void Section(QTextStream& out, const char* label, const char* typeName, const ObjectMap& map,
                        bool taken, bool showOnlyRoot, bool onlySUM);
    static QString Line(const QObject* object, bool fullPath, qint64& total);

    static inline Ref<InGameDebugger> instance;
    AUTHORED(bool, autoGenerateFirstSnapshot, true);
    QList<Ref<QObject>> trackedObjects;
    QList<Ref<QObject>> lostTrackedObjects;
    std::array<std::optional<MemorySnapshot>, SlotCount> snapshot;
    std::optional<MemorySnapshot> diff;
};

} // namespace Vexlin::Settings
