#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/records/Value.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

#include <memory>

namespace Vexlin::DisplayableItems {

/// What a caller asks of a named action: jump to the end state, and values under keys.
class DisplayableItemActionParams {
public:
    static constexpr auto FORCE = "force";
    static constexpr auto ROTATE_FRONT = "rotate_front";
    static constexpr auto RANDOMIZE = "randomize";
    static constexpr auto FOCUS_VALUE = "focus_value";
    static constexpr auto FOCUS_UPDATE = "focus_update";
    static constexpr auto TRIGGER = "trigger";
    static constexpr auto SHOW = "show";
    static constexpr auto DEPTH = "depth";
    static constexpr auto FORCE_SORT = "force_sort";

    DisplayableItemActionParams() = default;
    explicit DisplayableItemActionParams(bool immediate) : Immediate(immediate) {}

    void SetParam(const QString& key, const Value& value) { parameters.insert(key, value); }

    /// The value when it is there and of the type; the type's default otherwise.
    template <class T>
    T GetParam(const QString& key) const {
        T value{};
        TryGetParam(key, value);
        return value;
    }

    /// False, with `value` set to the type's default, when the key is absent or holds another type, which
    /// is logged.
    template <class T>
    bool TryGetParam(const QString& key, T& value) const {
        return TryGetParam(key, value, T{});
    }

    template <class T>
    bool TryGetParam(const QString& key, T& value, const T& defaultVal) const {
        const std::optional<T> found = Read<T>(key);
        value = found.value_or(defaultVal);
        return found.has_value();
    }

    bool Immediate = false;
    QHash<QString, Value> parameters;

private:
    template <class T>
    std::optional<T> Read(const QString& key) const;
    /// Logs the type warning and gives none.
    static std::nullopt_t WrongType(const QString& key, const char* wanted, const Value& value);
};

using ActionParamsPtr = std::shared_ptr<const DisplayableItemActionParams>;

/// Something a view does under a name: turn over, play an animation, show its pressed look.
class IDisplayableItemAction {
public:
    virtual ~IDisplayableItemAction() = default;
    virtual QString Id() const = 0;
    /// True when done as asked.
    virtual Task<bool> ExecuteAction(ActionParamsPtr parameters, CancellationToken token) = 0;
};

using ActionPtr = std::shared_ptr<IDisplayableItemAction>;

/// An action made from a function.
class DisplayableItemAction : public IDisplayableItemAction {
public:
    static constexpr auto INTERACTION_NORMAL = "normal";
    static constexpr auto INTERACTION_PRESSED = "pressed";
    static constexpr auto ACTIVATE = "activate";
    static constexpr auto DEACTIVATE = "deactivate";
    static constexpr auto FOCUS = "focus";
    static constexpr auto SORT = "sort";
    static constexpr auto ROTATE_180 = "rotate_180";
    static constexpr auto ANIMATION_PLAY = "animation_play";
    static constexpr auto VFX_PLAY = "vfx_play";
    static constexpr auto VFX_STOP = "vfx_stop";
    static constexpr auto CELEBRATION_FX_PLAY = "cfx_play";
    static constexpr auto CELEBRATION_FX_STOP = "cfx_stop";

    using ExecuteDelegate = OwnedCallback<Task<bool>(ActionParamsPtr, CancellationToken)>;

    DisplayableItemAction() = default;
    DisplayableItemAction(QString id, ExecuteDelegate onExecute)
        : id(std::move(id)), OnExecute(std::move(onExecute)) {}

    QString Id() const override { return id; }
    void SetId(const QString& newId) { id = newId; }
    /// False at once without a function, or once the function's owner has gone.
    Task<bool> ExecuteAction(ActionParamsPtr parameters, CancellationToken token) override;

    QString id;
    ExecuteDelegate OnExecute;
};

/// An action that designers place on an item's template.
class TemplateAction : public Component, public IDisplayableItemAction {
    Q_OBJECT

public:
    using Component::Component;
    virtual QString ParamName() const = 0;
};

/// Raises `triggered` when run, whatever it is asked, and is done.
class TemplateActionEvent : public TemplateAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using TemplateAction::TemplateAction;

    QString Id() const override { return actionId; }
    QString ParamName() const override { return {}; }
    Task<bool> ExecuteAction(ActionParamsPtr parameters, CancellationToken token) override;

    Q_SIGNAL void triggered();

private:
    // QML keeps `id` for itself.
    AUTHORED(QString, actionId, "action_id");
};

template <>
std::optional<bool> DisplayableItemActionParams::Read<bool>(const QString& key) const;
template <>
std::optional<float> DisplayableItemActionParams::Read<float>(const QString& key) const;
template <>
std::optional<int> DisplayableItemActionParams::Read<int>(const QString& key) const;
template <>
std::optional<QString> DisplayableItemActionParams::Read<QString>(const QString& key) const;

} // namespace Vexlin::DisplayableItems
