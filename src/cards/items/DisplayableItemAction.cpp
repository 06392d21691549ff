/*
 * Reads typed values out of the parameters of an item action, and runs the actions. A lookup that
 * finds its key with a value of another type logs a warning and gives none, while an absent key
 * gives none in silence. The getters in the header turn none into a default, so a caller of
 * `GetParam` meets a mismatch only in the log.
 */
#include "cards/items/DisplayableItemAction.h"

#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"

namespace Vexlin::DisplayableItems {

namespace {

// Uses the same words as the readers pass for `wanted`, so that both halves of a warning can be
// compared. Float and Double share one word, as both are read as float.
QString KindName(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Bool:
        return "Boolean";
    case Value::Kind::Integer:
        return "Int32";
    case Value::Kind::Float:
    case Value::Kind::Double:
        return "Single";
    case Value::Kind::Text:
        return "String";
    default:
        return value.IsNull() ? "Null" : "Object";
    }
}

} // namespace

// The result converts to an empty optional of whichever type the reader gives, so one untemplated
// function serves all the readers.
std::nullopt_t DisplayableItemActionParams::WrongType(const QString& key, const char* wanted,
                                                      const Value& value) {
    EngineLog::Warning(
        QString("DisplayableItemActionParams.GetParam : key=%1 is not of type=%2! It is type=%3")
            .arg(key, wanted, KindName(value)));
    return std::nullopt;
}

template <>
std::optional<bool> DisplayableItemActionParams::Read<bool>(const QString& key) const {
    const auto found = parameters.constFind(key);
    if (found == parameters.cend()) {
        return std::nullopt;
    }
    return found->IsBool() ? found->TryTo<bool>() : WrongType(key, "Boolean", *found);
}

template <>
std::optional<float> DisplayableItemActionParams::Read<float>(const QString& key) const {
    const auto found = parameters.constFind(key);
    if (found == parameters.cend()) {
        return std::nullopt;
    }
    return found->IsNumber() ? found->TryTo<float>() : WrongType(key, "Single", *found);
}

template <>
std::optional<int> DisplayableItemActionParams::Read<int>(const QString& key) const {
    const auto found = parameters.constFind(key);
    if (found == parameters.cend()) {
        return std::nullopt;
    }
    return found->IsInteger() ? found->TryTo<int>() : WrongType(key, "Int32", *found);
}

template <>
std::optional<QString> DisplayableItemActionParams::Read<QString>(const QString& key) const {
    const auto found = parameters.constFind(key);
    if (found == parameters.cend()) {
        return std::nullopt;
    }
    return found->IsText() ? found->TryTo<QString>() : WrongType(key, "String", *found);
}

Task<bool> DisplayableItemAction::ExecuteAction(ActionParamsPtr parameters, CancellationToken token) {
    std::optional<Task<bool>> executed = OnExecute(std::move(parameters), std::move(token));
    return executed ? std::move(*executed) : Task<bool>::Completed(false);
}

// Slots connected directly have run by the time the completed task is returned. True says only
// that the signal was raised, not what its receivers made of it.
Task<bool> TemplateActionEvent::ExecuteAction(ActionParamsPtr /*parameters*/, CancellationToken /*token*/) {
    Q_EMIT triggered();
    return Task<bool>::Completed(true);
}

} // namespace Vexlin::DisplayableItems
