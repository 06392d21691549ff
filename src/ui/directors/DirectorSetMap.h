#pragma once

#include "engine/objects/Component.h"

#include <QHash>

namespace Vexlin {

class DirectorSet;

/// A director set under a key.
class DirectorSetPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_REF(DirectorSet, directorSet);
};

/// The director sets of a scene, to play by key or by place.
class DirectorSetMap : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "directorSets")

public:
    using Component::Component;

    /// Built on first use. Empty if two pairs share a key.
    const QHash<QString, Ref<DirectorSetPair>>& Lookup();
    const QList<Ref<DirectorSetPair>>& DirectorSets() const { return directorSets; }

    /// From the start, with no callbacks.
    Q_INVOKABLE void Play(const QString& key);
    void Play(int index);
    Q_INVOKABLE void StopAll();

private:
    AUTHORED_LIST(DirectorSetPair, directorSets);

    std::optional<QHash<QString, Ref<DirectorSetPair>>> lookup;
};

} // namespace Vexlin
