#pragma once

#include "engine/objects/Component.h"

#include <QHash>
#include <QQmlComponent>

namespace Vexlin {

class DirectorSetMap;

/// The named layers of a celebration scene, or of a template whose contents go to those layers.
class DirectorSetLayerMap : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// By name, built on first use. Empty if two layers share a name.
    const QHash<QString, Ref<SceneObject>>& Lookup();
    const QList<Ref<SceneObject>>& Layers() const { return layers; }

private:
    AUTHORED_LIST(SceneObject, layers);

    std::optional<QHash<QString, Ref<SceneObject>>> lookup;
};

/// The objects of a template that a celebration takes over as its views.
class DirectorSetViewMap : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    const QList<Ref<SceneObject>>& ViewObjects() const { return viewObjects; }

private:
    AUTHORED_LIST(SceneObject, viewObjects);
};

/// Sits on the root of a template that holds one group of director sets.
class DirectorSetSequenceGroup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Ref<DirectorSetMap> GetDirectorSetMap() const;
    Ref<DirectorSetLayerMap> LayerMap() const;
    Ref<DirectorSetViewMap> ViewMap() const;

private:
    AUTHORED_REF(DirectorSetMap, directorSetMap);
    AUTHORED_REF(DirectorSetLayerMap, layerMap);
    AUTHORED_REF(DirectorSetViewMap, viewMap);
};

/// The templates of one key of a group map.
class DirectorSetSequenceGroupPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    /// Templates whose root has a DirectorSetSequenceGroup.
    AUTHORED_LIST(QQmlComponent, groups);
};

/// The templates of director sets that a celebration may use, by group and theme ("pack", "pack_gold").
class DirectorSetSequenceGroupMap : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "directorSetGroups")

public:
    using Component::Component;

    /// Built on first use; a later pair of a key replaces an earlier one.
    const QHash<QString, QList<Ref<QQmlComponent>>>& Lookup();

private:
    AUTHORED_LIST(DirectorSetSequenceGroupPair, directorSetGroups);

    std::optional<QHash<QString, QList<Ref<QQmlComponent>>>> lookup;
};

/// The shared scene of a celebration: its roots and its named layers.
class DirectorSetScene : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The user-interface root for a flat object, the world root for one in space.
    Ref<SceneObject> GetAttachRoot(const Ref<SceneObject>& node) const;
    /// Moves the object under the layer of that name, keeping its place.
    void AttatchToLayer(const Ref<SceneObject>& node, const QString& key);

    /// Moves without moving on the screen or in the world.
    static void SetParentKeepingPlace(const Ref<SceneObject>& node, const Ref<SceneObject>& parent);

private:
    AUTHORED_REF(SceneObject, worldRoot);
    AUTHORED_REF(SceneObject, uiRoot);
    AUTHORED_REF(DirectorSetLayerMap, layerMap);
};

} // namespace Vexlin
