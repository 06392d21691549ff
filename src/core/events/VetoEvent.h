#pragma once

#include "engine/events/Event.h"

namespace Vexlin {

/// What the listeners of a veto event are handed. They take it by const reference, like any event's argument.
class VetoEventBaseArg {
public:
    bool Allow() const { return allow; }
    void SetAllow(bool isAllowed) const { allow = isAllowed; }
    void Block() const { allow = false; }

private:
    mutable bool allow = true;
};

/// Asks its listeners whether an action may happen. All of them are asked, and one `Block()` is enough.
template <std::derived_from<VetoEventBaseArg> Arg = VetoEventBaseArg>
class VetoEvent {
public:
    bool ShouldAllowEvent(const Arg& arg = {}) const {
        if (!TheVetoEvent.HasListeners()) {
            return true;
        }
        TheVetoEvent.Raise(arg);
        return arg.Allow();
    }

    Event<Arg> TheVetoEvent;
};

} // namespace Vexlin
