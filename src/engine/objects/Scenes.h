#pragma once

#include "engine/objects/SceneLoad.h"

namespace Vexlin {

/// The loaded scenes. Loading always adds to them.
///
/// The scene "Mail" is the file `MailScene.qml`, wherever it lies in the resources. "Vesk-Mail" is
/// `VeskMailScene.qml` if that edition has its own, and otherwise the common one; it keeps the name asked
/// for.
class Scenes {
public:
    /// Raised after the scene's components have woken, and before they start.
    static inline Event<Ref<Scene>> Loaded;
    static inline Event<QString> Unloaded;
    /// Raised with the scene's name, after the reason has been logged.
    static inline Event<QString> LoadFailed;

    /// Whether there is a file for that name.
    static bool Exists(const QString& name);

    /// Starts compiling the scene's file in the background, for a load that comes soon: the load then finds
    /// it compiled, or compiling. A scene without a file is ignored.
    static void CompileAhead(const QString& name);

    /// Compiles in the background and makes the objects in a later frame. Never null.
    static SceneLoadPtr LoadAsync(const QString& name);

    /// Compiles in the background and makes the objects a slice at a time in the event loop's gaps, asleep,
    /// from the call on, where nothing shows or wakes them; they go on the stage once the activation is
    /// allowed (`SceneLoad::SetAllowActivation`). Of a file compiled already, the making starts at once; a
    /// load held back only after `LoadAsync` returned starts it at the next frame's start. Never null.
    static SceneLoadPtr LoadHeld(const QString& name);

    /// Compiles in the background and makes the objects a slice at a time in the event loop's gaps, once the
    /// loads held back and the preparations under way have made theirs; they go on the stage at the start of
    /// the frame after the making ends. For a scene that nothing shows or asks for until later. Never null.
    static SceneLoadPtr LoadInBackground(const QString& name);

    /// Loads inside the call; empty if that fails.
    static Ref<Scene> Load(const QString& name);

    /// Compiles a scene in the background and makes its objects where nothing shows or wakes them, so that
    /// its next load, by either verb, only puts them on the stage: for a scene that is sure to be wanted
    /// soon, while the main thread has nothing else to do. Ends when they are made, or at once if the scene
    /// is being prepared already. A load that comes first takes over the compiling, and failures are left for
    /// the load to report.
    static Task<> Prepare(QString name);

    /// Loads a scene that is no file of the resources.
    static Ref<Scene> Load(const QString& name, const ObjectTemplate& source);

    /// A new empty scene.
    static Ref<Scene> Create(const QString& name);

    /// Moves the roots of `source` to `destination`. `source` is then no longer loaded and its name is free.
    static void Merge(const Ref<Scene>& source, const Ref<Scene>& destination);

    /// The scene counts as unloaded at once, and is destroyed at the end of the frame. One that is not loaded
    /// is ignored.
    static Task<> Unload(Ref<Scene> scene);
    static Task<> Unload(const QString& name) { return Unload(Find(name)); }

    /// The first loaded scene of that name.
    static Ref<Scene> Find(const QString& name);
    static bool IsLoaded(const QString& name) { return bool(Find(name)); }
    static QList<Ref<Scene>> All();

    /// The scene that is never unloaded, for objects that last the whole run.
    static Ref<Scene> Persistent();

    template <class T>
    static QList<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        QList<Ref<T>> found;
        for (const Ref<Scene>& scene : All()) {
            found += scene->FindComponents<T>(inactive);
        }
        return found;
    }

    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
        return FindComponents<T>(inactive).value(0);
    }

private:
    friend class Engine;

    static void DestroyAll();
    static void Register(Scene* scene, const QString& name);
    static Task<> RunLoad(QString name, SceneLoadPtr load);
    /// Puts a scene that has been made on the stage, and wakes it.
    static Ref<Scene> Adopt(const QString& name, Scene* scene);
    static Ref<Scene> Fail(const QString& name, const QString& reason);
};

} // namespace Vexlin
