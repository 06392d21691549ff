/*
 * Parses and rounds numbers and writes them in standard formats such as "N2" or in pictures such
 * as "#,##0.00". For writing, a value becomes a Decimal, WriteFormatted picks the kind of format,
 * and Write does the rounding, padding, grouping and signs for both kinds. Since all rounding for
 * output works on decimal digits, integers, floats and doubles share one path and differ mainly in
 * how many digits they start with.
 */
#include "engine/text/Numbers.h"

#include "engine/text/FormatError.h"

#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace Vexlin {

namespace {

// Enough for any qint64, so an integer in the general format without a precision never turns to
// exponent form.
constexpr int IntegerDigits = 19;
constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;
constexpr int DefaultDecimals = 2;
constexpr int GroupSize = 3;
// 0.0001 is still written plainly, while 0.00001 becomes 1E-05.
constexpr int SmallestPlainExponent = -4;

/// A number as decimal digits, 0.`digits` × 10^`point`. Rounding them rather than the binary value makes
/// 2.675 come out as 2.68, as a reader expects.
struct Decimal {
    bool isNegative = false;
    // Holds no trailing zeros. Zero is the empty string, with point 0 and no minus sign; other
    // code tests for zero that way.
    QString digits;
    int point = 0;

    static Decimal Of(qint64 value) {
        // Removing the sign from the text avoids negating the smallest qint64, which has no
        // positive counterpart. 1200 becomes digits "12" with point 4.
        const QString text = QString::number(value).remove('-');
        Decimal number{value < 0, text, static_cast<int>(text.size())};
        number.DropTrailingZeros();
        return number;
    }

    /// With `precision` significant digits, or as many as it takes to read the same value back.
    static Decimal Of(std::floating_point auto value, std::optional<int> precision) {
        std::array<char, 128> buffer{};
        constexpr auto Notation = std::chars_format::scientific;
        const auto size = std::abs(value);
        char* end = precision
                        ? std::to_chars(buffer.begin(), buffer.end(), size, Notation, *precision - 1).ptr
                        : std::to_chars(buffer.begin(), buffer.end(), size, Notation).ptr;
        const QString text = QString::fromLatin1(buffer.data(), end - buffer.data());
        // Scientific notation has one digit before its point and this form has none, hence the 1
        // added: 2.675e+00 becomes "2675" with point 1.
        Decimal number{value < 0, text.section('e', 0, 0).remove('.'), text.section('e', 1).toInt() + 1};
        number.DropTrailingZeros();
        return number;
    }

    void DropTrailingZeros() {
        while (digits.endsWith('0')) {
            // The point is counted from the left end, so it stays correct when digits go from the
            // right.
            digits.chop(1);
        }
        // Resetting everything also clears the sign, so -0.001 written with "F2" gives "0.00" and
        // not "-0.00".
        if (digits.isEmpty()) {
            *this = {};
        }
    }

    // Rounds halves away from zero, since only the magnitude is stored. The count may be 0 or
    // negative: 0.006 to two decimals keeps 0 digits, yet its 6 rounds up to 0.01, while a
    // negative count always leaves zero.
    void KeepDigits(int count) {
        if (count >= digits.size()) {
            return;
        }
        const bool roundsUp = count >= 0 && digits[count] >= '5';
        digits.truncate(qMax(count, 0));
        if (roundsUp) {
            Increment();
        }
        DropTrailingZeros();
    }

    // Nines that carry over would become trailing zeros, so they are dropped. If nothing is left,
    // the number gains a place: "99" with point 1 becomes "1" with point 2, or 9.9 to 10.
    void Increment() {
        while (digits.endsWith('9')) {
            digits.chop(1);
        }
        if (digits.isEmpty()) {
            digits = "1";
            ++point;
        } else {
            digits.back() = QChar(digits.back().unicode() + 1);
        }
    }

