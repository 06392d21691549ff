#pragma once

#include "core/localization/StringAndParams.h"

#include <optional>

namespace Vexlin {

/// A StringAndParams that is rendered once and keeps that text, even when the language changes.
class TranslatedTerm : public StringAndParams {
public:
    using StringAndParams::StringAndParams;
    TranslatedTerm(const StringAndParams& source) : StringAndParams(source) {}

    /// Empty for an unknown term; the key itself for a term whose translation is empty.
    const QString& FinalText() const;

private:
    mutable std::optional<QString> finalText;
};

} // namespace Vexlin
