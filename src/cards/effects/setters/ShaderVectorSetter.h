#pragma once

#include "cards/effects/setters/ShaderValueSetters.h"

#include <QList>

namespace Vexlin::Collectibles {

/// One component of a vector setter: a fixed value, a number attribute, or one element of a number-list
/// attribute.
class ShaderVectorPosition : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class DataType { DEFAULT = 0, FLOAT = 1, ARRAY = 2 };
    Q_ENUM(DataType)

    using QObject::QObject;

    /// The element at `arrayIndex`, or `defaultValue` without a list or past its end.
    float GetArrayValue(const std::optional<QList<float>>& array) const;

    AUTHORED(DataType, dataType, DataType::DEFAULT);
    AUTHORED(QString, attributeKey);
    AUTHORED(int, arrayIndex, 0);
    AUTHORED(float, defaultValue, 0);
};

/// Writes a four-component vector, each component from its own position. Attributes read by several
/// components are looked up once per application.
class ShaderVectorSetter : public ShaderValueSetter<QList<float>> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shaderProperty READ ReadShaderProperty WRITE WriteShaderProperty)

public:
    using ShaderValueSetter::ShaderValueSetter;

    QList<float> Value() const override { return {}; }

protected:
    Task<TaskOutcome> Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                            CancellationToken cancellationToken) override;

private:
    using Floats = QHash<QString, float>;
    using Arrays = QHash<QString, QList<float>>;

    float GetValue(const ShaderVectorPosition* position, const VfxDataModel* data, Floats& floats,
                   Arrays& arrays) const;
    float GetAttributeFloat(const ShaderVectorPosition& position, const VfxDataModel* data,
                            Floats& floats) const;
    float GetAttributeArray(const ShaderVectorPosition& position, const VfxDataModel* data,
                            Arrays& arrays) const;

    AUTHORED_REF(ShaderVectorPosition, xPosition);
    AUTHORED_REF(ShaderVectorPosition, yPosition);
    AUTHORED_REF(ShaderVectorPosition, zPosition);
    AUTHORED_REF(ShaderVectorPosition, wPosition);
};

} // namespace Vexlin::Collectibles
