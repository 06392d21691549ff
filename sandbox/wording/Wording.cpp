#include "sandbox/wording/Wording.h"

#include "sandbox/wording/SeedTexts.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

namespace Vexlin::Sandbox {
namespace {

constexpr int MaxDepth = 4; ///< How deep the varying parts of a text may nest.

const char* Column(const SeedText& text, Language language) {
    const char* translated = language == Language::German ? text.german : text.spanish;
    return translated && *translated ? translated : text.english;
}

/// A seeded text with varying parts, and where in it they are.
struct Pattern {
    QRegularExpression expression;
    QList<int> placeholders; ///< The number of each captured part, in the order they appear.
    QString prefix;          ///< What the text starts and ends with, to pass over most texts without a match.
    QString suffix;
    std::string prefixUtf8; ///< The same, to pass over the texts of an answer before they are decoded.
    std::string suffixUtf8;
    const SeedText* text;
};

const QRegularExpression& Placeholder() {
    static const QRegularExpression placeholder(R"(\{(\d)\})");
    return placeholder;
}

unsigned char Byte(std::string_view text) {
    return static_cast<unsigned char>(text.front());
}

class Table {
public:
    Table() {
        for (const SeedText& text : SeedTexts()) {
            const QString english = QString::fromUtf8(text.english);
            if (english.contains(Placeholder())) {
                patterns.push_back(PatternOf(english, text));
            } else {
                exact.insert(english, &text);
                exactUtf8.emplace(text.english, &text);
                exactStarts[Byte(text.english)] = true;
            }
        }
        for (const Pattern& pattern : patterns) {
            if (!pattern.prefixUtf8.empty()) {
                patternStarts[Byte(pattern.prefixUtf8)] = true;
            } else if (!pattern.suffixUtf8.empty()) {
                patternEnds[static_cast<unsigned char>(pattern.suffixUtf8.back())] = true;
            } else {
                patternEnds.fill(true);
            }
        }
    }

    /// The seeded text that is exactly this one, if any.
    const SeedText* Exact(std::string_view utf8) const {
        if (utf8.empty() || !exactStarts[Byte(utf8)]) {
            return nullptr;
        }
        const auto found = exactUtf8.find(utf8);
        return found == exactUtf8.end() ? nullptr : found->second;
    }

    /// Whether the text starts and ends as one of the texts with varying parts does.
    bool MayBePatterned(std::string_view utf8) const {
        if (utf8.empty() ||
            (!patternStarts[Byte(utf8)] && !patternEnds[static_cast<unsigned char>(utf8.back())])) {
            return false;
        }
        return std::ranges::any_of(patterns, [&](const Pattern& pattern) {
            return utf8.size() > pattern.prefixUtf8.size() + pattern.suffixUtf8.size() &&
                   utf8.starts_with(pattern.prefixUtf8) && utf8.ends_with(pattern.suffixUtf8);
        });
    }

    QString Reworded(const QString& english, Language language, int depth) const {
        if (const auto found = exact.constFind(english); found != exact.constEnd()) {
            return QString::fromUtf8(Column(**found, language));
        }
        if (depth >= MaxDepth) {
            return english;
        }
        for (const Pattern& pattern : patterns) {
            if (!english.startsWith(pattern.prefix) || !english.endsWith(pattern.suffix)) {
                continue;
            }
            const QRegularExpressionMatch match = pattern.expression.match(english);
            if (!match.hasMatch()) {
                continue;
            }
            QHash<int, QString> parts;
            for (int index = 0; index < pattern.placeholders.size(); ++index) {
                parts.insert(pattern.placeholders[index],
                             Reworded(match.captured(index + 1), language, depth + 1));
            }
            return Filled(QString::fromUtf8(Column(*pattern.text, language)), parts);
        }
        return english;
    }

private:
    /// One pass, so that a part that reads like a placeholder stays as it is.
    static QString Filled(const QString& translation, const QHash<int, QString>& parts) {
        QString filled;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& placeholder : Placeholder().globalMatch(translation)) {
            filled += translation.mid(from, placeholder.capturedStart() - from);
            filled += parts.value(placeholder.captured(1).toInt());
            from = placeholder.capturedEnd();
        }
        return filled + translation.mid(from);
    }

