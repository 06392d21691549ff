/*
 * Turns markup into plain text, the styled spans that cover it and its links, in one pass from
 * left to right. Parse finds what looks like a tag, and Apply either acts on it or answers false,
 * upon which Parse keeps it as ordinary text. Opening a style tag changes the running `style` and
 * stacks the former one under the tag's name, for the closing tag to take back. The results gather
 * in the parser's own fields, so a parser serves for a single text.
 */
#include "engine/typography/RichTextParser.h"

#include "engine/text/Numbers.h"
#include "engine/typography/Fonts.h"

#include <QRegularExpression>

namespace Vexlin {
namespace {

constexpr float Percent = 100;
constexpr float LongestLength = 1000;

/// Sprites that texts name by something other than their name in the icon font.
const QHash<QString, QString> SpriteAliases{{"3187", "lock"}, {"TradeIconForMessages_0", "swap_horiz"}};

/// Tags without effect, which texts use only to end whatever a name put into them may have begun.
const QStringList InertTags{"/noparse",   "/style",     "/align",     "/cspace", "/sup",  "/indent",
                            "/lowercase", "/uppercase", "/smallcaps", "/mspace", "/nobr", "width=100%"};

using Restore = void (*)(TextStyle& style, const TextStyle& outer);

// Puts back only the listed members, which lets tags overlap: with b opened and then i, closing b
// leaves what follows italic.
template <auto... Members>
void RestoreMembers(TextStyle& style, const TextStyle& outer) {
    ((style.*Members = outer.*Members), ...);
}

/// The tags that change the style, each with what its closing tag puts back.
const QHash<QString, Restore> StyleTags{
    {"b", RestoreMembers<&TextStyle::bold>},
    {"i", RestoreMembers<&TextStyle::italic>},
    {"u", RestoreMembers<&TextStyle::underline>},
    {"s", RestoreMembers<&TextStyle::strikeOut>},
    {"color", RestoreMembers<&TextStyle::color, &TextStyle::alpha>},
    {"alpha", RestoreMembers<&TextStyle::alpha>},
    {"mark", RestoreMembers<&TextStyle::mark>},
    {"size", RestoreMembers<&TextStyle::size>},
    {"font", RestoreMembers<&TextStyle::usesTextFamily>},
    {"voffset", RestoreMembers<&TextStyle::rise>},
    {"line-height", RestoreMembers<&TextStyle::lineHeight>},
    {"link", RestoreMembers<&TextStyle::link>},
};

const QHash<QString, bool TextStyle::*> Switches{{"b", &TextStyle::bold},
                                                 {"i", &TextStyle::italic},
                                                 {"u", &TextStyle::underline},
                                                 {"s", &TextStyle::strikeOut},
                                                 {"font", &TextStyle::usesTextFamily}};

std::optional<TextLength> ParseLength(const QString& text) {
    static const QRegularExpression form(R"(^([+-]?[0-9.]+)(%|em|px)?$)");
    const QRegularExpressionMatch match = form.match(text);
    const std::optional<double> number = ParseDouble(match.captured(1));
    if (!number) {
        return std::nullopt;
    }
    // Clamped before the unit is looked at, so 5000% becomes 1000 and then a share of 10, while
    // 80% gives a share of 0.8.
    const auto amount = float(std::clamp<double>(*number, -LongestLength, LongestLength));
    if (match.captured(2) == "%") {
        return TextLength{.share = amount / Percent};
    }
    return match.captured(2) == "em" ? TextLength{.share = amount} : TextLength{.units = amount};
}

/// A size with a sign is added to the font's own.
std::optional<TextLength> ParseSize(const QString& text) {
    std::optional<TextLength> size = ParseLength(text);
    // The sign is looked for in the text: +4 gives 4 units and a share of 1, so 24 at a font size
    // of 20, and -20% gives a share of 0.8.
    if (size && (text.startsWith('+') || text.startsWith('-'))) {
        size->share += 1;
    }
    return size;
}

/// "#00" to "#FF".
std::optional<float> ParseAlpha(const QString& text) {
    const std::optional<Color> color =
        text.size() == 3 ? Color::TryParse("#000000" + text.mid(1)) : std::nullopt;
    return color ? std::optional(color->a) : std::nullopt;
}

// Leaves the field as it was when there is no value, so a tag that is refused for its value has
// changed nothing.
template <class Field, class T>
bool Assign(Field& field, const std::optional<T>& value) {
    if (value) {
        field = *value;
    }
    return value.has_value();
}

} // namespace

RichText RichTextParser::Parse(const QString& markup) {
    // The escape mark is left out of the class, so an escaped bracket cannot open a tag; Append
    // drops the mark later.
    static const QRegularExpression candidate("<([^<>\\n\\x{2060}]+)>");
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : candidate.globalMatch(markup)) {
        Append(markup.mid(copied, match.capturedStart() - copied), style);
        if (!Apply(match.captured(1))) {
            Append(match.captured(), style);
        }
        copied = match.capturedEnd();
    }
    Append(markup.mid(copied), style);
    return result;
}

