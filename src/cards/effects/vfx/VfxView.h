#pragma once

#include "core/events/TaskOutcome.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace Vexlin {
class Graphic;
class Renderer;
} // namespace Vexlin

namespace Vexlin::Collectibles {

class CollectibleRenderTextureController;
class CollectibleVfx;
class ParticleVfxBinding;

/// A place of a card's template where effects appear. Its pairing key picks the variant of an effect made for
/// this kind of place, and it hands the card parts listed here to every effect shown in it: with instanced
/// transfers each effect gets copies of its own, which go when the effect is cleaned up.
class VfxView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    template <class T>
    using Lookup = QHash<const CollectibleVfx*, QList<Ref<T>>>;

    Task<TaskOutcome> Initialize(Ref<CollectibleVfx> vfx, CancellationToken token);
    void SetActive(const CollectibleVfx& vfx, bool active);
    void Cleanup(const CollectibleVfx& vfx);

    QString PairingKey() const { return pairingKey; }
    Ref<CollectibleRenderTextureController> RenderTextureController() const;
    Ref<SceneObject> CollectibleHighlight() const { return collectibleHighlight; }
    const Lookup<Renderer>& TargetRenderersLookup() const { return targetRenderersLookup; }
    const Lookup<Graphic>& TargetGraphicsLookup() const { return targetGraphicsLookup; }
    const Lookup<ParticleVfxBinding>& TargetParticleLookup() const { return targetParticleLookup; }
    const Lookup<SceneObject>& TargetObjectLookup() const { return targetObjectLookup; }
    /// The card faces under the place, which an effect that only adds light may draw it on in their own pass
    /// (`VfxAttributeLightOnFace`). They are lent as they are: never copied, switched or hidden.
    const QList<Ref<Renderer>>& Faces() const;

private:
    void AssignRenderers(QList<Ref<Renderer>>& assigned);
    void AssignGraphics(QList<Ref<Graphic>>& assigned);
    void AssignObjects(QList<Ref<SceneObject>>& assigned);

    AUTHORED(QString, pairingKey);
    AUTHORED(bool, useInstancedTransfers, true);
    AUTHORED_LIST(Renderer, renderers);
    AUTHORED_LIST(Renderer, faces);
    AUTHORED_LIST(Graphic, graphics);
    AUTHORED_LIST(ParticleVfxBinding, particlesSetters);
    AUTHORED_LIST(SceneObject, objects);
    AUTHORED_REF(CollectibleRenderTextureController, renderTextureController);
    AUTHORED_REF(SceneObject, collectibleHighlight);

    Lookup<Renderer> targetRenderersLookup;
    Lookup<Graphic> targetGraphicsLookup;
    Lookup<ParticleVfxBinding> targetParticleLookup;
    Lookup<SceneObject> targetObjectLookup;
};

/// One channel's places in a card's template.
class VfxViewDetails : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(int, channel, 0);
    AUTHORED_LIST(VfxView, views);
};

/// The places of a card's template where effects appear, by channel. Several entries may share a channel.
class VfxViewData : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The first place of the channel with exactly this pairing key.
    Ref<VfxView> GetView(int channel, const QString& pairingKey) const;
    bool HasView(int channel, const QString& pairingKey) const { return bool(GetView(channel, pairingKey)); }

    const QList<Ref<VfxViewDetails>>& Details() const { return details; }

private:
    AUTHORED_LIST(VfxViewDetails, details);
};

} // namespace Vexlin::Collectibles
