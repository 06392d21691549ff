/*
 * Turns a compiled QML component into live objects in two steps, so that initial properties and a
 * parent are in place before bindings run. InstantiateItem builds on Create for items, and wakes
 * their behaviours once creation is complete.
 */
#include "engine/objects/ObjectTemplate.h"

#include "engine/objects/Engine.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/QmlFiles.h"
#include "engine/objects/Scenes.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace Vexlin {

ObjectTemplate ObjectTemplate::Named(const QString& name) {
    return ObjectTemplate(QmlFiles::Compile(name));
}

QObject* ObjectTemplate::Create(const std::function<void(QObject*)>& place,
                                const QVariantMap& properties) const {
    if (!component) {
        throw EmptyReference("The object template");
    }
    // A component made from C++ has no creation context, and its instances get the engine's root
    // context.
    QQmlContext* const context = component->creationContext();
    QObject* const root = component->isReady()
                              ? component->beginCreate(context ? context : Engine::Qml()->rootContext())
                              : nullptr;
    if (!root) {
        const QString problem =
            "Cannot instantiate " + component->url().toString() + ": " + component->errorString();
        throw std::runtime_error(problem.trimmed().toStdString());
    }
    if (!properties.isEmpty()) {
        component->setInitialProperties(root, properties);
    }
    // Bindings are first evaluated in completeCreate, so those that read the parent already find
    // it.
    place(root);
    component->completeCreate();
    return root;
}

QObject* ObjectTemplate::InstantiateItem(const Ref<QObject>& parent, const QVariantMap& properties) const {
    const Ref<SceneObject> parentObject = SceneObject::Of(parent);
    QQuickItem* const parentItem = parentObject ? parentObject->Item() : Engine::Stage();
    // Under a parent, one item both owns and shows the instance; without one, the persistent scene
    // owns it and the stage shows it.
    QObject* const owner = parentObject ? static_cast<QObject*>(parentItem) : Scenes::Persistent().Get();
    const auto place = [&](QObject* root) {
        root->setParent(owner);
        if (auto* const item = qobject_cast<QQuickItem*>(root)) {
            item->setParentItem(parentItem);
        }
    };
    QObject* const root = Create(place, properties);
    auto* const item = qobject_cast<QQuickItem*>(root);
    if (!item) {
        // The root already has its owner here; deleting it takes it out of the owner's children
        // again.
        delete root;
        throw std::runtime_error("The root of " + component->url().toString().toStdString() +
                                 " is not an item.");
    }
    // Behaviours that are active in the tree wake here; under a hidden root they stay asleep.
    Lifecycle::RefreshTree(item);
    return item;
}

} // namespace Vexlin
