/*
 * Collects code addresses by unwinding the stack and turns them into readable names through the
 * dynamic symbol table. The results depend on exact frame counts, so the calls between a public
 * method and the unwinder must stay real calls.
 */
#include "core/logging/StackTraceUtility.h"

#include <QStringList>

#include <boost/core/demangle.hpp>

#include <dlfcn.h>
#include <unwind.h>

namespace Vexlin {

namespace {

// CallStack leaves itself out, so 0 is GetMethodToString, 1 the public method that called it and 2
// that method's caller. Another helper in between would shift the count.
constexpr int CurrentMethodFramesBack = 2;
constexpr int MaxFrames = 64;

using Frames = QList<void*>;

_Unwind_Reason_Code CollectFrame(_Unwind_Context* context, void* collected) {
    auto& frames = *static_cast<Frames*>(collected);
    frames.append(reinterpret_cast<void*>(_Unwind_GetIP(context)));
    return frames.size() < MaxFrames ? _URC_NO_REASON : _URC_END_OF_STACK;
}

/// The code addresses of the call stack, from the caller outwards.
[[clang::noinline]] Frames CallStack() {
    Frames frames;
    _Unwind_Backtrace(&CollectFrame, &frames);
    return frames.mid(1);
}

QString Describe(void* address) {
    Dl_info symbol{};
    if (!address || dladdr(address, &symbol) == 0 || !symbol.dli_sname) {
        return "?";
    }
    const QString signature = QString::fromStdString(boost::core::demangle(symbol.dli_sname));
    const QString name = signature.section('(', 0, 0);
    // "Vexlin::StoreManager::Purchase(int)" keeps its last two name parts and its parameters:
    // "StoreManager.Purchase(int)".
    return name.section("::", -2).replace("::", ".") + signature.mid(name.size());
}

} // namespace

[[clang::disable_tail_calls]] QString StackTraceUtility::GetCurrentMethodToString() {
    return GetMethodToString(CurrentMethodFramesBack);
}

[[clang::disable_tail_calls]] QString StackTraceUtility::GetPreviousMethodToString(int methodsBack) {
    return GetMethodToString(CurrentMethodFramesBack + methodsBack);
}

QString StackTraceUtility::GetMethodToString(int framesBack) {
    // A depth beyond the stack gives a null address, which reads "?".
    return Describe(CallStack().value(framesBack));
}

QString StackTraceUtility::GetStackTrace() {
    QString trace;
    // Drops the frame of GetStackTrace itself.
    for (void* address : CallStack().mid(1)) {
        trace += "  at " + Describe(address) + '\n';
    }
    return trace;
}

} // namespace Vexlin
