#pragma once

#include "engine/particles/ParticleSimulation.h"
#include "engine/space/MeshRenderer.h"

namespace Vexlin {

/// Particles in space, which it draws itself with its material (soft dots if it has none). Its settings are
/// public members that may change at any time. Playing, pausing, stopping, clearing and simulating also reach
/// the systems on the objects below.
class ParticleSystem : public Renderer, public ParticleSettings {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float duration MEMBER duration)
    Q_PROPERTY(bool looping MEMBER looping)
    Q_PROPERTY(bool playOnAwake MEMBER playOnAwake)
    Q_PROPERTY(bool prewarm MEMBER prewarm)
    Q_PROPERTY(bool inWorldSpace MEMBER inWorldSpace)
    Q_PROPERTY(int maxParticles MEMBER maxParticles)
    Q_PROPERTY(int seed MEMBER seed)
    Q_PROPERTY(bool emissionEnabled MEMBER emissionEnabled)
    Q_PROPERTY(float rate MEMBER rate)
    Q_PROPERTY(int burstCount MEMBER burstCount)
    Q_PROPERTY(QList<qreal> burstTimes MEMBER burstTimes)
    Q_PROPERTY(Vexlin::Particles::Shape shape MEMBER shape)
    Q_PROPERTY(Vexlin::Vector3 shapeSize MEMBER shapeSize)
    Q_PROPERTY(float spread MEMBER spread)
    Q_PROPERTY(Vexlin::Vector2 startLifetime MEMBER startLifetime)
    Q_PROPERTY(Vexlin::Vector2 startSpeed MEMBER startSpeed)
    Q_PROPERTY(Vexlin::Vector2 startSize MEMBER startSize)
    Q_PROPERTY(Vexlin::Vector2 startRotation MEMBER startRotation)
    Q_PROPERTY(Vexlin::Vector2 spin MEMBER spin)
    Q_PROPERTY(Vexlin::Vector3 gravity MEMBER gravity)
    Q_PROPERTY(float drag MEMBER drag)
    Q_PROPERTY(QList<qreal> sizeOverLifetime MEMBER sizeOverLifetime)
    Q_PROPERTY(Vexlin::Particles::Alignment alignment MEMBER alignment)
    Q_PROPERTY(Vexlin::Vector3 pivot MEMBER pivot)
    Q_PROPERTY(QVariant startColor READ AuthoredStartColor WRITE AuthorStartColor)
    Q_PROPERTY(QVariant colorOverLifetime READ AuthoredColorOverLifetime WRITE AuthorColorOverLifetime)

    AUTHORED_REF(MeshRenderer, shapeRenderer);

public:
    using Renderer::Renderer;

    /// A new object under `parent` with this one's local place and settings, and copies of the systems below
    /// it. It shares the materials, and is active if this object is.
    Ref<ParticleSystem> Copy(const Ref<QObject>& parent) const;

    /// Resumes a paused system, and restarts one that has stopped emitting.
    Q_INVOKABLE void Play();
    void Pause();
    /// Ends the emission. The particles live out their time.
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void Clear();
    /// Starts afresh, skips to a time and pauses there.
    void Simulate(float seconds);
    /// Lets particles out at once, from the shape, or from the same shape around a point of the object's own
    /// space.
    Q_INVOKABLE void Emit(int count) { Emit(count, Vector3::Zero()); }
    void Emit(int count, Vector3 position);

    /// Whether it is emitting, or has stopped and still has particles.
    bool IsPlaying() const;
    bool IsPaused() const { return state == State::Paused; }
    int ParticleCount() const { return static_cast<int>(simulation.Alive().size()); }
    const ParticleSimulation& Simulation() const { return simulation; }

    Ref<MeshRenderer> ShapeRenderer() const { return shapeRenderer; }
    /// Also makes the shape `Mesh`.
    void SetShapeRenderer(const Ref<MeshRenderer>& renderer);

protected:
    Surface Geometry(const QMatrix4x4& cameraToWorld) const override;
    Material& DefaultMaterial() const override;
    virtual Ref<ParticleSystem> AddSameKindTo(const Ref<SceneObject>& object) const;
    /// From the object's own space to the one in which particles stay when `inWorldSpace` is set.
    virtual QMatrix4x4 LocalToWorld() const;
    virtual void SetShown(bool isShown);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Emitting, Paused };

    void ForEachSystem(const std::function<void(ParticleSystem&)>& action);
    void PlayOwn();
    void ClearOwn();
    void Restart();
    ParticleOrigin Origin(Vector3 offset = {}) const;

    QVariant AuthoredStartColor() const { return startColor.ToVariant(); }
    void AuthorStartColor(const QVariant& value) { startColor = ColorGradient::FromVariant(value); }
    QVariant AuthoredColorOverLifetime() const { return colorOverLifetime.ToVariant(); }
    void AuthorColorOverLifetime(const QVariant& value) {
        colorOverLifetime = ColorGradient::FromVariant(value);
    }

    ParticleSimulation simulation{*this};
    State state = State::Stopped;
};

} // namespace Vexlin
