#pragma once

#include "engine/records/Value.h"
#include "engine/text/Numbers.h"

#include <QString>

namespace Vexlin {

/// A text that is rendered when it is shown: a term with its arguments, or a raw text that stands as it is. A
/// plain text converts to a term, so `"Common/Ok"` and `{"Store/PRICE", {coins}}` can both be passed where
/// one is wanted.
class StringAndParams {
public:
    /// The empty text.
    StringAndParams() = default;
    StringAndParams(const QString& term, ValueList args = {});
    StringAndParams(const char* term, ValueList args = {})
        : StringAndParams(QString(term), std::move(args)) {}

    static StringAndParams Empty() { return {}; }
    static StringAndParams Raw(const QString& text);

    const QString& Text() const { return text; }
    const ValueList& Params() const { return params; }
    bool IsRaw() const { return isRaw; }
    void SetIsRaw(bool raw) { isRaw = raw; }
    bool IsEmpty() const { return text.isEmpty(); }

    /// What the user reads. A term without a translation shows as its key between two "?¿?".
    QString ToLocalizedString() const;
    /// For logs.
    QString ToString() const;

private:
    QString text;
    ValueList params;
    bool isRaw = true;
};

/// A raw text.
inline StringAndParams ToStringAndParams(const QString& text) {
    return StringAndParams::Raw(text);
}

/// A number as a raw text.
template <class Number>
    requires std::is_arithmetic_v<Number>
StringAndParams ToStringAndParams(Number value, const QString& format = {},
                                  const Culture& culture = Culture::Current()) {
    return StringAndParams::Raw(FormatNumber(value, format, culture));
}

} // namespace Vexlin
