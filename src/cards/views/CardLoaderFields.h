#pragma once

#include "cards/effects/embedded/EmbeddedVfx.h"
#include "cards/views/CollectibleFactory.h"
#include "cards/views/CollectiblePrefabController.h"
#include "cards/views/CollectibleVariantController.h"
#include "engine/objects/ObjectTemplate.h"
#include "ui/fields/KeyPairLookup.h"
#include "ui/fields/PropertyField.h"

namespace Vexlin::Fields {
class PropertyFieldNumericObject;
} // namespace Vexlin::Fields

namespace Vexlin::Collectibles {

/// Shows a small card inside another view: its value is the card.
class CollectibleLoaderPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    /// Gives the nested card back to the card factory.
    void Cleanup() override;
    Ref<CollectibleController> Collectible() const { return collectible; }

private:
    AUTHORED_REF(SceneObject, attach);
    /// The nested card is small and still unless the template says otherwise.
    AUTHORED(bool, allowRotation, false);
    AUTHORED(bool, normalSize, false);

    Ref<CollectibleController> collectible;
};

/// One card property value and the extra object a card with it carries.
class KeyCollectiblePrefabPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_TEMPLATE(value);
};

/// Puts on a card the extra object that one of its properties names (by default its border), made from a
/// template and bound to the card. The same value keeps the same object.
class CollectiblePrefabLoaderPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    /// Destroys the object and forgets its key.
    void Clear();
    Ref<VfxViewData> GetControllerVfxView() const;
    Q_INVOKABLE void Activate();
    Q_INVOKABLE void Reset();
    Ref<CollectiblePrefabController> Controller() const { return controller; }

private:
    const QHash<QString, Ref<KeyCollectiblePrefabPair>>& Lookup();

    AUTHORED_REF(SceneObject, attach);
    /// The name of the card property whose text picks the object.
    AUTHORED(QString, keyType, "BorderKey");
    AUTHORED_TEMPLATE(defaultPrefab);
    AUTHORED_LIST(KeyCollectiblePrefabPair, keyPairs);
    AUTHORED_REF(EmbeddedVfx, embeddedVfx);

    Fields::KeyPairLookup<Ref<KeyCollectiblePrefabPair>> lookup;
    QString key;
    Ref<CollectiblePrefabController> controller;
};

/// Loads its loader's object only for cards whose number property passes the condition.
class CollectiblePrefabLoaderNumericRestrictorPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(CollectiblePrefabLoaderPropertyField, loader);
    AUTHORED(QString, keyType, "BorderKey");
    AUTHORED_REF(Fields::PropertyFieldNumericObject, evaluation);
};

/// One key and the variant it shows.
class KeyCollectibleVariantSettingsPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_REF(CollectibleVariantSettings, value);
};

/// Shows the variant that its value names, and hides the one before.
class CollectibleVariantControllerPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    const QHash<QString, Ref<KeyCollectibleVariantSettingsPair>>& Lookup();

    AUTHORED_REF(CollectibleVariantController, controller);
    AUTHORED_LIST(KeyCollectibleVariantSettingsPair, keyPairs);

    Fields::KeyPairLookup<Ref<KeyCollectibleVariantSettingsPair>> lookup;
    Ref<KeyCollectibleVariantSettingsPair> currentSettingsPair;
};

} // namespace Vexlin::Collectibles
