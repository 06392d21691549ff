#pragma once

#include "cards/effects/setters/BaseShaderSetter.h"

#include <QColor>
#include <QHash>

#include <optional>

namespace Vexlin::Fields {
class KeyFloatPair;
}

namespace Vexlin::Collectibles {

class VfxDataModel;

/// The base of the setters that compute one value when applied and write it once, under one parameter, into
/// the materials and the block.
template <class T>
class ShaderValueSetter : public ShaderSetter<T> {
public:
    using ShaderSetter<T>::ShaderSetter;

    const ShaderProperty* Property() const override { return &shaderProperty; }

    // The authored parameter name, for the `shaderProperty` field of each member.
    QString ReadShaderProperty() const { return shaderProperty.parameterName; }
    void WriteShaderProperty(const QString& name) {
        shaderProperty = ShaderProperty();
        shaderProperty.parameterName = name;
    }

protected:
    Task<UpdateTypeSetPtr> GatherUpdateTypes(CollectibleVfxDataPtr) override {
        return BaseShaderSetter::Fixed(updateTypes);
    }

    ShaderProperty shaderProperty;
    UpdateTypeSetPtr updateTypes =
        std::make_shared<UpdateTypeSet>(UpdateTypeSet{SetterUpdateTypes::Block, SetterUpdateTypes::Material});
};

/// A flag setter's value: the group's flag attribute `key` when `fromData` and the group has one, else
/// `authored`.
bool FlagOf(const CollectibleVfxDataPtr& groupData, bool fromData, const QString& key, bool authored);

/// The failure texts of the float, flag and table setters.
const BaseShaderSetter::TargetTexts& FloatTargetTexts();

/// Writes a flag as 1 or 0.
class ShaderBoolSetter : public ShaderValueSetter<bool> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class BoolOptions { None = 0, DataBoolAttribute = 100 };
    Q_ENUM(BoolOptions)

    using ShaderValueSetter::ShaderValueSetter;

    bool Value() const override { return value; }
    bool GetBool(const CollectibleVfxDataPtr& groupData) const;

protected:
    Task<TaskOutcome> Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                            CancellationToken cancellationToken) override;

private:
    Q_PROPERTY(QString shaderProperty READ ReadShaderProperty WRITE WriteShaderProperty)

    AUTHORED(BoolOptions, boolOption, BoolOptions::None);
    AUTHORED(bool, value, false);
    AUTHORED(QString, attributeKey);
};

/// Writes a number: its own, the effect's intensity, or an attribute.
class ShaderFloatSetter : public ShaderValueSetter<float> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class FloatOptions { None = 0, DataIntensity = 100, DataFloatAttribute = 200 };
    Q_ENUM(FloatOptions)

    using ShaderValueSetter::ShaderValueSetter;

    float Value() const override { return value; }
    float GetFloat(const CollectibleVfxDataPtr& groupData) const;

protected:
    Task<TaskOutcome> Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                            CancellationToken cancellationToken) override;

private:
    Q_PROPERTY(QString shaderProperty READ ReadShaderProperty WRITE WriteShaderProperty)

    AUTHORED(float, value, 0);
    AUTHORED(FloatOptions, floatOption, FloatOptions::None);
    AUTHORED(QString, attributeKey);
};

/// Writes a colour: its own, a keyed colour of the definition, or a colour text attribute.
class ShaderColorSetter : public ShaderValueSetter<Color> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ColorOptions { None = 0, DataColor = 100, DataColorAttribute = 200 };
    Q_ENUM(ColorOptions)

    using ShaderValueSetter::ShaderValueSetter;

    Color Value() const override { return value; }
    Color GetColor(const CollectibleVfxDataPtr& groupData) const;

protected:
    Task<TaskOutcome> Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                            CancellationToken cancellationToken) override;

private:
    Q_PROPERTY(QString shaderProperty READ ReadShaderProperty WRITE WriteShaderProperty)

    AUTHORED(QColor, value, Qt::white);
    AUTHORED(ColorOptions, colorOption, ColorOptions::None);
    /// The definition's keyed colour; 0 is the primary one.
    AUTHORED(int, dataKey, 0);
    AUTHORED(QString, attributeKey);
};

/// Writes the number that an attribute's text selects from an authored table.
class ShaderStringSelectionFloatSetter : public ShaderValueSetter<float> {
    Q_OBJECT
    QML_ELEMENT

public:
    using ShaderValueSetter::ShaderValueSetter;

    float Value() const override { return defaultFloatValue; }
    void Reset() override;

protected:
    Task<TaskOutcome> Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                            CancellationToken cancellationToken) override;

private:
    Q_PROPERTY(QString shaderProperty READ ReadShaderProperty WRITE WriteShaderProperty)
    void InitDictionary();

    AUTHORED(QString, attributeKey);
    AUTHORED(float, defaultFloatValue, 0);
    AUTHORED_LIST(Vexlin::Fields::KeyFloatPair, floatList);

    std::optional<QHash<QString, float>> floatLookup;
};

} // namespace Vexlin::Collectibles
