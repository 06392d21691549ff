#pragma once

#include "engine/events/EngineLog.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/objects/Scenes.h"
#include "engine/text/Format.h"
#include "engine/text/TypeName.h"

#include <QFileInfo>

namespace Vexlin {

/// A QML file of data that ships with the app (a guide's script, say), made into a `T` when it is first read.
template <class T>
class ResourcedObject {
public:
    ResourcedObject() = default;
    /// Only the file's name counts, since no two QML files share one.
    explicit ResourcedObject(QString assetPath) : assetPath(std::move(assetPath)) {}

    const QString& Path() const { return assetPath; }

    /// Empty for an empty path, and with a warning for one that leads to no `T`.
    Ref<T> Value() const {
        if (!assetInstance && !assetPath.isEmpty()) {
            LoadObjectOnRuntimePlatform();
        }
        return assetInstance;
    }

    /// The next read makes it anew.
    void Free() {
        if (assetInstance) {
            std::exchange(assetInstance, {})->deleteLater();
        }
    }

private:
    void LoadObjectOnRuntimePlatform() const {
        if (const ObjectTemplate file = ObjectTemplate::Named(QFileInfo(assetPath).completeBaseName())) {
            assetInstance = file.CreateAsset<T>(Scenes::Persistent().Get());
        }
        if (!assetInstance) {
            EngineLog::Warning(Format(
                "ResourcedObject failed to translate object path {0} to a reference to object of {1} type",
                assetPath, TypeName<T>()));
        }
    }

    QString assetPath;
    mutable Ref<T> assetInstance;
};

} // namespace Vexlin
