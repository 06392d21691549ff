#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneLoad.h"

#include <QStringList>

namespace Vexlin {

class StartupManager;

/// Scenes that start-up loads side by side, each adding its share to the loading bar.
class StartupSceneGroup : public std::enable_shared_from_this<StartupSceneGroup> {
public:
    struct Options {
        /// For the log.
        QString Label;
        QStringList Scenes;
        float ProgressPerScene = 0;
        /// The scenes' objects are made from their load on, asleep, and go on the stage at `ActivateAsync`.
        bool HoldsActivation = false;
        /// The scenes of the group that are made in the event loop's gaps, after those wanted sooner, and
        /// wake once made: for scenes that nothing shows, asks for or listens for until later. A group that
        /// holds its activation holds every one of its scenes, and does not read this.
        QStringList InBackground;
        /// The scenes' shares wait to go on the loading bar until `CountOnBar`: for a group made ahead of
        /// the part of start-up that the bar shows it in.
        bool BarWaits = false;
    };

    /// The edition's scenes that a key of the section [Scenes] lists; none when the key is absent.
    static QStringList Configured(const QString& key);

    StartupSceneGroup(const Ref<StartupManager>& manager, Options options);

    /// True when every scene has loaded. One that fails is logged, and does not stop the others.
    Task<bool> LoadAsync(QList<Task<>> pendingTasks = {});
    Task<bool> ActivateAsync();
    /// Puts the shares that waited on the loading bar, one by one as they came, and the later ones as they
    /// come.
    void CountOnBar();

private:
    Task<bool> LoadStartupScenesAsync();
    Task<bool> LoadSceneAsync(QString scene);
    void AdvanceBar(float fraction);

    Ref<StartupManager> manager;
    Options options;
    QList<SceneLoadPtr> loads;
    /// The fractions of a scene's share that wait for `CountOnBar`.
    QList<float> waitingShares;
};

} // namespace Vexlin
