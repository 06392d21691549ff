#pragma once

#include "engine/events/Lifetime.h"

#include <functional>
#include <optional>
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

/// An owned callback that answers, named by its signature, such as a screen's say on a tap that a grid would
/// otherwise handle itself. It gives the answer while its owner lives, and nothing once the owner's life has
/// ended or when it was given no function:
///
///     grid->onTapped = {this, &PickerScreen::Decide};   // an OwnedCallback<Task<bool>(Ref<CardView>)>
///     if (const std::optional<Task<bool>> decided = onTapped(card); decided && co_await *decided) { ... }
template <class Result, class... Args>
    requires(!std::is_void_v<Result>)
class OwnedCallback<Result(Args...)> {
public:
    OwnedCallback() = default;

    template <class Function>
        requires std::is_invocable_r_v<Result, Function&, Args...>
    OwnedCallback(const Lifetime& owner, Function function) : owner(owner), call(std::move(function)) {}

    /// A method of the owner itself.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method> &&
                     std::is_invocable_r_v<Result, Method, Owner*, Args...>
    OwnedCallback(Owner* owner, Method method) : owner(owner), call(std::bind_front(method, owner)) {}

    /// Whether it was given a function; it may still give nothing if its owner has gone.
    explicit operator bool() const { return static_cast<bool>(call); }

    std::optional<Result> operator()(Args... args) const {
        if (call && !owner.HasEnded()) {
            return call(args...);
        }
        return std::nullopt;
    }

private:
    Lifetime owner = Lifetime::Forever();
    std::function<Result(Args...)> call;
};

} // namespace Vexlin
