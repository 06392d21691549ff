#pragma once

#include "engine/objects/Component.h"
#include "engine/particles/ParticleSystem.h"

#include <optional>

namespace Vexlin::Collectibles {

/// Stands next to an authored particle system, hides it, and plays copies of it where effects ask for them.
/// The copies share one copy of the system's material, so colour, fade and texture reach them all at once
/// and the authored material is never touched.
class ParticleVfxBinding : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Captures the template's material and ranges; again only when forced.
    void Init(bool force = false);
    /// A new paused copy under `parent`, or beside the template where it stands.
    Ref<ParticleSystem> InstanceParticle(const Ref<QObject>& parent = {});
    /// Destroys every copy.
    void Cleanup();

    void SetColor(Color color);
    void SetTempColor(Color color);
    void SetFade(float fade);
    void SetTexture(const TexturePtr& texture);
    void SetMaterial(const Ref<Material>& material);

    void SetConstantSize(float value);
    void SetSizeMinMax(float min, float max);
    void SetConstantSizeMin(float value);
    void SetConstantSizeMax(float value);
    void SetConstantLifetime(float value);
    void SetLifetimeMinMax(float min, float max);
    void SetConstantLifetimeMin(float value);
    void SetConstantLifetimeMax(float value);

    void SetShapeAsMeshRenderer(const Ref<MeshRenderer>& renderer);
    void SetVisibility(bool state);
    /// Lets `count` particles out of every copy around a point of its own space.
    void SetEmitPoint(Vector3 point, int count);
    void SetEmit(int count);
    void SetRenderAlignment(Particles::Alignment alignment, std::optional<float> depth = std::nullopt);
    void Play();
    void Stop();

    bool IsPlaying() const { return isPlaying; }
    bool IsInit() const { return isInit; }
    const QList<Ref<ParticleSystem>>& TemporaryParticles() const { return temporaryParticles; }
    Ref<Material> InstancedMaterial() const { return instancedMaterial; }
    Ref<ParticleSystem> Particle() const { return particle; }
    /// The ranges the copies are given: those set, else the template's own.
    Vector2 SizeRange() const { return sizeCurve.value_or(Vector2(sizeMin, sizeMax)); }
    Vector2 LifetimeRange() const { return lifetimeCurve.value_or(Vector2(lifetimeMin, lifetimeMax)); }

protected:
    void Awake() override { Init(false); }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Cleanup(); }

private:
    bool HasCopies() const { return !temporaryParticles.isEmpty(); }
    void PlayCopies();

    AUTHORED_REQUIRED(ParticleSystem, particle);

    QList<Ref<ParticleSystem>> temporaryParticles;
    Ref<Material> instancedMaterial;
    Ref<Material> originalMaterial;
    bool isPlaying = false;
    bool isInit = false;
    Ref<MeshRenderer> rendererShape;
    float sizeMin = 0;
    float sizeMax = 0;
    float lifetimeMin = 0;
    float lifetimeMax = 0;
    std::optional<Vector2> sizeCurve;
    std::optional<Vector2> lifetimeCurve;
    bool needSizeUpdate = false;
    Vector3 emitPoint;
};

} // namespace Vexlin::Collectibles