    Decimal AsPercent() const { return {isNegative, digits, digits.isEmpty() ? 0 : point + 2}; }
    // Pads or cuts to the point: "12" with point 4 gives "1200", and "2675" with point 1 gives
    // "2".
    QString Whole() const { return point > 0 ? digits.leftJustified(point, '0', true) : QString(); }
    // A negative point stands for zeros after the separator: "5" with point -2 gives "005".
    QString Fraction() const { return point >= 0 ? digits.mid(point) : QString(-point, '0') + digits; }
};

/// How a number is laid out; both kinds of format come down to this.
struct Layout {
    // The least number of whole digits; with 0, a value below one shows nothing before the
    // separator.
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    // Written after the minus sign, not before it.
    QString prefix{};
    QString suffix{};
};

QString Write(Decimal number, const Layout& layout, const Culture& culture) {
    // Rounding must come before the split, because a carry can move the point: 9.999 to two
    // decimals becomes 10.00.
    number.KeepDigits(number.point + layout.maxDecimals);
    QString whole = number.Whole().rightJustified(layout.wholeDigits, '0');
    // Working from the right keeps the remaining positions valid, and stopping above 0 avoids a
    // leading separator: 1234567 is cut at 4 and then at 1.
    for (qsizetype at = whole.size() - GroupSize; layout.isGrouped && at > 0; at -= GroupSize) {
        whole.insert(at, culture.GroupSeparator());
    }
    const QString fraction = number.Fraction().leftJustified(layout.minDecimals, '0');
    return (number.isNegative ? "-" : "") + layout.prefix + whole +
           (fraction.isEmpty() ? QString() : culture.DecimalSeparator() + fraction) + layout.suffix;
}

QString WriteGeneral(Decimal number, int precision, const Culture& culture) {
    const int exponent = number.point - 1;
    // Leaves room for all digits plus the zeros before them, so Write does not round again.
    Layout layout{.maxDecimals = static_cast<int>(number.digits.size()) - SmallestPlainExponent};
    if (exponent >= precision || exponent < SmallestPlainExponent) {
        // Leaves one whole digit, with the real exponent in the suffix: 12345 in "G3" becomes
        // 1.23E+04.
        number.point = 1;
        layout.suffix = QString::asprintf("E%+03d", exponent);
    }
    return Write(number, layout, culture);
}

QString WithoutQuoting(QString literal) {
    // An escaped character survives as group 1; a quote has no group 1 and so vanishes.
    static const QRegularExpression quoting(R"(\\(.)|['"])");
    return literal.replace(quoting, "\\1");
}

QString WritePicture(Decimal number, const QString& format, const Culture& culture) {
    // Up to three sections: for positive numbers, negative numbers and zero.
    const QStringList sections = format.split(';');
    // The section is chosen by the value before rounding. An absent or empty section falls back to
    // the first.
    const qsizetype section = number.digits.isEmpty() ? 2 : (number.isNegative ? 1 : 0);
    const bool hasOwnSection = !sections.value(section).isEmpty();
    // A section for negative numbers supplies its own sign: -1.5 in "0.0;(0.0)" gives "(1.5)".
    number.isNegative = number.isNegative && !hasOwnSection;

    static const QRegularExpression picture(R"(^((?:\\.|'[^']*'|[^0#.])*)([0#,]*)(?:\.([0#]*))?(.*)$)",
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch parts = picture.match(sections[hasOwnSection ? section : 0]);
    const QString whole = parts.captured(2).remove(',');
    const QString decimals = parts.captured(3);
    // A section without digit places is plain text, such as "Free" for zero.
    if (whole.isEmpty() && decimals.isEmpty()) {
        return WithoutQuoting(parts.captured());
    }
    // A zero forces its place and all places between it and the point: "#,##0" needs one whole
    // digit, and "0.0##" shows one to three decimals.
    const Layout layout{
        .wholeDigits = static_cast<int>(whole.contains('0') ? whole.size() - whole.indexOf('0') : 0),
        .minDecimals = static_cast<int>(decimals.lastIndexOf('0') + 1),
        .maxDecimals = static_cast<int>(decimals.size()),
        .isGrouped = parts.captured(2).contains(','),
        .prefix = WithoutQuoting(parts.captured(1)),
        .suffix = WithoutQuoting(parts.captured(4)),
    };
    // Only a percent sign right after the digits, or after one space, scales the number; it is
    // also printed, as part of the suffix.
    const bool isPercent = parts.captured(4).startsWith('%') || parts.captured(4).startsWith(" %");
    return Write(isPercent ? number.AsPercent() : number, layout, culture);
}

/// A format of one letter and an optional precision, such as "N2".
struct StandardFormat {
    char letter = 'G';
    std::optional<int> precision;

    // Gives nothing for a format that is not of this form, which sends the caller to the picture
    // rules. An empty format means "G".
    static std::optional<StandardFormat> Of(const QString& format) {
        if (format.isEmpty()) {
            return StandardFormat{};
        }
        static const QRegularExpression form(R"(^[A-Za-z]\d{0,2}$)");
        if (!form.match(format).hasMatch()) {
            return std::nullopt;
        }
        return StandardFormat{format[0].toUpper().toLatin1(), ParseInt(format.mid(1))};
    }
};

QString WriteFormatted(Decimal number, int typeDigits, const QString& format, const Culture& culture) {
    const std::optional<StandardFormat> standard = StandardFormat::Of(format);
    if (!standard) {
        return WritePicture(number, format, culture);
    }
    const int decimals = standard->precision.value_or(DefaultDecimals);
    // "G0" and "G" both mean the type's own digit count.
    const int significant = standard->precision > 0 ? *standard->precision : typeDigits;
    switch (standard->letter) {
    case 'F':
    case 'N':
        return Write(number, {1, decimals, decimals, standard->letter == 'N'}, culture);
    case 'P':
        return Write(number.AsPercent(), {1, decimals, decimals, true, "", "%"}, culture);
    case 'G':
        number.KeepDigits(significant);
        return WriteGeneral(number, significant, culture);
    case 'R':
        // The digits are not cut here; the limit only decides when the exponent form starts.
        return WriteGeneral(number, qMax(typeDigits, DoubleDigits), culture);
    default:
        // "D" and "X" also end here for real numbers, as only the integer overload handles them.
        throw FormatError("'" + format + "' is not a format for this number.");
    }
}

QString FormatReal(std::floating_point auto value, int typeDigits, const QString& format,
                   const Culture& culture) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    }
    const bool roundTrips = format.compare("R", Qt::CaseInsensitive) == 0;
    // Cutting to the type's digits hides binary noise, so 0.1 + 0.2 prints as 0.3. A larger
    // precision, as in "G17", cannot bring the lost digits back; "R" skips the cut.
    const Decimal number = Decimal::Of(value, roundTrips ? std::nullopt : std::optional(typeDigits));
    return WriteFormatted(number, typeDigits, format, culture);
}

} // namespace

