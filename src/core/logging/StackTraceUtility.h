#pragma once

#include <QString>

namespace Vexlin {

/// Describes the functions on the call stack, for log lines: "StoreManager.Purchase(QString const&)".
/// Functions that were inlined are missing, and those that their library does not export read "?".
class StackTraceUtility {
public:
    /// The function that calls this.
    [[clang::noinline]] static QString GetCurrentMethodToString();
    /// 0 is the function that calls this, 1 its caller, and so on.
    [[clang::noinline]] static QString GetPreviousMethodToString(int methodsBack);
    /// 0 is this function itself.
    [[clang::noinline]] static QString GetMethodToString(int framesBack);

    /// One line for each function, from the caller outwards.
    [[clang::noinline]] static QString GetStackTrace();
};

} // namespace Vexlin
