#pragma once

#include <QString>

#include <stdexcept>

namespace Vexlin {

/// A text or a value does not have the form that was asked of it.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace Vexlin