std::optional<RichTextParser::Tag> RichTextParser::ReadTag(const QString& inside) {
    // \G ties each part to the end of the one before, and the branch reset puts a quoted or a bare
    // value into the same group 2.
    static const QRegularExpression part(R"re(\G([\w-]+)(?:=(?|"([^"]*)"|([^\s"]+)))?(?:\s+|$))re");
    Tag tag;
    qsizetype read = 0;
    for (const QRegularExpressionMatch& match : part.globalMatch(inside)) {
        if (read == 0) {
            tag = {.name = match.captured(1).toLower(), .value = match.captured(2)};
        } else if (match.hasCaptured(2)) {
            tag.attributes.insert(match.captured(1).toLower(), match.captured(2));
        } else {
            // Only the first part may do without a value, so the words "b and c" between brackets
            // are refused at "and".
            return std::nullopt;
        }
        read = match.capturedEnd();
    }
    return read == inside.size() ? std::optional(tag) : std::nullopt;
}

bool RichTextParser::Apply(const QString& inside) {
    const QString lowered = inside.toLower();
    // After noparse everything is refused and so shown, even br, until the closing tag, which is
    // itself swallowed.
    if (isVerbatim) {
        isVerbatim = lowered != "/noparse";
        return !isVerbatim;
    }
    if (InertTags.contains(lowered)) {
        return true;
    }
    if (lowered.startsWith('/')) {
        return Close(lowered.mid(1));
    }
    // Reads `inside` and not `lowered`, so that a link's id keeps its case. A bare #FF0000 becomes
    // a color tag, and the closing color tag ends it.
    const std::optional<Tag> tag = inside.startsWith('#') ? Tag{"color", inside} : ReadTag(inside);
    return tag && Open(*tag);
}

bool RichTextParser::Open(const Tag& tag) {
    if (tag.name == "br") {
        Append("\n", style);
        return true;
    }
    if (tag.name == "noparse") {
        isVerbatim = true;
        return true;
    }
    if (tag.name == "sprite") {
        return AppendSprite(tag);
    }
    const TextStyle outer = style;
    if (!Restyle(tag)) {
        return false;
    }
    // Stacked only once Restyle has accepted the tag, or the closing tag would take back a change
    // that was never made.
    outerStyles[tag.name].append(outer);
    return true;
}

bool RichTextParser::Close(const QString& name) {
    const Restore restore = StyleTags.value(name);
    if (restore && !outerStyles[name].isEmpty()) {
        restore(style, outerStyles[name].takeLast());
    }
    return restore != nullptr;
}

bool RichTextParser::Restyle(const Tag& tag) {
    if (const auto flag = Switches.value(tag.name)) {
        style.*flag = true;
        return true;
    }
    if (tag.name == "link") {
        style.link = int(result.links.size());
        result.links.append({.id = tag.value});
        return true;
    }
    if (tag.name == "color" && Assign(style.color, Color::TryParse(tag.value))) {
        // A new colour drops the alpha set before it, so closing the color tag has to put both
        // back.
        style.alpha.reset();
        return true;
    }
    return (tag.name == "alpha" && Assign(style.alpha, ParseAlpha(tag.value))) ||
           (tag.name == "mark" && Assign(style.mark, Color::TryParse(tag.value))) ||
           (tag.name == "size" && Assign(style.size, ParseSize(tag.value))) ||
           (tag.name == "voffset" && Assign(style.rise, ParseLength(tag.value))) ||
           (tag.name == "line-height" && Assign(style.lineHeight, ParseLength(tag.value)));
}

bool RichTextParser::AppendSprite(const Tag& tag) {
    const QString name = tag.attributes.value("name", tag.value);
    const QString icon = Fonts::IconCharacter(SpriteAliases.value(name, name));
    // A copy, so the text after the icon keeps its own style. Without a readable color of its own
    // the icon takes the one around it.
    TextStyle iconStyle = style;
    iconStyle.isIcon = true;
    Assign(iconStyle.color, Color::TryParse(tag.attributes.value("color")));
    Append(icon, iconStyle);
    return !icon.isEmpty();
}

void RichTextParser::Append(const QString& text, const TextStyle& textStyle) {
    const QString shown = QString(text).replace(QString('<') + EscapeMark, "<");
    if (shown.isEmpty()) {
        return;
    }
    // Neighbours of equal style share a span, and a new one starts at the text's size before
    // `shown` is added, so the spans leave no gaps.
    if (result.spans.isEmpty() || result.spans.last().style != textStyle) {
        result.spans.append({.start = int(result.text.size()), .style = textStyle});
    }
    result.spans.last().length += int(shown.size());
    result.text += shown;
    if (textStyle.link >= 0) {
        result.links[textStyle.link].text += shown;
    }
}

} // namespace Vexlin
