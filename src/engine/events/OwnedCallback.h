#pragma once

#include "engine/events/Lifetime.h"

#include <functional>
#include <type_traits>

namespace Vexlin {

/// A callback that another object keeps and calls later, such as a button's click handler or a popup's
/// answer. It names the object it belongs to and does nothing once that object's life has ended, so a view
/// that outlives the screen that filled it never reaches into that screen:
///
///     card->OnTap = {this, [this](const Ref<CardView>& tapped) { Inspect(tapped); }};
///     popups->DisplayPopup(title, message, {}, {}, {this, &MailItem::ClaimItem});
///
/// A bare lambda does not convert to one. The few callbacks that belong to no object (a static table, a test)
/// say so with `Lifetime::Forever()`.
template <class... Args>
class OwnedCallback {
public:
    OwnedCallback() = default;

    template <class Function>
        requires std::is_invocable_v<Function&, Args...>
    OwnedCallback(const Lifetime& owner, Function function) : owner(owner), call(std::move(function)) {}

    /// A method of the owner itself.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Owner*, Args...>
    OwnedCallback(Owner* owner, Method method) : owner(owner), call(std::bind_front(method, owner)) {}

    /// Whether it was given a function; it may still do nothing if its owner has gone.
    explicit operator bool() const { return static_cast<bool>(call); }

    void operator()(Args... args) const {
        if (call && !owner.HasEnded()) {
            call(args...);
        }
    }

private:
    Lifetime owner = Lifetime::Forever();
    std::function<void(Args...)> call;
};

} // namespace Vexlin
