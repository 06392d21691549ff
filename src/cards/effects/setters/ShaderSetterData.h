#pragma once

#include "core/motion/GyroscopeData.h"
#include "engine/objects/Ref.h"
#include "engine/rendering/MaterialPropertyBlock.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <memory>
#include <optional>

namespace Vexlin {
class Material;
}

namespace Vexlin::Collectibles {

namespace SetterUpdates {
Q_NAMESPACE

/// The occasions on which a shader setter writes.
enum class SetterUpdateTypes {
    /// It writes into the materials of the setter data.
    Material = 0,
    /// It writes again on every gyroscope snapshot.
    Gyro = 1,
    /// It writes into the property block of the setter data.
    Block = 2,
    /// It writes again whenever the card's render texture is redrawn.
    Texture = 3,
};
Q_ENUM_NS(SetterUpdateTypes)

} // namespace SetterUpdates

using SetterUpdates::SetterUpdateTypes;
using UpdateTypeSet = QSet<SetterUpdateTypes>;
using UpdateTypeSetPtr = std::shared_ptr<UpdateTypeSet>;

/// What the setters of one shader-control step write into, shared by all of them for one evaluation. The
/// update options, not the presence of materials or a block, decide which targets a setter writes.
struct ShaderSetterData {
    QList<Ref<Material>> materials;
    std::shared_ptr<MaterialPropertyBlock> block;
    /// The latest snapshot; none before the first arrives.
    std::optional<GyroscopeData> gyroData;
    UpdateTypeSet UpdateOptions;

    bool HasMaterialUpdate() const { return UpdateOptions.contains(SetterUpdateTypes::Material); }
    bool HasGyroUpdate() const { return UpdateOptions.contains(SetterUpdateTypes::Gyro); }
    bool HasBlockUpdate() const { return UpdateOptions.contains(SetterUpdateTypes::Block); }
    bool HasTextureUpdate() const { return UpdateOptions.contains(SetterUpdateTypes::Texture); }
};

using ShaderSetterDataPtr = std::shared_ptr<ShaderSetterData>;

} // namespace Vexlin::Collectibles
