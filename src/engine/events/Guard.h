#pragma once

#include <QObject>
#include <QString>

#include <concepts>
#include <exception>
#include <functional>

namespace Vexlin {

/// The type and message of an exception, for a log line.
QString DescribeException(const std::exception_ptr& error = std::current_exception());

/// Logs an exception that nobody handled. A cancellation is no failure, and is dropped.
void ReportException(const std::exception_ptr& error = std::current_exception());

/// Also tells `handler` of every exception that is reported, on whichever thread that happens.
void SetUnhandledExceptionHandler(void (*handler)(const std::exception_ptr& error));

/// Runs `action` and logs what escapes it. Every entry from Qt passes through here, so that no exception
/// crosses Qt and the app goes on.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportException();
    }
}

namespace Detail {

/// Accepts only what its handler accepts, so that Qt leaves off the arguments that the handler does not take.
template <class Handler>
struct GuardedHandler {
    template <class... Args>
        requires std::invocable<Handler&, Args...>
    void operator()(Args&&... args) {
        Guarded([&] { handler(std::forward<Args>(args)...); });
    }

    Handler handler;
};

} // namespace Detail

/// QObject::connect behind the guard. The handler is a method of `owner` or a lambda.
template <class Sender, class... Args, class Owner, class Handler>
QMetaObject::Connection Connect(const std::type_identity_t<Sender>* sender, void (Sender::*signal)(Args...),
                                Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return Connect(sender, signal, owner, std::bind_front(handler, owner));
    } else {
        return QObject::connect(sender, signal, owner, Detail::GuardedHandler<Handler>{std::move(handler)});
    }
}

} // namespace Vexlin
