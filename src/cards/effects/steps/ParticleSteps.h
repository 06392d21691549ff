#pragma once

#include "cards/effects/steps/CollectibleVfxAttribute.h"
#include "engine/geometry/Vector2.h"
#include "engine/particles/ParticleSettings.h"

#include <QColor>

namespace Vexlin::Collectibles {

/// Turns the particles of a group to face the viewer or to lie in their system's own space, with a pivot
/// depth for each choice.
class VfxAttributeParticleRenderAlignment : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class RenderAlignment { Local = 0, Billboard = 1 };
    Q_ENUM(RenderAlignment)
    enum class StringOptions { None = 0, DataStringAttribute = 100 };
    Q_ENUM(StringOptions)

    using CollectibleVfxAttribute::CollectibleVfxAttribute;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED(Vexlin::Collectibles::VfxGroups::ParticleGroupOptions, selectedParticleGroups,
             ParticleGroupOptions::TransferedParticle);
    AUTHORED(RenderAlignment, value, RenderAlignment::Billboard);
    AUTHORED(StringOptions, option, StringOptions::None);
    AUTHORED(QString, attributeKey);
    AUTHORED(bool, adjustPivot, true);
    AUTHORED(QList<qreal>, pivotDepth);
};

/// Colours the particles of a group: its own colour, or the definition's keyed colour faded by the effect's
/// intensity.
class VfxAttributeParticleColor : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED(Vexlin::Collectibles::VfxGroups::ParticleGroupOptions, selectedParticleGroups,
             ParticleGroupOptions::TransferedParticle);
    AUTHORED(QColor, value, Qt::white);
    AUTHORED(bool, useDataColor, false);
    AUTHORED(int, dataKey, 0);
};

/// Sets one lifetime bound of a group's particles, from its own number or an attribute.
class VfxAttributeParticleLifetime : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class LifetimeOptions { Constant = 0, ConstantMin = 1, ConstantMax = 2 };
    Q_ENUM(LifetimeOptions)
    enum class Options { None = 0, DataAttribute = 200 };
    Q_ENUM(Options)

    using CollectibleVfxAttribute::CollectibleVfxAttribute;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED(Vexlin::Collectibles::VfxGroups::ParticleGroupOptions, selectedParticleGroups,
             ParticleGroupOptions::TransferedParticle);
    AUTHORED(float, value, 1);
    AUTHORED(LifetimeOptions, lifetimeeOption, LifetimeOptions::Constant);
    AUTHORED(Options, option, Options::None);
    AUTHORED(QString, attributeKey);
};

/// The base of the steps that give a group's particles a range: the first two numbers of a list attribute
/// when the card has one, else the authored pair.
class VfxAttributeParticle_Vector2 : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;
    virtual bool ReadsData() const { return true; }
    virtual void ApplyRange(ParticleVfxBinding& binding, float first, float second) const = 0;

    AUTHORED(Vexlin::Collectibles::VfxGroups::ParticleGroupOptions, selectedParticleGroups,
             ParticleGroupOptions::TransferedParticle);
    AUTHORED(Vexlin::Vector2, value, Vector2(1, 1));
    AUTHORED(QString, attributeKey);
};

class VfxAttributeParticleLifetimeMinMax : public VfxAttributeParticle_Vector2 {
    Q_OBJECT
    QML_ELEMENT

public:
    using VfxAttributeParticle_Vector2::VfxAttributeParticle_Vector2;

protected:
    void ApplyRange(ParticleVfxBinding& binding, float first, float second) const override;
};

class VfxAttributeParticleSizeMinMax : public VfxAttributeParticle_Vector2 {
    Q_OBJECT
    QML_ELEMENT

public:
    using VfxAttributeParticle_Vector2::VfxAttributeParticle_Vector2;

protected:
    void ApplyRange(ParticleVfxBinding& binding, float first, float second) const override;
};

/// A size or lifetime range that reads the card's list only when told to.
class VfxAttributeParticleMinMaxProperty : public VfxAttributeParticle_Vector2 {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ParticlePropertyOptions { Size = 0, Lifetime = 1 };
    Q_ENUM(ParticlePropertyOptions)
    enum class Options { None = 0, DataAttribute = 200 };
    Q_ENUM(Options)

    using VfxAttributeParticle_Vector2::VfxAttributeParticle_Vector2;

protected:
    bool ReadsData() const override { return option == Options::DataAttribute; }
    void ApplyRange(ParticleVfxBinding& binding, float first, float second) const override;

private:
    AUTHORED(ParticlePropertyOptions, particlePropertyOption, ParticlePropertyOptions::Size);
    AUTHORED(Options, option, Options::None);
};

/// Starts a fresh copy of every binding of its groups.
class VfxAttributePlayParticleGroup : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    /// Particle groups (`VfxGroups.LocalParticle`...).
    AUTHORED(QList<int>, selectedParticleGroups);
};

/// Lets a group's particles rise from the meshes of some renderers.
class VfxAttributeAssignRendererAsParticleShape : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED(Vexlin::Collectibles::VfxGroups::ParticleGroupOptions, selectedParticlGroup,
             ParticleGroupOptions::TransferedParticle);
    /// Renderer groups (`VfxGroups.LocalRenderers`...).
    AUTHORED(QList<int>, selectedRenderGroups);
};

} // namespace Vexlin::Collectibles
