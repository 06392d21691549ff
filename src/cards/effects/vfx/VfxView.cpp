/*
 * Hands the card parts authored in a place to each effect shown there and takes them back
 * afterwards. Initialize fills one target list of each kind under the effect's address, SetActive
 * switches what those lists hold, and Cleanup removes the entries. With instanced transfers,
 * renderers, graphics and objects are copied for the effect and the originals hidden; otherwise,
 * and for particle bindings in either case, the originals themselves are the targets. GetView
 * finds a place by channel and pairing key.
 */
#include "cards/effects/vfx/VfxView.h"

#include "cards/effects/vfx/CollectibleVfx.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "engine/controls/Graphic.h"
#include "engine/objects/ObjectCopy.h"
#include "engine/space/Renderer.h"
#include "engine/text/Format.h"

namespace Vexlin::Collectibles {

namespace {

/// A copy of a target's object beside it, named after the copy's own instance.
Ref<SceneObject> CopyBeside(const Ref<SceneObject>& original) {
    const Ref<SceneObject> copy = CopyObject(original, original->Parent());
    if (copy) {
        // A copy named Glow with instance id 42 becomes Glow42.
        copy->SetName(copy->Name() + Format("{0}", copy->InstanceId()));
    }
    return copy;
}

// Keeps a target single when the same original is assigned to an effect again; a duplicate would
// be switched twice.
template <class T>
void AppendOnce(QList<Ref<T>>& list, const Ref<T>& member) {
    if (!list.contains(member)) {
        list.append(member);
    }
}

// The key is a bare address, so the entry has to go with the effect: a later effect at the same
// address would otherwise inherit its targets.
template <class T>
void ForgetTargets(VfxView::Lookup<T>& lookup, const CollectibleVfx& vfx, bool destroy) {
    const auto entry = lookup.find(&vfx);
    if (entry == lookup.end()) {
        return;
    }
    for (const Ref<T>& member : *entry) {
        if (!member) {
            continue;
        }
        if (destroy) {
            Destroy(SceneObject::Of(member));
        } else {
            SceneObject::Of(member)->SetActive(false);
        }
    }
    lookup.erase(entry);
}

} // namespace

Ref<CollectibleRenderTextureController> VfxView::RenderTextureController() const {
    return renderTextureController;
}

const QList<Ref<Renderer>>& VfxView::Faces() const {
    return faces.Items();
}

// With instanced transfers, run Cleanup before a second Initialize for the same effect, because
// fresh copies are appended to those already listed. Renderers and graphics stay disabled until
// SetActive.
Task<TaskOutcome> VfxView::Initialize(Ref<CollectibleVfx> vfx, CancellationToken /*token*/) {
    const CollectibleVfx* key = vfx.Get();
    QList<Ref<Renderer>>& assignedRenderers = targetRenderersLookup[key];
    QList<Ref<Graphic>>& assignedGraphics = targetGraphicsLookup[key];
    QList<Ref<ParticleVfxBinding>>& assignedParticles = targetParticleLookup[key];
    QList<Ref<SceneObject>>& assignedObjects = targetObjectLookup[key];
    AssignRenderers(assignedRenderers);
    AssignGraphics(assignedGraphics);
    for (const Ref<ParticleVfxBinding>& binding : particlesSetters) {
        if (binding) {
            AppendOnce(assignedParticles, binding);
        }
    }
    AssignObjects(assignedObjects);
    co_return TaskOutcome::Success();
}

void VfxView::AssignRenderers(QList<Ref<Renderer>>& assigned) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer) {
            continue;
        }
        if (!useInstancedTransfers) {
            // The object goes on and the component off, so SetActive later has only the component
            // to switch.
            renderer->Object()->SetActive(true);
            renderer->SetEnabled(false);
            AppendOnce(assigned, renderer);
            continue;
        }
        renderer->Object()->SetActive(false);
        const Ref<SceneObject> copy = CopyBeside(renderer->Object());
        const Ref<Renderer> copied = copy ? copy->GetComponent<Renderer>() : nullptr;
        if (!copied) {
            continue;
        }
        copy->SetActive(true);
        copied->SetEnabled(false);
        assigned.append(copied);
    }
}

void VfxView::AssignGraphics(QList<Ref<Graphic>>& assigned) {
    for (const Ref<Graphic>& graphic : graphics) {
        if (!graphic) {
            continue;
        }
        if (!useInstancedTransfers) {
            AppendOnce(assigned, graphic);
            graphic->Object()->SetActive(true);
            graphic->SetEnabled(false);
            continue;
        }
        const Ref<SceneObject> copy = CopyBeside(graphic->Object());
        const Ref<Graphic> copied = copy ? copy->GetComponent<Graphic>() : nullptr;
        if (!copied) {
            continue;
        }
        assigned.append(copied);
        // The original is hidden only once a usable copy exists; if copying fails, it is left as
        // it was.
        graphic->Object()->SetActive(false);
        copy->SetActive(true);
        copied->SetEnabled(false);
    }
}

// Plain objects have no component to hold back, so they are active from here on, before SetActive
// is called.
void VfxView::AssignObjects(QList<Ref<SceneObject>>& assigned) {
    for (const Ref<SceneObject>& object : objects) {
        if (!object) {
            continue;
        }
        if (!useInstancedTransfers) {
            AppendOnce(assigned, object);
            object->SetActive(true);
            continue;
        }
        const Ref<SceneObject> copy = CopyBeside(object);
        if (!copy) {
            continue;
        }
        assigned.append(copy);
        object->SetActive(false);
        copy->SetActive(true);
    }
}

// value() gives an empty list for an effect that was never initialised, so nothing happens and no
// entry is added.
void VfxView::SetActive(const CollectibleVfx& vfx, bool active) {
    for (const Ref<Renderer>& renderer : targetRenderersLookup.value(&vfx)) {
        if (renderer) {
            renderer->SetEnabled(active);
        }
    }
    for (const Ref<Graphic>& graphic : targetGraphicsLookup.value(&vfx)) {
        if (graphic) {
            graphic->SetEnabled(active);
        }
    }
    for (const Ref<ParticleVfxBinding>& binding : targetParticleLookup.value(&vfx)) {
        if (binding) {
            binding->Object()->SetActive(active);
        }
    }
    for (const Ref<SceneObject>& object : targetObjectLookup.value(&vfx)) {
        if (object) {
            object->SetActive(active);
        }
    }
}

// useInstancedTransfers must not have changed since Initialize: it decides between destroying
// copies and switching off originals.
void VfxView::Cleanup(const CollectibleVfx& vfx) {
    ForgetTargets(targetRenderersLookup, vfx, useInstancedTransfers);
    ForgetTargets(targetGraphicsLookup, vfx, useInstancedTransfers);
    // Particle bindings are never copied: they are the view's own and must serve the next effect.
    ForgetTargets(targetParticleLookup, vfx, false);
    ForgetTargets(targetObjectLookup, vfx, useInstancedTransfers);
}

// An entry of the channel without the key does not end the search: with key A in one entry for
// channel 1 and key B in the next, asking for channel 1 and B returns the view from the second.
Ref<VfxView> VfxViewData::GetView(int channel, const QString& pairingKey) const {
    if (pairingKey.isEmpty()) {
        return {};
    }
    for (const Ref<VfxViewDetails>& detail : details) {
        if (!detail || detail->channel != channel) {
            continue;
        }
        for (const Ref<VfxView>& view : detail->views) {
            if (view && view->PairingKey() == pairingKey) {
                return view;
            }
        }
    }
    return {};
}

} // namespace Vexlin::Collectibles
