#pragma once

#include "cards/effects/embedded/EmbeddedVfx.h"
#include "ui/fields/GenericFieldKinds.h"
#include "ui/fields/PropertyField.h"

#include <variant>

namespace Vexlin {
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::Fields {
class KeyColorPair;
class PropertyFieldNumericObject;
} // namespace Vexlin::Fields

namespace Vexlin::Collectibles {

class CollectiblePrefabController;
class CollectibleVfxGeneratorTrack;

// Fields that write a card's values into the records of its embedded effects before the effects are built.
// Records are shared, not copied: a change made through one effect shows wherever the same record is used,
// and lasts until it is written again.

/// The effects a field writes into: those listed on it, then the card art's own embedded effect.
class EmbeddedVfxTargetsField : public Fields::PropertyField {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using PropertyField::PropertyField;

protected:
    QList<Ref<EmbeddedVfx>> Targets() const;
    /// "'Name' Kind found no Embedded VFX ", which an empty list of targets answers.
    TaskOutcome NoTargets() const;

private:
    AUTHORED_LIST(EmbeddedVfx, embeddedVfxList);
    AUTHORED_REF(CollectiblePrefabController, prefabController);
};

/// A colour text into one colour slot of the effects.
class EmbeddedVfxColorPropertyField : public EmbeddedVfxTargetsField {
    Q_OBJECT
    QML_ELEMENT

public:
    using EmbeddedVfxTargetsField::EmbeddedVfxTargetsField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    /// "Primary", the only colour slot.
    AUTHORED(QString, dataColorKey, "Primary");
};

/// The colour that the value's text names in a map, into one colour slot of the effects. It has no default.
class EmbeddedVfxColorMapPropertyField : public EmbeddedVfxTargetsField {
    Q_OBJECT
    QML_ELEMENT

public:
    using EmbeddedVfxTargetsField::EmbeddedVfxTargetsField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    /// "Primary", the only colour slot.
    AUTHORED(QString, dataColorKey, "Primary");
    AUTHORED_LIST(Fields::KeyColorPair, keyPairs);

    Fields::KeyPairLookup<QColor> lookup;
};

/// A colour text into a named colour attribute of the effects.
class EmbeddedVfxColorAttributePropertyField : public EmbeddedVfxTargetsField {
    Q_OBJECT
    QML_ELEMENT

public:
    using EmbeddedVfxTargetsField::EmbeddedVfxTargetsField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED(QString, attributeName);
};

/// A field that downloads the picture at its value's address for its effects, and gives it back on
/// `Cleanup`. The value is an address, or a pair of an address and whether to cache it.
class EmbeddedVfxPictureField : public EmbeddedVfxTargetsField {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using EmbeddedVfxTargetsField::EmbeddedVfxTargetsField;

    void Cleanup() override;

protected:
    /// The picture, or the field's failure.
    Task<std::variant<TexturePtr, TaskOutcome>> FetchPicture(Value value);

private:
    AUTHORED_REQUIRED(TextureFetchAsync, textureFetchAsync);
};

/// A downloaded picture into one mask slot of the effects.
class EmbeddedVfxDataMaskPropertyField : public EmbeddedVfxPictureField {
    Q_OBJECT
    QML_ELEMENT

public:
    using EmbeddedVfxPictureField::EmbeddedVfxPictureField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    /// "Primary" or "Primary_T".
    AUTHORED(QString, dataMaskKey, "Primary");
};

/// A downloaded picture into a named texture attribute of the effects.
class EmbeddedVfxTextureAttributePropertyField : public EmbeddedVfxPictureField {
    Q_OBJECT
    QML_ELEMENT

public:
    using EmbeddedVfxPictureField::EmbeddedVfxPictureField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    /// The attribute's name; the wire and stored spelling of the key is the authored one.
    AUTHORED(QString, attrinuteName);
};

/// One key and the effect record it chooses.
class KeyVfxDataPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_REF(VfxDataModelInitializer, data);
};

/// Gives its effect, and the card art's, the whole record that the value's text names. A text that names
/// none takes the record off its own effect only.
class EmbeddedVfxMapPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(EmbeddedVfx, embeddedVfx);
    AUTHORED_REF(CollectiblePrefabController, prefabController);
    AUTHORED_LIST(KeyVfxDataPair, keyPairs);

    Fields::KeyPairLookup<Ref<VfxDataModelInitializer>> lookup;
};

/// The two records of a key: one for cards that the restriction holds for, one for the others.
class KeyPairVfxRestrictorData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(bool, useRestriction, false);
    AUTHORED_REF(VfxDataModelInitializer, value);
    AUTHORED_REF(VfxDataModelInitializer, valueWithRestriction);
};

/// Chooses the record of its effect, and of the card art's, by one card property, and switches to the
/// key's restricted record when another, numeric property passes the comparison.
class EmbeddedVfxKeyMapWithRestrictorPropertyField
    : public Fields::KeyMapWithRestrictorPropertyField<Ref<KeyPairVfxRestrictorData>> {
    Q_OBJECT
    QML_ELEMENT

public:
    using KeyMapWithRestrictorPropertyField::KeyMapWithRestrictorPropertyField;

protected:
    QString KeyMapType() const override { return keyMapType; }
    QString KeyRestrictorType() const override { return keyRestrictorType; }
    QList<std::pair<QString, Ref<KeyPairVfxRestrictorData>>> KeyPairs() const override;
    std::optional<bool> EvaluateRestrictor(const Value& restrictor) override;
    Task<TaskOutcome> SetPropertyFieldValues(const QString& key, bool restrictorValue) override;

private:
    /// Names of card properties, such as "ParallelId" and "Serial".
    AUTHORED(QString, keyMapType);
    AUTHORED(QString, keyRestrictorType);
    AUTHORED_LIST(KeyPairVfxRestrictorData, keyPairs);
    AUTHORED_REF(Fields::PropertyFieldNumericObject, evaluation);
    AUTHORED_REF(EmbeddedVfx, embeddedVfx);
    AUTHORED_REF(CollectiblePrefabController, prefabController);
};

/// A colour text into one colour slot of a generator track's record.
class CollectibleVfxGeneratorColorField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REQUIRED(CollectibleVfxGeneratorTrack, generator);
    /// The colour slot; "key" already names the model value that a field shows.
    AUTHORED(QString, colorKey, "Primary");
};

} // namespace Vexlin::Collectibles
