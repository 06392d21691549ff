#pragma once

#include "ui/fields/PropertyField.h"

namespace Vexlin {
class TextItem;
}

namespace Vexlin::Fields {

/// Moves an edge inwards or outwards when a text begins (or ends) with a character of unusual width.
class RectTransformAdjustment : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    enum class StringComparison {
        CurrentCulture,
        CurrentCultureIgnoreCase,
        InvariantCulture,
        InvariantCultureIgnoreCase,
        Ordinal,
        OrdinalIgnoreCase
    };
    Q_ENUM(StringComparison)

    bool Matches(QChar candidate) const;

    AUTHORED(QString, character);
    AUTHORED(StringComparison, comparisonType, StringComparison::Ordinal);
    AUTHORED(float, offset, 0);
    /// After a match, the next character inwards is looked at too.
    AUTHORED(bool, checkNextCharacter, false);
};

/// Sets the left and right insets of a rectangle from the first and last characters of a text.
class RectTransformAdjustor : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    void Apply(const QString& text) const;

    AUTHORED_REF(SceneObject, rectTransform);
    AUTHORED(float, leftBaseOffset, 0);
    AUTHORED_LIST(RectTransformAdjustment, leftAdjustments);
    AUTHORED(float, rightBaseOffset, 0);
    AUTHORED_LIST(RectTransformAdjustment, rightAdjustments);
};

/// One piece of a text shown in parts: its text, and the edges that its characters move.
class TextTemplate : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetText(const QString& text);
    void MakeAdjustments(const QString& text);

private:
    AUTHORED_REQUIRED(TextItem, textField);
    AUTHORED_LIST(RectTransformAdjustor, rectTransformAdjustors);
};

/// Shows the parts of a delimited value as a row of pieces, made from `textTemplate` under `pieceParent` as
/// they are needed and then reused: a value with fewer parts hides the pieces it does not need.
class TextTemplatePropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

    const QList<Ref<TextTemplate>>& TextFields() const { return textFields; }

private:
    AUTHORED(QString, delimeter, " ");
    /// C++ keeps `template` for itself.
    AUTHORED_TEMPLATE(textTemplate);
    AUTHORED_REF(SceneObject, pieceParent);

    QList<Ref<TextTemplate>> textFields;
};

} // namespace Vexlin::Fields
