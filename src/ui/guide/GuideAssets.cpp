#include "ui/guide/GuideAssets.h"

#include "core/assets/ResourcedObject.h"
#include "ui/guide/GuideScriptSO.h"

#include <QHash>

namespace Vexlin::Guide {
namespace {

/// One handle per asset, so that everyone who names it holds the same object.
template <class T>
Ref<T> Shared(const QString& path) {
    static QHash<QString, ResourcedObject<T>> handles;
    const QString name = QFileInfo(path).completeBaseName();
    if (name.isEmpty()) {
        return nullptr;
    }
    auto found = handles.find(name);
    if (found == handles.end()) {
        found = handles.insert(name, ResourcedObject<T>(name));
    }
    return found->Value();
}

} // namespace

Ref<GuideBlueprintSO> GuideAssets::Step(const QString& path) {
    return Shared<GuideBlueprintSO>(path);
}

Ref<GuideScriptSO> GuideAssets::Script(const QString& path) {
    return Shared<GuideScriptSO>(path);
}

} // namespace Vexlin::Guide
