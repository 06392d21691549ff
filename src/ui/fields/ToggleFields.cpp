/*
 * Shows or hides scene objects, or swaps pictures, to suit the value a field is given. SetValue
 * turns the value into a flag, a number, a text or a key, and that decides which objects become
 * active. Where a field refuses a value, it does so before touching any object, so the last state
 * stays on screen. The threshold and list conditions are objects of their own, so both numeric
 * fields follow the same comparison rules.
 */
#include "ui/fields/ToggleFields.h"

#include "engine/controls/Image.h"
#include "ui/fields/TextFields.h"

#include <cmath>

namespace Vexlin::Fields {

namespace {

constexpr float EqualityTolerance = 0.02F;

} // namespace

// Text is parsed in the C locale whatever the user's language: " 1.5 " gives 1.5, while "1,5"
// gives no number.
std::optional<float> NumberOf(const Value& value) {
    if (value.IsNumber()) {
        return value.To<float>();
    }
    bool parsed = false;
    const float number = value.ToString().trimmed().toFloat(&parsed);
    return parsed ? std::optional(number) : std::nullopt;
}

bool PropertyFieldNumericObject::Evaluate(float number) const {
    switch (comparison) {
    // With a threshold of 5, 5.01 counts as equal and 5.03 does not. The ordered comparisons below
    // have no such tolerance, so 4.99 passes IsEqual yet fails GreaterThanOrEqual.
    case ComparisonType::IsEqual:
        return std::abs(number - value) < EqualityTolerance;
    case ComparisonType::NotEqual:
        return std::abs(number - value) >= EqualityTolerance;
    case ComparisonType::GreaterThan:
        return number > value;
    case ComparisonType::GreaterThanOrEqual:
        return number >= value;
    case ComparisonType::LessThan:
        return number < value;
    case ComparisonType::LessThanOrEqual:
        return number <= value;
    }
    EngineLog::Error("Comparison is not supoorted!");
    return false;
}

bool PropertyFieldStringObject::Evaluate(const QString& text) const {
    // With an empty list no text passes when isEqual is set, and every text passes when it is not.
    const bool listed = values.contains(text);
    return isEqual ? listed : !listed;
}

std::optional<bool> ObjectTogglePropertyField::IsEqual(const Value& value) const {
    return FlagOf(value);
}

Task<TaskOutcome> ObjectTogglePropertyField::SetValue(Value value) {
    const std::optional<bool> on = IsEqual(value);
    if (!on) {
        return Done(WrongValue(value, "a flag"));
    }
    // An object in both lists ends as the second call leaves it: hidden for true, shown for false.
    showIfTrue.SetActive(*on);
    showIfFalse.SetActive(!*on);
    return Done();
}

std::optional<bool> SpriteTogglePropertyField::IsEqual(const Value& value) const {
    return FlagOf(value);
}

Task<TaskOutcome> SpriteTogglePropertyField::SetValue(Value value) {
    const std::optional<bool> on = IsEqual(value);
    if (!on) {
        return Done(WrongValue(value, "a flag"));
    }
    for (const Ref<SpriteImageToggle>& toggle : imageToggles) {
        if (toggle->image) {
            toggle->image->SetSprite(Sprite::Load(*on ? toggle->onSprite : toggle->offSprite));
        }
    }
    return Done();
}

Task<TaskOutcome> NumericObjectTogglePropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a number"));
    }
    const std::optional<float> number = NumberOf(value);
    if (!number) {
        EngineLog::Error("Value is not a number!");
        return Done(TaskOutcome::Failure("Invalid data type"));
    }
    toggleObjects.SetActive(evaluation->Evaluate(*number));
    return Done();
}

Task<TaskOutcome> NumericComparisonObjectTogglePropertyField::SetValue(Value value) {
    // Unlike NumericObjectTogglePropertyField, this refuses a text such as "7" instead of parsing
    // it.
    if (!value.IsNumber()) {
        return Done(WrongValue(value, "a number"));
    }
    toggleObjects.SetActive(evaluation->Evaluate(value.To<float>()));
    return Done();
}

Task<TaskOutcome> StringObjectTogglePropertyField::SetValue(Value value) {
    if (!value.IsNull() && !value.IsText()) {
        return Done(WrongValue(value, "a text"));
    }
    toggleObjects.SetActive(evaluation->Evaluate(value.ToString()));
    return Done();
}

void ObjectToggleMapPropertyField::Apply(const KeyGameObjectArrayPair& pair, bool active) {
    pair.gameObjects.SetActive(active);
}

Task<TaskOutcome> ObjectToggleMapPropertyField::SetValue(Value value) {
    const QString key = value.ToString();
    // An empty key is no failure: the objects of every pair stay as they are.
    if (key.isEmpty()) {
        EngineLog::Warning("Invalid key");
        return Done();
    }
    Ref<KeyGameObjectArrayPair> match;
    for (const Ref<KeyGameObjectArrayPair>& pair : keyPairs) {
        if (pair->key != key) {
            Apply(*pair, false);
            continue;
        }
        if (match) {
            EngineLog::Warning("Multiple keys found");
        }
        // Of several pairs with the same key, the last one is shown.
        match = pair;
    }
    if (match) {
        // Shown only after the loop has hidden the other pairs, so an object that also belongs to
        // one of those still ends up visible.
        Apply(*match, true);
    }
    return Done();
}

QList<std::pair<QString, QList<Ref<SceneObject>>>> ResetObjectToggleMapPropertyField::KeyPairs() const {
    return PairsOf<QList<Ref<SceneObject>>>(keyPairs, &KeyGameObjectArrayPair::gameObjects);
}

Task<TaskOutcome> ResetObjectToggleMapPropertyField::SetMapValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a key"));
    }
    // Hiding comes first, because an object may be both a reset object and one of those shown
    // next; the other order would leave it hidden.
    resetObjects.SetActive(false);
    const QHash<QString, QList<Ref<SceneObject>>>& map = Lookup();
    const auto found = map.constFind(value.ToString());
    SetAllActive(found != map.constEnd() ? *found : defaultValue.Items(), true);
    return Done();
}

} // namespace Vexlin::Fields
