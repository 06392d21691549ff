#pragma once

#include "sandbox/frame/Json.h"

#include <functional>

namespace Vexlin::Sandbox {

/// Gives a field of one record, or null when it has none.
using FieldReader = std::function<Json(std::string_view field)>;

/// Whether a record passes the "filter_fields" of a request. Each entry is one of:
/// - a value that the field equals, or a list of values that it is one of;
/// - a map of the operators "==", "!=", "gt", "ge", "lt", "le", "like", "has_any" and "not_in";
/// - a map of such entries for the fields of an embedded record;
/// - "or", a list of filters of which one must pass;
/// - "app", which only records that name an edition can fail.
bool Passes(const Object& filter, const FieldReader& record);

FieldReader ReaderOf(const Object& record);

} // namespace Vexlin::Sandbox
