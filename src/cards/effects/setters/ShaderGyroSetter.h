#pragma once

#include "cards/effects/setters/BaseShaderSetter.h"
#include "engine/geometry/Quaternion.h"
#include "engine/geometry/Vector2.h"

namespace Vexlin::Collectibles {

/// Makes an effect follow the phone's tilt: on every update it writes a normal offset from the device's
/// attitude under "_NormalOffset", or a slow swing on a device without a gyroscope.
class ShaderGyroSetter : public ShaderSetter<QObject*> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float speed MEMBER speed)
    Q_PROPERTY(Vexlin::Vector2 angleRange MEMBER angleRange)
    Q_PROPERTY(Vexlin::Vector2 oscillateSpeed MEMBER oscillateSpeed)
    Q_PROPERTY(float timeGlobalScale MEMBER timeGlobalScale)

public:
    static inline const ShaderProperty ShaderGyroProperty{QStringLiteral("_NormalOffset")};

    using ShaderSetter::ShaderSetter;

    QObject* Value() const override { return nullptr; }
    const ShaderProperty* Property() const override { return &ShaderGyroProperty; }
    bool SetterUpdate(const ShaderSetterData& setterData, const CollectibleVfxDataPtr& groupData) override;

    Vector3 GyroOffset(const Quaternion& attitude) const;
    Vector3 FakeGyroOffset() const;

    /// The gain on the device's attitude.
    float speed = 1;
    /// Without a gyroscope: the swing's amplitude on x and z, their angular speeds, and the factor on game
    /// time.
    Vector2 angleRange{0.1F, 0.1F};
    Vector2 oscillateSpeed{20, 10};
    float timeGlobalScale = 0.025F;

protected:
    Task<TaskOutcome> Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                            CancellationToken cancellationToken) override;
    Task<UpdateTypeSetPtr> GatherUpdateTypes(CollectibleVfxDataPtr) override { return Fixed(updateTypes); }

private:
    const UpdateTypeSetPtr updateTypes = std::make_shared<UpdateTypeSet>(
        UpdateTypeSet{SetterUpdateTypes::Block, SetterUpdateTypes::Material, SetterUpdateTypes::Gyro});
};

} // namespace Vexlin::Collectibles
