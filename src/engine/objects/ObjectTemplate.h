#pragma once

#include "engine/objects/SceneObject.h"

#include <QQmlComponent>
#include <QVariantMap>

namespace Vexlin {

/// A QML component that objects are made from.
///
/// The bindings of an instance belong to the file that declares the template. An instance that must outlive
/// that file's scene (in an app-wide pool, say) is made from `ObjectTemplate::Named`.
class ObjectTemplate {
public:
    ObjectTemplate() = default;
    explicit ObjectTemplate(QQmlComponent* component) : component(component), identity(component) {}

    /// The file `<name>.qml`, wherever it lies in the resources; empty if there is none.
    static ObjectTemplate Named(const QString& name);

    explicit operator bool() const { return !component.isNull(); }
    QQmlComponent* Source() const { return component; }

    /// Makes an instance as the last child of `parent` (or as a root of the persistent scene) and gives it as
    /// a `T`, which may be a component of its root. Its components wake inside the call, unless `properties`
    /// (set on the root beforehand) holds `{"visible", false}`. Throws if the template is empty or broken.
    template <class T = SceneObject>
    Ref<T> Instantiate(const Ref<QObject>& parent = {}, const QVariantMap& properties = {}) const {
        return Resolve<T>(InstantiateItem(parent, properties));
    }

    /// Makes an instance of a file that holds data instead of an item (a table, a script), owned by `owner`.
    template <class T>
    Ref<T> CreateAsset(QObject* owner) const {
        return dynamic_cast<T*>(Create([owner](QObject* asset) { asset->setParent(owner); }));
    }

    /// Makes the root object and lets `place` put it somewhere before its bindings run. Nothing wakes yet.
    QObject* Create(const std::function<void(QObject*)>& place, const QVariantMap& properties = {}) const;

    bool operator==(const ObjectTemplate& other) const = default;
    friend size_t qHash(const ObjectTemplate& key, size_t seed = 0) { return qHash(key.identity, seed); }

private:
    QObject* InstantiateItem(const Ref<QObject>& parent, const QVariantMap& properties) const;

    QPointer<QQmlComponent> component;
    const void* identity = nullptr;
};

} // namespace Vexlin
