#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace Vexlin {

/// A colour whose channels run from 0 to 1, and beyond for glowing effects. It converts to and from QColor,
/// which is what QML properties hold.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    /// Transparent black.
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}
    Color(const QColor& color);

    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Clear() { return {}; }

    /// Of each channel only the low eight bits count.
    static Color FromBytes(int red, int green, int blue, int alpha = 255);
    /// An opaque colour from the number 0xRRGGBB.
    static Color FromRgb(int rgb);
    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour's name. Alpha comes last, unlike in QColor.
    static std::optional<Color> TryParse(const QString& text);
    /// `t` is clamped to 0..1.
    static Color Lerp(Color from, Color to, float t);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// "RRGGBB", without a number sign.
    QString ToHtmlRgb() const;
    /// "RRGGBBAA", without a number sign.
    QString ToHtmlRgba() const;
    /// Channels are clamped to 0..1.
    QColor ToQColor() const;
    operator QColor() const { return ToQColor(); }

    constexpr Color operator+(Color other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Vexlin
