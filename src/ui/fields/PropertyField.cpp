/*
 * Base behaviour of the fields: a description kept either as text or as a function, and the
 * labelled messages built for warnings and failures.
 */
#include "ui/fields/PropertyField.h"

#include "engine/events/EngineLog.h"
#include "engine/text/TypeName.h"

namespace Vexlin::Fields {

Task<TaskOutcome> PropertyField::SetValue(Value /*value*/) {
    co_return TaskOutcome::Success();
}

void PropertyField::Cleanup() {
    meta = QString();
    metaFunc = {};
}

void PropertyField::SetMeta(const QString& text) {
    meta = text;
    // `GetMeta` prefers the function, so one left here would hide the new text.
    metaFunc = {};
}

void PropertyField::SetMeta(OwnedCallback<QString()> function) {
    metaFunc = std::move(function);
    meta = QString();
}

QString PropertyField::Label() const {
    // `typeid(*this)` gives the run-time type, so derived fields are labelled with their own
    // class.
    return "'" + Name() + "' " + TypeName(typeid(*this));
}

QString PropertyField::Warn(const QString& message) const {
    const QString text = Label() + " " + message;
    EngineLog::Warning(text);
    return text;
}

TaskOutcome PropertyField::WrongValue(const Value& value, const char* expected) const {
    // Unlike `Warn`, this only builds the outcome and logs nothing.
    return TaskOutcome::Failure(Label() + " expected " + expected + " but was given [" + value.ToString() +
                                "]");
}

} // namespace Vexlin::Fields
