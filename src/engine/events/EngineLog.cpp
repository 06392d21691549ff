#include "engine/events/EngineLog.h"

#include <cstdio>
#include <mutex>

namespace Vexlin {
namespace {

struct Receivers {
    std::recursive_mutex mutex;
    EngineLog::Sink sink;
    EngineLog::Sink observer;
};

// Never destroyed: the destructors of other statics may still log.
Receivers& TheReceivers() {
    static auto* receivers = new Receivers;
    return *receivers;
}

const char* Prefix(EngineLog::Level level) {
    switch (level) {
    case EngineLog::Level::Warning:
        return "Warning: ";
    case EngineLog::Level::Error:
        return "Error: ";
    case EngineLog::Level::Exception:
        return "Exception: ";
    default:
        return "";
    }
}

} // namespace

void EngineLog::Write(Level level, const QString& message) {
    Receivers& receivers = TheReceivers();
    const std::scoped_lock lock(receivers.mutex);
    if (receivers.observer) {
        receivers.observer(level, message);
    }
    if (receivers.sink) {
        receivers.sink(level, message);
    } else {
        Print(level, message);
    }
}

void EngineLog::SetSink(Sink sink) {
    const std::scoped_lock lock(TheReceivers().mutex);
    TheReceivers().sink = std::move(sink);
}

void EngineLog::SetObserver(Sink observer) {
    const std::scoped_lock lock(TheReceivers().mutex);
    TheReceivers().observer = std::move(observer);
}

void EngineLog::Print(Level level, const QString& message) {
    std::fprintf(stderr, "%s%s\n", Prefix(level), qUtf8Printable(message));
}

} // namespace Vexlin
