#include "sandbox/wording/Wording.h"

#include "sandbox/wording/SeedTexts.h"

#include <QHash>
#include <QRegularExpression>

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
    const SeedText* text;
};

const QRegularExpression& Placeholder() {
    static const QRegularExpression placeholder(R"(\{(\d)\})");
    return placeholder;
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
            }
        }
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
        expression += QRegularExpression::escape(pattern.suffix) + "$";
        pattern.expression = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
        return pattern;
    }

    QHash<QString, const SeedText*> exact;
    std::vector<Pattern> patterns;
};

const Table& TheTable() {
    static const Table table;
    return table;
}

void RewordValue(Json& value, Language language) {
    if (value.is_string()) {
        const boost::json::string& text = value.get_string();
        const QString english = ToText(text);
        const QString worded = TheTable().Reworded(english, language, 0);
        if (worded != english) {
            value = ToJson(worded);
        }
    } else if (value.is_object()) {
        for (auto& [key, member] : value.get_object()) {
            RewordValue(member, language);
        }
    } else if (value.is_array()) {
        for (Json& item : value.get_array()) {
            RewordValue(item, language);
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
        RewordValue(answer, language);
    }
}

} // namespace Vexlin::Sandbox
