#pragma once

#include "cards/effects/setters/BaseShaderSetter.h"

#include <QStringList>

namespace Vexlin::Collectibles {

/// Switches shader keywords on the materials when its flag holds; a false flag leaves them as they are.
class ShaderDefineSetter : public ShaderSetter<bool> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class BoolOptions { None = 0, DataBoolAttribute = 100 };
    Q_ENUM(BoolOptions)

    using ShaderSetter::ShaderSetter;

    bool Value() const override { return value; }
    bool GetBool(const CollectibleVfxDataPtr& groupData) const;

protected:
    Task<TaskOutcome> Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                            CancellationToken cancellationToken) override;
    Task<UpdateTypeSetPtr> GatherUpdateTypes(CollectibleVfxDataPtr) override { return Fixed(updateTypes); }

private:
    AUTHORED(bool, value, false);
    AUTHORED(BoolOptions, boolOption, BoolOptions::None);
    AUTHORED(QString, attributeKey);
    AUTHORED(QStringList, enableKeywords);
    AUTHORED(QStringList, disableKeywords);

    const UpdateTypeSetPtr updateTypes =
        std::make_shared<UpdateTypeSet>(UpdateTypeSet{SetterUpdateTypes::Material});
};

/// Gives the materials a blend mode: its keyword among the four fade-blend keywords, and the blend factors.
class ShaderBlendModeSetter : public ShaderSetter<QString> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class StringOptions { None = 0, DataStringAttribute = 100 };
    Q_ENUM(StringOptions)
    enum class BlendMode { Ignore = 0, Transparency = 100, Add = 200, Multiply = 300, Multiply2X = 400 };
    Q_ENUM(BlendMode)

    static inline const QString BLEND_ALPHA = QStringLiteral("_FADEBLEND_NONE");
    static inline const QString BLEND_ADD = QStringLiteral("_FADEBLEND_ADD");
    static inline const QString BLEND_MULTIPLY = QStringLiteral("_FADEBLEND_MULTIPLY");
    static inline const QString BLEND_2XMULTIPLY = QStringLiteral("_FADEBLEND_2XMULTIPLY");

    using ShaderSetter::ShaderSetter;

    /// The name of the authored mode.
    QString Value() const override;
    QString GetString(const CollectibleVfxDataPtr& groupData) const;
    /// Applies the mode whose name is `option` exactly; any other text changes nothing.
    void SetBlend(const QString& option, const QList<Ref<Material>>& materials) const;

protected:
    Task<TaskOutcome> Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                            CancellationToken cancellationToken) override;
    Task<UpdateTypeSetPtr> GatherUpdateTypes(CollectibleVfxDataPtr) override { return Fixed(updateTypes); }

private:
    AUTHORED(StringOptions, stringOption, StringOptions::None);
    AUTHORED(BlendMode, blendMode, BlendMode::Ignore);
    AUTHORED(QString, attributeKey);

    const ShaderProperty sourceBlend{QStringLiteral("_SrcBlend")};
    const ShaderProperty destinationBlend{QStringLiteral("_DstBlend")};
    const UpdateTypeSetPtr updateTypes =
        std::make_shared<UpdateTypeSet>(UpdateTypeSet{SetterUpdateTypes::Material});
};

} // namespace Vexlin::Collectibles
