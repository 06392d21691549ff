#pragma once

#include "cards/effects/ShaderProperty.h"
#include "cards/effects/VfxGroupOptions.h"
#include "engine/objects/Component.h"
#include "engine/playables/ValueTracks.h"

namespace Vexlin::Collectibles {

/// What a material track drives: a material group of the effects and one of its shader properties.
struct VfxMaterialTrackData {
    MaterialOptions MaterialType = MaterialOptions::LocalMaterial;
    ShaderProperty Property;
};

/// What a graphic track drives.
struct VfxGraphicTrackData {
    GraphicGroupOptions graphicType = GraphicGroupOptions::TransferedGraphics;
};

/// What a particle track drives.
struct VfxParticleTrackData {
    ParticleGroupOptions particleType = ParticleGroupOptions::TransferedParticle;
};

/// What a card-effect track is bound to: the mixed value of each frame goes to the matching call. The
/// calls do nothing here.
class VfxTrackBinding : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    virtual void ProcessMaterialFloat(const VfxMaterialTrackData& data, float value) {}
    virtual void ProcessMaterialColor(const VfxMaterialTrackData& data, Color value) {}
    virtual void ProcessGraphicFloat(const VfxGraphicTrackData& data, float value) {}
    virtual void ProcessGraphicColor(const VfxGraphicTrackData& data, Color value) {}
    virtual void ProcessParticleFloat(const VfxParticleTrackData& data, float value) {}
    virtual void ProcessParticleColor(const VfxParticleTrackData& data, Color value) {}
};

/// Sums a card-effect track's clips and hands the sum to the bound binding in every evaluated frame, also
/// when no clip has weight (the sum is then zero, or transparent black).
template <class Base, class Data, class Value>
class VfxMixerBehavior : public Base {
public:
    using Forward = void (VfxTrackBinding::*)(const Data&, Value);

    VfxMixerBehavior(const Data& trackData, Forward forward) : trackData(trackData), forward(forward) {}

protected:
    void ProcessWeight(const TimelineFrame& frame, float) override {
        if (const Ref<VfxTrackBinding> binding = frame.Binding<VfxTrackBinding>()) {
            ((*binding).*forward)(trackData, this->clipData);
        }
    }

private:
    const Data& trackData;
    Forward forward;
};

/// The base of the six card-effect tracks: one kind of value for one kind of group.
template <class Base, class Data, class Value, auto Forward>
class VfxTrack : public TimelineTrack {
public:
    using TimelineTrack::TimelineTrack;

    std::unique_ptr<TimelineBehaviour> CreateMixer() override {
        return std::make_unique<VfxMixerBehavior<Base, Data, Value>>(TrackData, Forward);
    }

    Data TrackData;
};

/// Drives a float shader property of the effects' materials.
class VfxMaterialFloatTrack : public VfxTrack<FloatMixerBehavior, VfxMaterialTrackData, float,
                                              &VfxTrackBinding::ProcessMaterialFloat> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vexlin::Collectibles::VfxGroups::MaterialOptions materialType READ Read_materialType WRITE
                   Write_materialType)
    Q_PROPERTY(QString shaderProperty READ PropertyName WRITE SetPropertyName)

public:
    using VfxTrack::VfxTrack;
    MaterialOptions Read_materialType() const { return TrackData.MaterialType; }
    void Write_materialType(MaterialOptions value) { TrackData.MaterialType = value; }
    QString PropertyName() const { return TrackData.Property.parameterName; }
    void SetPropertyName(const QString& name) { TrackData.Property = ShaderProperty(name); }
};

/// Drives a colour shader property of the effects' materials.
class VfxMaterialColorTrack : public VfxTrack<ColorMixerBehavior, VfxMaterialTrackData, Color,
                                              &VfxTrackBinding::ProcessMaterialColor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vexlin::Collectibles::VfxGroups::MaterialOptions materialType READ Read_materialType WRITE
                   Write_materialType)
    Q_PROPERTY(QString shaderProperty READ PropertyName WRITE SetPropertyName)

public:
    using VfxTrack::VfxTrack;
    MaterialOptions Read_materialType() const { return TrackData.MaterialType; }
    void Write_materialType(MaterialOptions value) { TrackData.MaterialType = value; }
    QString PropertyName() const { return TrackData.Property.parameterName; }
    void SetPropertyName(const QString& name) { TrackData.Property = ShaderProperty(name); }
};

/// Drives the alpha of the effects' graphics.
class VfxGraphicFloatTrack
    : public VfxTrack<FloatMixerBehavior, VfxGraphicTrackData, float, &VfxTrackBinding::ProcessGraphicFloat> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vexlin::Collectibles::VfxGroups::GraphicGroupOptions graphicType READ Read_graphicType WRITE
                   Write_graphicType)

public:
    using VfxTrack::VfxTrack;
    GraphicGroupOptions Read_graphicType() const { return TrackData.graphicType; }
    void Write_graphicType(GraphicGroupOptions value) { TrackData.graphicType = value; }
};

/// Drives the colour of the effects' graphics.
class VfxGraphicColorTrack
    : public VfxTrack<ColorMixerBehavior, VfxGraphicTrackData, Color, &VfxTrackBinding::ProcessGraphicColor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vexlin::Collectibles::VfxGroups::GraphicGroupOptions graphicType READ Read_graphicType WRITE
                   Write_graphicType)

public:
    using VfxTrack::VfxTrack;
    GraphicGroupOptions Read_graphicType() const { return TrackData.graphicType; }
    void Write_graphicType(GraphicGroupOptions value) { TrackData.graphicType = value; }
};

/// Fades the effects' particles.
class VfxParticleFloatTrack : public VfxTrack<FloatMixerBehavior, VfxParticleTrackData, float,
                                              &VfxTrackBinding::ProcessParticleFloat> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vexlin::Collectibles::VfxGroups::ParticleGroupOptions particleType READ Read_particleType WRITE
                   Write_particleType)

public:
    using VfxTrack::VfxTrack;
    ParticleGroupOptions Read_particleType() const { return TrackData.particleType; }
    void Write_particleType(ParticleGroupOptions value) { TrackData.particleType = value; }
};

/// Tints the effects' particles.
class VfxParticleColorTrack : public VfxTrack<ColorMixerBehavior, VfxParticleTrackData, Color,
                                              &VfxTrackBinding::ProcessParticleColor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vexlin::Collectibles::VfxGroups::ParticleGroupOptions particleType READ Read_particleType WRITE
                   Write_particleType)

public:
    using VfxTrack::VfxTrack;
    ParticleGroupOptions Read_particleType() const { return TrackData.particleType; }
    void Write_particleType(ParticleGroupOptions value) { TrackData.particleType = value; }
};

} // namespace Vexlin::Collectibles
