#pragma once

#include "engine/records/Value.h"

#include <QString>

#include <functional>

namespace Vexlin {

/// Gives the text for a placeholder's name, or a null text to leave the placeholder as it is.
using PlaceholderResolver = std::function<QString(const QString& name)>;

/// Fills "{0}" from `arguments` and "{NAME}" from `resolve`, in one pass: inserted text is never scanned
/// again, so an argument from another user cannot name a placeholder.
QString FillPlaceholders(QString text, const ValueList& arguments, const PlaceholderResolver& resolve);

} // namespace Vexlin
