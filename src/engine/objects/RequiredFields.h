#pragma once

class QObject;

namespace Vexlin::Detail {

/// How the report of an unset required field begins. Tests fail on it even where they let the app's other
/// error lines pass: it is a fault of a template, never of a server.
inline constexpr char UnsetRequiredFieldReport[] = "The required field ";

/// Whether every field that `owner`'s class declares with AUTHORED_REQUIRED is set. One that lacks any does
/// nothing: the engine reports the gaps (`CheckRequiredFields`) and never wakes it.
bool HasRequiredFields(const QObject& owner);

} // namespace Vexlin::Detail
