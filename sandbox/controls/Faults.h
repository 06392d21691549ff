#pragma once

#include "sandbox/frame/Json.h"

#include <vector>

namespace Vexlin::Sandbox {

/// Something that is to go wrong with the next answers of an endpoint.
struct Fault {
    enum class Effect { None, Fail, Drop, Garble, Delay, Hold };

    /// Reads the body of the "fault" control.
    static Fault From(const Object& order);

    Effect effect = Effect::None;
    QString endpoint; ///< A "*" at the end stands for any rest.
    int times = 1;    ///< 0 lasts until the faults are cleared.
    qint64 delayMs = 0;
    int status = 0;
    int code = 0;
    QString message;
    std::optional<QByteArray> body; ///< Sent in place of the usual error.
};

/// The faults that have been ordered and not yet used up.
class Faults {
public:
    void Add(Fault fault) { pending.push_back(std::move(fault)); }
    void Clear() { pending.clear(); }

    /// Uses the oldest fault that covers the endpoint; its effect is `None` when there is none.
    Fault Take(const QString& endpoint);

private:
    std::vector<Fault> pending;
};

} // namespace Vexlin::Sandbox
