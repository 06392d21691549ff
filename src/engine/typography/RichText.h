#pragma once

#include "engine/text/Color.h"

#include <QList>
#include <QString>

#include <optional>

namespace Vexlin {

/// A length that may depend on the size of the font: "24", "+4", "80%" or "0.5em".
struct TextLength {
    float units = 0;
    float share = 0;

    float For(float fontSize) const { return units + share * fontSize; }
    bool operator==(const TextLength&) const = default;
};

/// What the tags say about a stretch of text.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool isIcon = false;
    /// Set in the app's ordinary typeface, whichever one the item has.
    bool usesTextFamily = false;
    TextLength size{.share = 1};
    TextLength rise;
    std::optional<TextLength> lineHeight;
    std::optional<Color> color;
    std::optional<float> alpha;
    std::optional<Color> mark;
    /// An index into the links; -1 outside them.
    int link = -1;

    bool operator==(const TextStyle&) const = default;
};

struct TextSpan {
    int start = 0;
    int length = 0;
    TextStyle style;

    int End() const { return start + length; }
    bool operator==(const TextSpan&) const = default;
};

struct TextLink {
    QString id;
    /// The words that are shown for it.
    QString text;
};

/// A text without its tags, and what they said. The list of tags is closed (see docs/text-and-animation.md):
/// any other shows as it is written, and none loads a file or an address.
struct RichText {
    QString text;
    /// They cover the text from end to end.
    QList<TextSpan> spans;
    QList<TextLink> links;

    static RichText Parse(const QString& markup);
    static RichText Plain(const QString& text);

    /// Makes a text show exactly as written, even in the middle of markup. Use it on all that other users
    /// wrote.
    static QString Escape(QString text);

    /// Cuts the text off at `length` and adds `ending` in the style of its last character.
    RichText Truncated(int length, const QString& ending) const;
};

} // namespace Vexlin
