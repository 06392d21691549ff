/*
 * Reads a list of picture names and addresses when the manager wakes, then loads textures from it
 * by name, with a default name to fall back on.
 */
#include "core/assets/AssetManager.h"

#include "core/config/GameConfig.h"
#include "engine/records/Json.h"

#include <QFile>

namespace Vexlin {

void AssetManager::Awake() {
    MonoBehaviourSingleton::Awake();
    const QString folder = ":/core/assets/AssetManagement/";
    // An edition's own list replaces the shared one. The two are not merged, so a name missing
    // from it is not looked up in the other.
    const QString own = folder + GameConfig::BundleString() + "/FallbackAssets.json";
    QFile list(QFile::exists(own) ? own : folder + "FallbackAssets.json");
    if (list.open(QIODevice::ReadOnly)) {
        fallbackAssets = FromJson<StringMap<QString>>(list.readAll());
    }
}

TexturePtr AssetManager::GetAsset(const QString& name) {
    return Instance() ? Texture::Load(Instance()->fallbackAssets.Get(name)) : nullptr;
}

TexturePtr TextureLoader::Get() const {
    if (AssetCategory.isEmpty()) {
        return nullptr;
    }
    const TexturePtr texture = AssetManager::GetAsset(AssetCategory);
    return texture ? texture : AssetManager::GetAsset(DefaultCategory);
}

} // namespace Vexlin