    static Pattern PatternOf(const QString& english, const SeedText& text) {
        Pattern pattern{.text = &text};
        QString expression = "^";
        qsizetype from = 0;
        for (const QRegularExpressionMatch& part : Placeholder().globalMatch(english)) {
            const QString literal = english.mid(from, part.capturedStart() - from);
            if (pattern.placeholders.isEmpty()) {
                pattern.prefix = literal;
            }
            expression += QRegularExpression::escape(literal) + "(.+?)";
            pattern.placeholders.append(part.captured(1).toInt());
            from = part.capturedEnd();
        }
        pattern.suffix = english.mid(from);
        pattern.prefixUtf8 = pattern.prefix.toStdString();
        pattern.suffixUtf8 = pattern.suffix.toStdString();
        expression += QRegularExpression::escape(pattern.suffix) + "$";
        pattern.expression = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
        return pattern;
    }

    QHash<QString, const SeedText*> exact;
    std::unordered_map<std::string_view, const SeedText*> exactUtf8;
    std::vector<Pattern> patterns;
    // The first and last bytes that a seeded text may have, to pass over most texts at a glance.
    std::array<bool, 256> exactStarts{};
    std::array<bool, 256> patternStarts{};
    std::array<bool, 256> patternEnds{};
};

const Table& TheTable() {
    static const Table table;
    return table;
}

/// Members whose values are never worded: ids and keys, which the app matches and sends back; the English
/// column of a label that carries its own translations; what the back end matches a search against; and what
/// collectors wrote themselves (their names, comments, posts and notes), which reads as they wrote it and
/// goes back to the back end as it is stored.
bool KeptAsItIs(std::string_view key) {
    if (key.empty()) {
        return false;
    }
    // By the last letter first: this runs for every member of every answer.
    switch (key.back()) {
    case 'd':
        return key == "id" || key.ends_with("_id");
    case 's':
        return key.ends_with("_ids") || key == "notes" || key == "search_fields";
    case 'y':
        return key == "key" || key.ends_with("_key");
    case 'Y':
        return key.ends_with("KEY");
    case 'N':
        return key == "EN" || key == "OPTION";
    case 'e':
        return key == "user_name" || key == "fan_name";
    case 't':
        return key == "comment" || key == "post_text";
    default:
        return false;
    }
}

/// What the texts with varying parts of one answer were worded as: an answer repeats them, card after card.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
using Worded = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

void RewordValue(Json& value, Language language, Worded& worded) {
    if (value.is_string()) {
        // Most texts of an answer are no seeded ones; they are passed over on their bytes alone.
        const std::string_view text = value.get_string();
        if (const SeedText* seeded = TheTable().Exact(text)) {
            value.emplace_string() = std::string_view(Column(*seeded, language));
        } else if (TheTable().MayBePatterned(text)) {
            auto found = worded.find(text);
            if (found == worded.end()) {
                const QString english = ToText(text);
                found = worded.emplace(text, TheTable().Reworded(english, language, 0).toStdString()).first;
            }
            value.emplace_string() = std::string_view(found->second);
        }
    } else if (value.is_object()) {
        // A record that a collector owns, such as a curated collection, is theirs as they named it.
        if (value.get_object().contains("owner_profile_id")) {
            return;
        }
        for (auto& [key, member] : value.get_object()) {
            if (!KeptAsItIs(key)) {
                RewordValue(member, language, worded);
            }
        }
    } else if (value.is_array()) {
        for (Json& item : value.get_array()) {
            RewordValue(item, language, worded);
        }
    }
}

} // namespace

Language LanguageNamed(const QString& said) {
    const QString name = said.trimmed().toLower();
    if (name == "de" || name.startsWith("de-") || name.startsWith("de_") || name.startsWith("german") ||
        name == "deutsch") {
        return Language::German;
    }
    if (name == "es" || name.startsWith("es-") || name.startsWith("es_") || name.startsWith("spanish") ||
        name == "español" || name == "espanol") {
        return Language::Spanish;
    }
    return Language::English;
}

Language LanguageOf(const Call& call, const QString& profileId) {
    if (profileId.isEmpty()) {
        return Language::English;
    }
    const std::optional<Object> profile = call.Store("profiles").Find(profileId);
    const std::optional<Object> account =
        profile ? call.Store("users").Find(TextAt(*profile, "user_id")) : std::nullopt;
    return account ? LanguageNamed(TextAt(*account, "language")) : Language::English;
}

void RememberLanguage(const Call& call, const QString& accountId, const QString& said) {
    if (!said.trimmed().isEmpty()) {
        call.Store("users").Change(accountId, {{"language", said.trimmed()}});
    }
}

QString Reworded(const QString& english, Language language) {
    return language == Language::English ? english : TheTable().Reworded(english, language, 0);
}

void Reword(Json& answer, Language language) {
    if (language != Language::English) {
        Worded worded;
        RewordValue(answer, language, worded);
    }
}

} // namespace Vexlin::Sandbox
