#pragma once

#include "cards/effects/CollectibleVfxData.h"
#include "cards/effects/ShaderProperty.h"
#include "cards/effects/setters/ShaderSetterData.h"
#include "core/events/TaskOutcome.h"
#include "engine/objects/Component.h"
#include "engine/rendering/Material.h"
#include "engine/tasks/Cancellation.h"

#include <optional>

namespace Vexlin::Collectibles {

/// A component of an effect template that writes one shader value (a number, a flag, a colour, a vector, a
/// texture, keywords, blend factors) into the materials or the property block that its owning shader-control
/// step hands over. The value comes from its own settings or from the card's effect data.
///
/// Owners register a setter through `GetUpdateTypes`, apply it with `ApplyAsync`, call `SetterUpdate` on the
/// occasions it registered for, and `Cleanup` it when they reset.
class BaseShaderSetter : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    /// The parameter that the setter writes; none for setters that write no single parameter.
    virtual const ShaderProperty* Property() const { return nullptr; }

    /// The one way to apply a setter: resets it if it was applied before (which cancels that application),
    /// then applies it with a token of its own that the caller's token also cancels.
    Task<TaskOutcome> ApplyAsync(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                                 CancellationToken cancellationToken);
    /// The occasions the setter takes part in, gathered once until the next reset. Always the same set
    /// object.
    Task<UpdateTypeSetPtr> GetUpdateTypes(CollectibleVfxDataPtr groupData);
    /// Writes again on an update. True when something was written.
    virtual bool SetterUpdate(const ShaderSetterData& setterData, const CollectibleVfxDataPtr& groupData);
    /// Forgets the cached update types and cancels the current application. Overrides also drop their own
    /// state and run this.
    virtual void Reset();
    /// Resets the setter unless it holds nothing to undo.
    void Cleanup();

    /// What a writing setter answers when its targets are missing.
    struct TargetTexts {
        QString noUpdateType;
        QString noMaterials;
        QString noBlock;
    };
    /// The shared target checks: a material or block type, materials for the one, a block for the other. The
    /// failure text of the first check that fails.
    static std::optional<QString> CheckTargets(const ShaderSetterData& setterData, const TargetTexts& texts);
    /// Runs `write` on every material of the list and then on the block, as the update options say.
    template <class Write>
    static void WriteTargets(const ShaderSetterData& setterData, Write&& write);

    bool HasCleaned() const { return hasCleaned; }
    /// The token of the application in progress or made last.
    CancellationToken CurrentToken() const { return cancellationTokenSource.Token(); }

protected:
    virtual Task<TaskOutcome> Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                                    CancellationToken cancellationToken) = 0;
    virtual Task<UpdateTypeSetPtr> GatherUpdateTypes(CollectibleVfxDataPtr groupData) = 0;

    void OnDestroy() override { Cleanup(); }

    /// A completed task of a set fixed when the setter was made.
    static Task<UpdateTypeSetPtr> Fixed(const UpdateTypeSetPtr& types) {
        return Task<UpdateTypeSetPtr>::Completed(types);
    }

    /// The type's name, for log lines.
    QString TypeName() const { return ShortClassName(*this); }

private:
    CancellationSource cancellationTokenSource;
    Registration callerLink;
    bool hasCleaned = true;
    UpdateTypeSetPtr updateTypes;
};

/// The base of the concrete setters: a setter with its own value of type `T`.
template <class T>
class ShaderSetter : public BaseShaderSetter {
public:
    using BaseShaderSetter::BaseShaderSetter;

    /// Its own setting, a derived default, or nothing for setters without one.
    virtual T Value() const = 0;
};

template <class Write>
void BaseShaderSetter::WriteTargets(const ShaderSetterData& setterData, Write&& write) {
    if (setterData.HasMaterialUpdate()) {
        for (const Ref<Material>& material : setterData.materials) {
            if (material) {
                write(static_cast<MaterialPropertyBlock&>(*material));
            }
        }
    }
    if (setterData.HasBlockUpdate() && setterData.block) {
        write(*setterData.block);
    }
}

} // namespace Vexlin::Collectibles
