#pragma once

#include "engine/events/Lifetime.h"

#include <functional>
#include <optional>

namespace Vexlin {

/// What a popup calls back. One that names its owner does nothing once the owner is gone, so a popup that
/// outlives the screen that opened it never reaches into that screen.
template <class... Args>
class OwnedCallback {
public:
    OwnedCallback() = default;

    template <class Function>
        requires std::is_invocable_v<Function, Args...> &&
                 (!std::is_same_v<std::decay_t<Function>, OwnedCallback>)
    OwnedCallback(Function function) : call(std::move(function)) {}

    OwnedCallback(const Lifetime& owner, std::function<void(Args...)> function)
        : owner(owner), call(std::move(function)) {}

    explicit operator bool() const { return static_cast<bool>(call); }

    void operator()(Args... args) const {
        if (call && !(owner && owner->HasEnded())) {
            call(args...);
        }
    }

private:
    std::optional<Lifetime> owner;
    std::function<void(Args...)> call;
};

using PopupCallback = OwnedCallback<>;

} // namespace Vexlin
