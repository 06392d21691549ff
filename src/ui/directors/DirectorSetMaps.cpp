/*
 * Turns the authored lists of layers and templates into lookups by name, and moves objects under
 * the shared scene's roots or layers. Both lookups are built on the first call and kept in an
 * optional, so later calls don't read the lists again. Attaching to a layer goes through the layer
 * map's lookup and falls back to a root when the name isn't found.
 */
#include "ui/directors/DirectorSetMaps.h"

#include "core/utility/Check.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/RectTransform.h"
#include "engine/space/Transform.h"
#include "engine/text/Format.h"
#include "ui/directors/DirectorSetMap.h"

namespace Vexlin {

const QHash<QString, Ref<SceneObject>>& DirectorSetLayerMap::Lookup() {
    if (lookup) {
        return *lookup;
    }
    lookup.emplace();
    for (const Ref<SceneObject>& layer : layers) {
        if (lookup->contains(layer->Name())) {
            WarnOfInvalidValue(typeid(*this), "layers");
            // Empties the table but leaves the optional set, so the empty table is the lasting
            // answer and the warning isn't repeated on later calls.
            lookup->clear();
            break;
        }
        lookup->insert(layer->Name(), layer);
    }
    return *lookup;
}

Ref<DirectorSetMap> DirectorSetSequenceGroup::GetDirectorSetMap() const {
    return directorSetMap;
}

Ref<DirectorSetLayerMap> DirectorSetSequenceGroup::LayerMap() const {
    return layerMap;
}

Ref<DirectorSetViewMap> DirectorSetSequenceGroup::ViewMap() const {
    return viewMap;
}

const QHash<QString, QList<Ref<QQmlComponent>>>& DirectorSetSequenceGroupMap::Lookup() {
    if (!lookup) {
        lookup.emplace();
        for (const Ref<DirectorSetSequenceGroupPair>& pair : directorSetGroups) {
            lookup->insert(pair->key, pair->groups.Items());
        }
    }
    return *lookup;
}

Ref<SceneObject> DirectorSetScene::GetAttachRoot(const Ref<SceneObject>& node) const {
    return node->GetComponent<Transform>() ? worldRoot : uiRoot;
}

void DirectorSetScene::AttatchToLayer(const Ref<SceneObject>& node, const QString& key) {
    const Ref<SceneObject> layer = layerMap ? layerMap->Lookup().value(key) : Ref<SceneObject>();
    if (!layer) {
        EngineLog::Error(Format("Could not find layer [{0}]!", key));
    }
    // With an unknown name, or no layer map at all, the object still gets a parent, so it doesn't
    // stay under a template copy that is about to be destroyed.
    SetParentKeepingPlace(node, layer ? layer : GetAttachRoot(node));
}

void DirectorSetScene::SetParentKeepingPlace(const Ref<SceneObject>& node, const Ref<SceneObject>& parent) {
    if (const Ref<Transform> transform = node->GetComponent<Transform>()) {
        transform->SetParentKeepingPlace(parent);
    } else {
        RectTransform::Of(node)->SetParentKeepingPlace(parent);
    }
}

} // namespace Vexlin