double Round(double value, int decimals, MidpointRounding midpoint) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // If scaling overflows, or the value is itself infinite or NaN, it is returned unchanged.
    if (!std::isfinite(scaled)) {
        return value;
    }
    // 2.5 to 0 decimals gives 2 with ToEven and 3 otherwise.
    return (midpoint == MidpointRounding::ToEven ? std::nearbyint(scaled) : std::round(scaled)) / scale;
}

std::optional<int> ParseInt(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<qint64> ParseInt64(const QString& text) {
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<double> ParseDouble(const QString& text) {
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    // Qt also reads "inf" and "nan" as numbers; they are refused here.
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<bool> ParseBool(const QString& text) {
    const QString word = text.trimmed().toLower();
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

QString FormatNumber(qint64 value, const QString& format, const Culture& culture) {
    const std::optional<StandardFormat> standard = StandardFormat::Of(format);
    if (standard && standard->letter == 'D') {
        // Pads with zeros, so 42 in "D5" gives 00042; the minimum of 1 lets zero show a digit even
        // for "D0".
        return Write(Decimal::Of(value), {.wholeDigits = qMax(standard->precision.value_or(1), 1)}, culture);
    }
    if (standard && standard->letter == 'X') {
        // A value that fits an int is written as 32 bits, so -1 gives eight f's, not sixteen.
        const quint64 bits =
            std::in_range<int>(value) ? static_cast<quint32>(value) : static_cast<quint64>(value);
        const QString digits = QString::number(bits, 16).rightJustified(standard->precision.value_or(1), '0');
        return format[0].isUpper() ? digits.toUpper() : digits;
    }
    return WriteFormatted(Decimal::Of(value), IntegerDigits, format, culture);
}

QString FormatNumber(double value, const QString& format, const Culture& culture) {
    return FormatReal(value, DoubleDigits, format, culture);
}

// Widening to double first would show noise: 0.1f at 15 digits is 0.100000001490116.
QString FormatNumber(float value, const QString& format, const Culture& culture) {
    return FormatReal(value, FloatDigits, format, culture);
}

} // namespace Vexlin
