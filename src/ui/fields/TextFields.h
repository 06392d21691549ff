#pragma once

#include "ui/fields/KeyPairLookup.h"
#include "ui/fields/KeyPairs.h"
#include "ui/fields/PropertyField.h"

namespace Vexlin {
class TextItem;
class TextTyper;
} // namespace Vexlin

namespace Vexlin::Fields {

/// Shows the value's text in a text and any further ones; no value shows nothing.
class TextPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(TextItem, textField);
    AUTHORED_LIST(TextItem, additionalTextFields);
};

/// Shows the text that the value's key maps to, else `defaultValue`.
class TextStringMapPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(TextItem, text);
    /// Empty for none.
    AUTHORED(QString, defaultValue);
    AUTHORED_LIST(KeyStringPair, keyPairs);
    KeyPairLookup<QString> lookup;
};

/// Spreads the parts of a delimited text over several texts, one part each.
class TextSplitterPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED(QString, delimeter);
    AUTHORED_LIST(TextItem, textFields);
};

/// Shows a text on one line, or over two when it is longer than `singleLineMaxCharacters`, and hands the
/// lines to a text typer when there is one.
class SplitLineTextPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(TextItem, singleLineTextField);
    AUTHORED_REF(TextItem, line1TextField);
    AUTHORED_REF(TextItem, line2TextField);
    AUTHORED(int, singleLineMaxCharacters, 0);
    /// Whether the second line is the longer one.
    AUTHORED(bool, line2Longer, false);
    AUTHORED_REF(TextTyper, textTyper);
};

/// Fed the whole model: joins several of its text properties into one line.
class MultiTextLineModelPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    /// The model's property names, in order.
    AUTHORED(QStringList, keyTypes);
    AUTHORED_LIST(TextItem, textFields);
    AUTHORED(QString, prefix);
    AUTHORED(QString, separator);
    AUTHORED(QString, suffix);
    /// Applied in order to the joined text: each `key` becomes its `value`.
    AUTHORED_LIST(KeyStringPair, replacements);
};

/// Gives its texts the material that the value's key maps to.
class TextMaterialMapPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_LIST(TextItem, textFields);
    AUTHORED_LIST(KeyMaterialPair, keyPairs);
    KeyPairLookup<Ref<Material>> lookup;
};

/// A text whose material a flag switches.
class TextMaterialToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED_REF(TextItem, text);
    AUTHORED_REF(Material, onMaterial);
    AUTHORED_REF(Material, offMaterial);
};

/// Gives each text its on or off material, by a flag; no value counts as off.
class TextMaterialTogglePropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

protected:
    /// Whether the value counts as on; none for a value that is no flag.
    virtual std::optional<bool> IsEqual(const Value& value) const;

private:
    AUTHORED_LIST(TextMaterialToggle, textMaterialToggles);
};

/// A flag, where no value counts as false; none for a value that is no flag.
std::optional<bool> FlagOf(const Value& value);

} // namespace Vexlin::Fields
