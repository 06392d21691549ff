/*
 * Turns a bound value into text, or into a material for text, on the text items that the fields
 * are authored with. No SetValue here suspends: each does its work at once and returns a finished
 * task. Values that are refused are turned away before any text changes, so a failure leaves the
 * screen as it was. The two map fields hand their lookup a function that builds a hash from the
 * authored pairs, and search that hash by the value's text.
 */
#include "ui/fields/TextFields.h"

#include "engine/typography/TextItem.h"
#include "ui/art/TextTyper.h"
#include "ui/fields/MapFields.h"
#include "ui/fields/PropertyFieldModel.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Fields {

namespace {

// Empty slots in the list are skipped, so a gap does not keep the texts after it from being set.
void SetTexts(const QList<Ref<TextItem>>& texts, const QString& text) {
    for (const Ref<TextItem>& field : texts) {
        if (field) {
            field->SetText(text);
        }
    }
}

} // namespace

// Three answers: null gives false, a flag gives itself, and another type gives nullopt, which lets
// a caller tell "off" from "not a flag".
std::optional<bool> FlagOf(const Value& value) {
    if (value.IsNull()) {
        return false;
    }
    if (!value.IsBool()) {
        return std::nullopt;
    }
    return value.To<bool>();
}

Task<TaskOutcome> TextPropertyField::SetValue(Value value) {
    if (!textField && additionalTextFields.isEmpty()) {
        return Done(TaskOutcome::Failure("No Text Fields in TextPropertyField"));
    }
    const QString text = value.IsNull() ? QString("") : value.ToString();
    // The reference may be empty here, when only further texts are authored, so the call goes to
    // the reference itself and not through an arrow.
    textField.SetText(text);
    SetTexts(additionalTextFields, text);
    return Done();
}

// Tries the mapped text, then the default, and otherwise leaves the old text standing. With the
// pair a to "One" and no default, "a" shows "One", while "b" changes nothing and returns a
// warning.
Task<TaskOutcome> TextStringMapPropertyField::SetValue(Value value) {
    const QString key = value.ToString();
    const QHash<QString, QString>& map =
        lookup.Get([this] { return PairsOf<QString>(keyPairs, &KeyStringPair::value); });
    if (!key.isEmpty() && map.contains(key)) {
        text->SetText(map.value(key));
        return Done();
    }
    if (!defaultValue.isEmpty()) {
        text->SetText(defaultValue);
        return Done();
    }
    // QString tells null from empty: an empty key that is not null ends quietly here, while a null
    // one goes on to the warning.
    if (!key.isNull() && key.isEmpty()) {
        return Done();
    }
    return Done({true, NoKeyWarning(*this, key)});
}

Task<TaskOutcome> TextSplitterPropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a text"));
    }
    // QString::split with an empty separator would cut the text into single characters.
    if (delimeter.isEmpty()) {
        return Done(TaskOutcome::Failure(Label() + " has no delimiter"));
    }
    const QStringList parts = value.ToString().split(delimeter);
    // Stops at the shorter of the two: "a,b,c" over two texts drops "c", and "a" over two texts
    // leaves the second as it was.
    for (int index = 0; index < parts.size() && index < textFields.size(); ++index) {
        // Parts and texts are paired by index, so an empty slot uses up its part.
        if (const Ref<TextItem> field = textFields.Items().at(index)) {
            field->SetText(parts.at(index));
        }
    }
    return Done();
}

Task<TaskOutcome> SplitLineTextPropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a text"));
    }
    if (!singleLineTextField || !line1TextField || !line2TextField) {
        return Done(TaskOutcome::Failure(Label() + " needs a single-line text and two line texts"));
    }
    const QStringList lines =
        UIUtility::SetSplitLineText(value.ToString(), singleLineMaxCharacters, line2Longer,
                                    singleLineTextField, line1TextField, line2TextField);
    // The typer gets the lines exactly as the split returned them, so this must follow the split.
    textTyper.SetText(lines);
    return Done();
}

Task<TaskOutcome> MultiTextLineModelPropertyField::SetValue(Value value) {
    if (keyTypes.isEmpty()) {
        return Done(TaskOutcome::Failure("No Key Types to add to string"));
    }
    const PropertyFieldModelPtr model = value.AsObject<IPropertyFieldModel>();
    if (!model) {
        return Done(TaskOutcome::Failure("Trying to load a prefab without a model"));
    }
    QString text = prefix;
    for (int index = 0; index < keyTypes.size(); ++index) {
        // A name the model does not know gives an empty value, which then fails the text check
        // below just as a property of another type does.
        const std::optional<qint64> key = model->PropertyKeys().Parse(keyTypes.at(index), Qt::CaseSensitive);
        const Value part = key ? model->GetPropertyFieldValue(*key) : Value();
        if (!part.IsText()) {
            return Done(TaskOutcome::Failure("Key is not a string: " + keyTypes.at(index)));
        }
        text += part.ToString();
        // The separator goes between parts only: prefix "(", separator ", " and suffix ")" around
        // A and B give "(A, B)".
        if (index < keyTypes.size() - 1) {
            text += separator;
        }
    }
    text += suffix;
    // Runs over the whole line, prefix, separators and suffix included, and each replacement sees
    // the result of the one before: a to b, then b to c, turns "a" into "c".
    for (const Ref<KeyStringPair>& replacement : replacements) {
        // QString::replace with an empty search text would insert the value around every
        // character.
        if (!replacement->key.isEmpty()) {
            text.replace(replacement->key, replacement->value);
        }
    }
    SetTexts(textFields, text);
    return Done({true, ""});
}

Task<TaskOutcome> TextMaterialMapPropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a key"));
    }
    const QString key = value.ToString();
    const QHash<QString, Ref<Material>>& map =
        lookup.Get([this] { return PairsOf<Ref<Material>>(keyPairs, &KeyMaterialPair::material); });
    // The map is asked before the empty-key check, so an empty key can have a material of its own;
    // unmapped, it changes nothing and gives no warning.
    if (map.contains(key)) {
        for (const Ref<TextItem>& field : textFields) {
            field->SetMaterial(map.value(key));
        }
        return Done();
    }
    if (key.isEmpty()) {
        return Done();
    }
    return Done({true, Warn("could not find key [" + key + "]")});
}

// A subclass can override this to decide by another test what counts as on; SetValue takes its
// answer from here.
std::optional<bool> TextMaterialTogglePropertyField::IsEqual(const Value& value) const {
    return FlagOf(value);
}

Task<TaskOutcome> TextMaterialTogglePropertyField::SetValue(Value value) {
    const std::optional<bool> on = IsEqual(value);
    if (!on) {
        return Done(WrongValue(value, "a flag"));
    }
    for (const Ref<TextMaterialToggle>& toggle : textMaterialToggles) {
        if (toggle->text) {
            toggle->text->SetMaterial(*on ? toggle->onMaterial : toggle->offMaterial);
        }
    }
    return Done();
}

} // namespace Vexlin::Fields
