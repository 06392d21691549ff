/*
 * Converts colours between float channels, bytes, hex text and QColor. Channels may lie beyond
 * 0..1, so the ways out to text and QColor clamp them first.
 */
#include "engine/text/Color.h"

#include <QRegularExpression>

namespace Vexlin {

namespace {

constexpr int MaxByte = 0xFF;
constexpr int Hexadecimal = 16;

float Clamped(float channel) {
    return qBound(0.0F, channel, 1.0F);
}

float FromByte(int channel) {
    return static_cast<float>(channel & MaxByte) / MaxByte;
}

QString ToHex(float channel) {
    // Padded to two digits, as the channels are joined without separators: 0.03 gives 8 and so
    // "08".
    return QString::number(qRound(Clamped(channel) * MaxByte), Hexadecimal).rightJustified(2, '0').toUpper();
}

} // namespace

Color::Color(const QColor& color) : Color(color.redF(), color.greenF(), color.blueF(), color.alphaF()) {}

Color Color::FromBytes(int red, int green, int blue, int alpha) {
    return {FromByte(red), FromByte(green), FromByte(blue), FromByte(alpha)};
}

Color Color::FromRgb(int rgb) {
    // FromByte masks off what each shift leaves above the channel: for 0x123456, rgb >> 8 is
    // 0x1234, of which 0x34 counts.
    return FromBytes(rgb >> 16, rgb >> 8, rgb);
}

std::optional<Color> Color::TryParse(const QString& text) {
    if (!text.startsWith('#')) {
        const QColor named = QColor::fromString(text);
        return named.isValid() ? std::optional(Color(named)) : std::nullopt;
    }
    static const QRegularExpression form(R"(\A#(?:[[:xdigit:]]{3,4}|[[:xdigit:]]{6}|[[:xdigit:]]{8})\z)");
    if (!form.match(text).hasMatch()) {
        return std::nullopt;
    }
    const QString digits = text.mid(1);
    const int width = digits.size() > 4 ? 2 : 1;
    const auto channel = [&](int index) {
        const QString part = digits.mid(index * width, width);
        // "#F80" has width 1, so "F" is doubled to "FF"; its fourth channel lies past the end, is
        // empty and becomes opaque.
        return part.isEmpty() ? MaxByte : part.repeated(2 / width).toInt(nullptr, Hexadecimal);
    };
    return FromBytes(channel(0), channel(1), channel(2), channel(3));
}

Color Color::Lerp(Color from, Color to, float t) {
    // Only `t` is clamped, so glowing colours keep their channels above 1.
    return from * (1 - Clamped(t)) + to * Clamped(t);
}

QString Color::ToHtmlRgb() const {
    return ToHex(r) + ToHex(g) + ToHex(b);
}

QString Color::ToHtmlRgba() const {
    return ToHtmlRgb() + ToHex(a);
}

QColor Color::ToQColor() const {
    return QColor::fromRgbF(Clamped(r), Clamped(g), Clamped(b), Clamped(a));
}

} // namespace Vexlin
