#pragma once

#include "cards/effects/setters/BaseShaderSetter.h"

namespace Vexlin::Collectibles {

/// Applies its child setters one after another as one setter, and registers under every occasion any child
/// takes part in. A failing child does not stop the others.
class ShaderGroupSetter : public ShaderSetter<QObject*> {
    Q_OBJECT
    QML_ELEMENT

public:
    using ShaderSetter::ShaderSetter;

    QObject* Value() const override { return nullptr; }
    bool SetterUpdate(const ShaderSetterData& setterData, const CollectibleVfxDataPtr& groupData) override;
    /// Also cleans the children, so that what they downloaded is handed back with the group's own state.
    void Reset() override;

protected:
    Task<TaskOutcome> Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                            CancellationToken cancellationToken) override;
    Task<UpdateTypeSetPtr> GatherUpdateTypes(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED_LIST(BaseShaderSetter, setters);
    /// Gathered once for the component's life.
    UpdateTypeSetPtr childUpdateTypes;
};

/// A setter that picks one child setter from the card's effect data and applies only that one. The choice
/// made at registration decides the update types; each application chooses again.
class ShaderSelectSetter : public ShaderSetter<QObject*> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    struct Selection {
        Ref<BaseShaderSetter> setter;
        std::optional<QString> error;
    };

    using ShaderSetter::ShaderSetter;

    QObject* Value() const override { return nullptr; }
    virtual Task<Selection> SelectSetter(CollectibleVfxDataPtr groupData) = 0;

    bool SetterUpdate(const ShaderSetterData& setterData, const CollectibleVfxDataPtr& groupData) override;
    /// Forgets the choice, and cleans the child it had applied.
    void Reset() override;

protected:
    Task<TaskOutcome> Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                            CancellationToken cancellationToken) override;
    Task<UpdateTypeSetPtr> GatherUpdateTypes(CollectibleVfxDataPtr groupData) override;

    AUTHORED(QString, attributeKey);
    AUTHORED(bool, skipIfNotFound, false);

private:
    Ref<BaseShaderSetter> selectedSetter;
    static UpdateTypeSetPtr EmptyUpdateList();
};

/// Chooses between two setters by whether an attribute exists, is true, or equals a text.
class ShaderPassFailSetter : public ShaderSelectSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ConditionType { AttributeExists = 0, AttributeBool = 1, AttributeString = 2 };
    Q_ENUM(ConditionType)

    using ShaderSelectSetter::ShaderSelectSetter;

    Task<Selection> SelectSetter(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED(ConditionType, condition, ConditionType::AttributeExists);
    AUTHORED(QString, conditionStringCompareValue);
    AUTHORED_REF(BaseShaderSetter, successSetter);
    AUTHORED_REF(BaseShaderSetter, failSetter);
};

/// One choice of a string-selection setter.
class KeySetterPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_REF(BaseShaderSetter, value);
};

/// Chooses the setter that an attribute's text names in a table, or a default one.
class ShaderStringSelectionSetter : public ShaderSelectSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    using ShaderSelectSetter::ShaderSelectSetter;

    Task<Selection> SelectSetter(CollectibleVfxDataPtr groupData) override;
    void Reset() override;

private:
    void InitDictionary();

    AUTHORED_LIST(KeySetterPair, setterList);
    AUTHORED_REF(BaseShaderSetter, defaultSetter);
    std::optional<QHash<QString, Ref<BaseShaderSetter>>> setterLookup;
};

} // namespace Vexlin::Collectibles
