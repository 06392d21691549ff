#pragma once

#include "ui/fields/GenericFieldKinds.h"
#include "ui/fields/KeyPairs.h"

namespace Vexlin {
class Image;
}

namespace Vexlin::Fields {

/// A number compared with a threshold; equality allows for a difference below 0.02.
class PropertyFieldNumericObject : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    enum class ComparisonType {
        IsEqual = 0,
        NotEqual = 1,
        GreaterThan = 2,
        GreaterThanOrEqual = 3,
        LessThan = 4,
        LessThanOrEqual = 5
    };
    Q_ENUM(ComparisonType)

    bool Evaluate(float number) const;

    AUTHORED(ComparisonType, comparison, ComparisonType::IsEqual);
    AUTHORED(float, value, 0);
};

/// Whether a text is (or is not) one of a list.
class PropertyFieldStringObject : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    bool Evaluate(const QString& text) const;

    AUTHORED(bool, isEqual, true);
    AUTHORED(QStringList, values);
};

/// Shows one set of objects for a true flag and another otherwise; no value counts as false.
class ObjectTogglePropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

protected:
    virtual std::optional<bool> IsEqual(const Value& value) const;

private:
    AUTHORED_LIST(SceneObject, showIfTrue);
    AUTHORED_LIST(SceneObject, showIfFalse);
};

/// An image with a picture for on and one for off.
class SpriteImageToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED_REF(Image, image);
    AUTHORED(QUrl, onSprite);
    AUTHORED(QUrl, offSprite);
};

/// Swaps each image's picture by a flag; no value counts as false.
class SpriteTogglePropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

protected:
    virtual std::optional<bool> IsEqual(const Value& value) const;

private:
    AUTHORED_LIST(SpriteImageToggle, imageToggles);
};

/// Shows its objects while a number (or the text of one) meets the condition.
class NumericObjectTogglePropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(PropertyFieldNumericObject, evaluation);
    AUTHORED_LIST(SceneObject, toggleObjects);
};

/// The same for a value that must be a number already.
class NumericComparisonObjectTogglePropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(PropertyFieldNumericObject, evaluation);
    AUTHORED_LIST(SceneObject, toggleObjects);
};

/// Shows its objects while a text meets the condition.
class StringObjectTogglePropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(PropertyFieldStringObject, evaluation);
    AUTHORED_LIST(SceneObject, toggleObjects);
};

/// Shows the objects of the pair whose key is the value, and hides those of every other pair.
class ObjectToggleMapPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    static void Apply(const KeyGameObjectArrayPair& pair, bool active);

private:
    AUTHORED_LIST(KeyGameObjectArrayPair, keyPairs);
};

/// Hides every reset object, then shows the objects that the value's key maps to, or the default ones.
class ResetObjectToggleMapPropertyField : public GenericMapPropertyField<QList<Ref<SceneObject>>> {
    Q_OBJECT
    QML_ELEMENT

public:
    using GenericMapPropertyField::GenericMapPropertyField;

protected:
    Task<TaskOutcome> SetMapValue(Value value) override;
    QList<std::pair<QString, QList<Ref<SceneObject>>>> KeyPairs() const override;

private:
    AUTHORED_LIST(SceneObject, defaultValue);
    AUTHORED_LIST(KeyGameObjectArrayPair, keyPairs);
    AUTHORED_LIST(SceneObject, resetObjects);
};

/// A number read from a value: a number, or a text in the invariant form ("1.5"); none otherwise.
std::optional<float> NumberOf(const Value& value);

} // namespace Vexlin::Fields
