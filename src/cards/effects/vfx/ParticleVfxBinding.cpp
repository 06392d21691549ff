/*
 * Hides an authored particle system and drives copies of it that share one material. Init reads
 * the template's material and its size and lifetime ranges, and the setters for these run it
 * first, so they work before Awake. InstanceParticle fills the list that playing, emitting and
 * shaping walk through; with no copies they have nothing to act on. Colours reach the copies at
 * once through the shared material, while ranges are stored and written in Update.
 */
#include "cards/effects/vfx/ParticleVfxBinding.h"

#include "engine/rendering/Material.h"

namespace Vexlin::Collectibles {

void ParticleVfxBinding::Init(bool force) {
    if (force || !isInit) {
        originalMaterial = particle->SharedMaterial(0);
        // A system without a material of its own draws with the engine's shared one, which is never changed.
        if (originalMaterial && !originalMaterial->parent()) {
            // SetColor writes into originalMaterial, so a shared one is replaced by a copy here
            // before anything can colour it.
            originalMaterial = originalMaterial->Copy(this);
        }
        particle->Object()->SetActive(false);
        instancedMaterial = originalMaterial ? originalMaterial->Copy(this) : nullptr;
        sizeMin = particle->startSize.x;
        sizeMax = particle->startSize.y;
        lifetimeMin = particle->startLifetime.x;
        lifetimeMax = particle->startLifetime.y;
        isInit = true;
    }
    // Runs on later calls too, and makes the shared copy again when it is gone but its source
    // remains.
    if (!instancedMaterial && originalMaterial) {
        instancedMaterial = originalMaterial->Copy(this);
    }
}

Ref<ParticleSystem> ParticleVfxBinding::InstanceParticle(const Ref<QObject>& parent) {
    Init(false);
    const Ref<ParticleSystem> copy =
        particle->Copy(parent ? parent : Ref<QObject>(particle->Object()->Parent()));
    if (instancedMaterial) {
        copy->SetMaterial(instancedMaterial);
    }
    // The template was switched off in Init, so the copy is switched on here; pausing and clearing
    // then keep it from showing particles before Play.
    copy->Object()->SetActive(true);
    copy->Pause();
    copy->Clear();
    if (rendererShape) {
        copy->SetShapeRenderer(rendererShape);
    }
    temporaryParticles.append(copy);
    return copy;
}

// A copy can be gone already, since InstanceParticle may have put it under another parent. The
// materials and ranges stay, so new copies can be made afterwards.
void ParticleVfxBinding::Cleanup() {
    for (const Ref<ParticleSystem>& copy : temporaryParticles) {
        if (copy) {
            copy->Clear();
            Destroy(copy->Object());
        }
    }
    temporaryParticles.clear();
    rendererShape = nullptr;
}

// Writes the colour into the source as well, so a shared copy that Init makes from it again keeps
// the colour; SetTempColor leaves the source alone.
void ParticleVfxBinding::SetColor(Color color) {
    Init(false);
    if (originalMaterial) {
        originalMaterial->SetMainColor(color);
    }
    SetTempColor(color);
}

void ParticleVfxBinding::SetTempColor(Color color) {
    Init(false);
    if (instancedMaterial) {
        instancedMaterial->SetMainColor(color);
    }
}

void ParticleVfxBinding::SetFade(float fade) {
    Init(false);
    if (HasCopies() && instancedMaterial) {
        instancedMaterial->SetMainColor(instancedMaterial->MainColor().WithAlpha(fade));
    }
}

void ParticleVfxBinding::SetTexture(const TexturePtr& texture) {
    Init(false);
    if (texture && instancedMaterial) {
        instancedMaterial->SetMainTexture(texture);
    }
}

void ParticleVfxBinding::SetMaterial(const Ref<Material>& material) {
    Init(false);
    if (!material) {
        return;
    }
    originalMaterial = material;
    if (instancedMaterial) {
        Destroy(instancedMaterial);
    }
    instancedMaterial = material->Copy(this);
    for (const Ref<ParticleSystem>& copy : temporaryParticles) {
        if (copy && copy->ShapeRenderer()) {
            copy->ShapeRenderer()->SetMaterial(instancedMaterial);
        }
    }
}

void ParticleVfxBinding::SetConstantSize(float value) {
    Init(false);
    sizeMin = value;
    sizeMax = value;
    SetSizeMinMax(value, value);
}

// Leaves sizeMin and sizeMax alone: the range goes into sizeCurve, which SizeRange prefers, and
// waits there for Update.
void ParticleVfxBinding::SetSizeMinMax(float min, float max) {
    Init(false);
    sizeCurve = Vector2(min, max);
    needSizeUpdate = true;
}

// The other end comes from sizeMax: with a template of 2 to 5, a value of 3 gives 3 to 5, and
// SetConstantSizeMax(4) after it gives 3 to 4.
void ParticleVfxBinding::SetConstantSizeMin(float value) {
    Init(false);
    sizeMin = value;
    SetSizeMinMax(value, sizeMax);
}

void ParticleVfxBinding::SetConstantSizeMax(float value) {
    Init(false);
    sizeMax = value;
    SetSizeMinMax(sizeMin, value);
}

void ParticleVfxBinding::SetConstantLifetime(float value) {
    Init(false);
    lifetimeMin = value;
    lifetimeMax = value;
    SetLifetimeMinMax(value, value);
}

void ParticleVfxBinding::SetLifetimeMinMax(float min, float max) {
    Init(false);
    lifetimeCurve = Vector2(min, max);
    // One flag serves both ranges, because Update writes size and lifetime together.
    needSizeUpdate = true;
}

void ParticleVfxBinding::SetConstantLifetimeMin(float value) {
    Init(false);
    lifetimeMin = value;
    SetLifetimeMinMax(value, lifetimeMax);
}

void ParticleVfxBinding::SetConstantLifetimeMax(float value) {
    Init(false);
    lifetimeMax = value;
    SetLifetimeMinMax(lifetimeMin, value);
}

// Call it after InstanceParticle: without copies the renderer is not remembered either.
void ParticleVfxBinding::SetShapeAsMeshRenderer(const Ref<MeshRenderer>& renderer) {
    if (!HasCopies()) {
        return;
    }
    rendererShape = renderer;
    for (const Ref<ParticleSystem>& copy : temporaryParticles) {
        if (copy) {
            copy->shape = Particles::Shape::Mesh;
            copy->SetShapeRenderer(renderer);
        }
    }
}

void ParticleVfxBinding::SetVisibility(bool state) {
    if (!HasCopies()) {
        return;
    }
    if (state) {
        Play();
    } else {
        Stop();
    }
}

void ParticleVfxBinding::SetEmitPoint(Vector3 point, int count) {
    if (!HasCopies()) {
        return;
    }
    // The point is kept, so later SetEmit calls use it too.
    emitPoint = point;
    SetEmit(count);
}

void ParticleVfxBinding::SetEmit(int count) {
    for (const Ref<ParticleSystem>& copy : temporaryParticles) {
        if (copy) {
            copy->Emit(count, emitPoint);
        }
    }
}

void ParticleVfxBinding::SetRenderAlignment(Particles::Alignment alignment, std::optional<float> depth) {
    for (const Ref<ParticleSystem>& copy : temporaryParticles) {
        if (!copy) {
            continue;
        }
        copy->alignment = alignment;
        if (depth) {
            copy->pivot.z = *depth;
        }
    }
}

void ParticleVfxBinding::PlayCopies() {
    for (const Ref<ParticleSystem>& copy : temporaryParticles) {
        if (copy) {
            copy->emissionEnabled = true;
            copy->Play();
        }
    }
}

// Playing is recorded only when there are copies, so a call made too early does not let OnEnable
// start copies added later.
void ParticleVfxBinding::Play() {
    if (!HasCopies()) {
        return;
    }
    PlayCopies();
    isPlaying = true;
}

void ParticleVfxBinding::Stop() {
    if (!HasCopies()) {
        return;
    }
    // Every copy is paused: a playing one left running would keep an effect that was switched off on screen.
    for (const Ref<ParticleSystem>& copy : temporaryParticles) {
        if (copy) {
            copy->Pause();
        }
    }
    isPlaying = false;
}

// Until a range has been set, the copies keep what they took from the template. Setting the size
// alone leaves the lifetime at the values Init read.
void ParticleVfxBinding::Update() {
    if (!needSizeUpdate) {
        return;
    }
    for (const Ref<ParticleSystem>& copy : temporaryParticles) {
        if (copy) {
            copy->startSize = SizeRange();
            copy->startLifetime = LifetimeRange();
        }
    }
}

// Disabling leaves isPlaying as Play or Stop last set it, so a binding that was playing picks up
// again here.
void ParticleVfxBinding::OnEnable() {
    if (isPlaying) {
        PlayCopies();
    }
}

void ParticleVfxBinding::OnDisable() {
    if (isPlaying) {
        return;
    }
    for (const Ref<ParticleSystem>& copy : temporaryParticles) {
        if (copy) {
            copy->Pause();
        }
    }
}

} // namespace Vexlin::Collectibles
