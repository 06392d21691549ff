#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/records/OrderedMap.h"
#include "engine/rendering/Texture.h"

namespace Vexlin {

/// The edition's named pictures that stand in for one that cannot be fetched. They are listed in
/// `AssetManagement/FallbackAssets.json`, and an edition's folder beside that file may hold a list of its
/// own.
class AssetManager : public MonoBehaviourSingleton<AssetManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null for a name that is not listed, and while there is no manager.
    static TexturePtr GetAsset(const QString& name);

protected:
    void Awake() override;

private:
    /// Addresses by name.
    StringMap<QString> fallbackAssets;
};

/// Names a fallback picture.
struct TextureLoader {
    static constexpr auto DefaultCategory = "Default";

    /// The picture of the category, or else the default one. Null when the category is empty.
    TexturePtr Get() const;
    bool IsImage(const TexturePtr& texture) const { return texture && texture == Get(); }

    QString AssetCategory = DefaultCategory;
};

} // namespace Vexlin
