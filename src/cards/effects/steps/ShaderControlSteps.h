#pragma once

#include "cards/effects/setters/BaseShaderSetter.h"
#include "cards/effects/steps/CollectibleVfxAttribute.h"
#include "core/motion/GyroscopeData.h"
#include "engine/rendering/RenderTexture.h"

#include <QMap>

namespace Vexlin {
class Renderer;
}

namespace Vexlin::Collectibles {

/// Runs a list of shader setters against some of the effect's materials or against the property block of some
/// of its renderers, and keeps them running afterwards: every frame, on every gyroscope snapshot and whenever
/// the card face's render texture is redrawn.
class VfxAttributeShaderControl : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    void Reset() override;

    /// Runs the setters registered for the given occasions, and finishes once if any of them wrote.
    void SetterUpdate(const QList<SetterUpdateTypes>& kinds);
    void SetterGyroUpdate(const GyroscopeData& data);
    void SetterTextureUpdate(const RenderTexturePtr& texture);

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;
    /// Fills the setter data for the variant and registers the setters.
    virtual Task<TaskOutcome> InitializeSetters(CollectibleVfxDataPtr groupData) = 0;
    /// Hands what the setters wrote to where it is drawn.
    virtual void FinishUpdate() {}
    /// The occasions the variant runs its setters on in every frame.
    virtual const QList<SetterUpdateTypes>& OnUpdateTypes() const = 0;

    /// Registers every setter for the variant's own kind, for the gyroscope and, with a render texture, for
    /// its redraws; then subscribes to what they need.
    Task<> RegisterSetters(SetterUpdateTypes ownKind);
    Task<bool> CheckSetterType(Ref<BaseShaderSetter> setter, SetterUpdateTypes kind);

    void Update() override;
    /// Brings the gyroscope's setters up to the snapshot that came while nothing showed the card.
    void OnEnable() override;

    ShaderSetterDataPtr setterData;
    CollectibleVfxDataPtr groupData;

private:
    /// What a gyroscope snapshot runs: one list for every call.
    static inline const QList<SetterUpdateTypes> GyroKinds{SetterUpdateTypes::Gyro};

    void RegisterGyroUpdated();
    void UnregisterGyroUpdated();
    void RegisterTextureUpdated();
    void UnregisterTextureUpdated();

    AUTHORED_LIST(BaseShaderSetter, setters);

    QMap<SetterUpdateTypes, QList<Ref<BaseShaderSetter>>> settersMap;
    bool hasTextureUpdates = false;
    bool gyroSubscribed = false;
    bool textureSubscribed = false;
    /// A gyroscope snapshot came while the step's card was out of the scene, and its setters have not run it.
    bool gyroWaiting = false;
};

/// Its setters write the effect's materials of some slots directly.
class VfxAttributeMaterialShaderControl : public VfxAttributeShaderControl {
    Q_OBJECT
    QML_ELEMENT

public:
    using VfxAttributeShaderControl::VfxAttributeShaderControl;

    int SetRenderQueue(int queue) override;

protected:
    Task<TaskOutcome> InitializeSetters(CollectibleVfxDataPtr groupData) override;
    const QList<SetterUpdateTypes>& OnUpdateTypes() const override;

private:
    /// Material slots (`VfxGroups.PrimaryMaterial`...).
    AUTHORED(QList<int>, selectedMaterials);
};

/// Its setters write one property block, which it hands to the renderers of some groups.
class VfxAttributeRendererShaderControl : public VfxAttributeShaderControl {
    Q_OBJECT
    QML_ELEMENT

public:
    using VfxAttributeShaderControl::VfxAttributeShaderControl;

    int SetRenderQueue(int queue) override;
    void Reset() override;

protected:
    Task<TaskOutcome> InitializeSetters(CollectibleVfxDataPtr groupData) override;
    const QList<SetterUpdateTypes>& OnUpdateTypes() const override;
    void FinishUpdate() override;

private:
    /// Renderer groups (`VfxGroups.LocalRenderers`...).
    AUTHORED(QList<int>, selectedRenderers);
    AUTHORED(Vexlin::Collectibles::VfxGroups::MaterialOptions, materialPropertyBlockReference,
             MaterialOptions::LocalMaterial);

    QList<Ref<Renderer>> renderers;
};

} // namespace Vexlin::Collectibles
