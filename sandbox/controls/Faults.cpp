/*
 * Turns the body of a fault order into a Fault and hands pending faults to the endpoints they
 * cover. The faults wait in the order they were added; Take finds the first match and uses up one
 * of its times.
 */
#include "sandbox/controls/Faults.h"

#include "sandbox/frame/ApiError.h"

namespace Vexlin::Sandbox {
namespace {

constexpr double LongestDelaySeconds = 24 * 60 * 60;

Fault::Effect EffectNamed(const QString& name) {
    using enum Fault::Effect;
    static const QHash<QString, Fault::Effect> effects{
        {"fail", Fail}, {"drop", Drop}, {"garble", Garble}, {"delay", Delay}, {"hold", Hold}};
    if (!effects.contains(name)) {
        throw ApiError::Invalid("\"effect\" must be fail, drop, garble, delay or hold");
    }
    return effects[name];
}

// A lone "*" leaves an empty prefix and so covers every endpoint.
bool Covers(const Fault& fault, const QString& endpoint) {
    return fault.endpoint.endsWith('*') ? endpoint.startsWith(fault.endpoint.chopped(1))
                                        : endpoint == fault.endpoint;
}

} // namespace

Fault Fault::From(const Object& order) {
    // Negative times become 0, which lasts until cleared, and seconds are cut to the range of one
    // day: 2.5 gives 2500 ms.
    Fault fault{
        .effect = EffectNamed(RequiredText(order, "effect")),
        .endpoint = RequiredText(order, "endpoint"),
        .times = std::max(0, IntAt(order, "times", 1)),
        .delayMs = qRound64(std::clamp(NumberAt(order, "seconds"), 0.0, LongestDelaySeconds) * 1000),
        .status = IntAt(order, "status", HttpStatus::InternalError),
        .message = TextAt(order, "message", "The sandbox was told to fail"),
    };
    // Set after the rest because it falls back on the status just read: status 503 without a code
    // gives code 503.
    fault.code = IntAt(order, "code", fault.status);
    if (const Json* body = order.if_contains("body")) {
        fault.body = body->is_string() ? TextAt(order, "body").toUtf8() : Serialize(*body);
    }
    return fault;
}

Fault Faults::Take(const QString& endpoint) {
    const auto found =
        std::ranges::find_if(pending, [&](const Fault& fault) { return Covers(fault, endpoint); });
    if (found == pending.end()) {
        return {};
    }
    const Fault fault = *found;
    // A fault with times 2 is erased on its second use. One with times 0 is never counted down,
    // and it hides later faults for the same endpoint.
    if (fault.times > 0 && --found->times == 0) {
        pending.erase(found);
    }
    return fault;
}

} // namespace Vexlin::Sandbox
