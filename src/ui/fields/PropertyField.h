#pragma once

#include "core/events/TaskOutcome.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/records/Value.h"
#include "engine/tasks/Task.h"

#include <functional>

namespace Vexlin::Fields {

/// Turns one model value into a visible change (a text, a colour, a sprite, a video...) and reports whether
/// it could. A field with a `key` binds itself to that key of the nearest evaluator group above it, so that a
/// label takes one line:
///
/// ```qml
/// TextPropertyField { key: "Name"; textField: title }
/// ```
class PropertyField : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Shows the value. This base shows nothing and succeeds.
    virtual Task<TaskOutcome> SetValue(Value value);
    /// Forgets what depends on the last value.
    virtual void Cleanup();

    /// Describes what the field shows, for its warnings.
    QString GetMeta() const { return metaFunc ? metaFunc().value_or(QString()) : meta; }
    void SetMeta(const QString& text);
    void SetMeta(OwnedCallback<QString()> function);

    const QString& Key() const { return key; }

    /// "'Name' TypeName", as warnings begin.
    QString Label() const;
    /// Logs a warning that begins with the label, and returns it.
    QString Warn(const QString& message) const;

protected:
    /// A field whose value is of the wrong kind fails alone, with this text.
    TaskOutcome WrongValue(const Value& value, const char* expected) const;

    static Task<TaskOutcome> Done(const TaskOutcome& outcome = TaskOutcome::Success()) {
        return Task<TaskOutcome>::Completed(outcome);
    }

private:
    /// The model property this field shows; empty for a field that an evaluator or a group feeds.
    AUTHORED(QString, key);

    QString meta;
    OwnedCallback<QString()> metaFunc;
};

} // namespace Vexlin::Fields
