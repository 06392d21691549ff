#pragma once

#include "engine/records/Value.h"
#include "engine/text/Culture.h"
#include "engine/text/FormatError.h"
#include "engine/text/Numbers.h"

#include <QString>

namespace Vexlin {

/// Fills the places "{index[,width][:format]}" of `pattern`; "{{" and "}}" stand for braces. Throws
/// FormatError for a malformed place or one without an argument.
QString FormatList(const QString& pattern, const ValueList& arguments,
                   const Culture& culture = Culture::Invariant());

/// `Format("{0} took {1:0.000}sec.", name, seconds)`, for logs, keys and the wire.
template <class... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments) {
    return FormatList(pattern, {Value(arguments)...});
}

/// As Format, with the separators and names of the language on screen.
template <class... Arguments>
QString FormatLocal(const QString& pattern, const Arguments&... arguments) {
    return FormatList(pattern, {Value(arguments)...}, Culture::Current());
}

} // namespace Vexlin
