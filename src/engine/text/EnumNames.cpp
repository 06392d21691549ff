/*
 * Builds a table of enumerator names from the text of a compiler-made function signature and
 * answers lookups in both directions. AddListed may run several times on one table, with ranges
 * that overlap; it leaves the entries sorted with one name per number, which the lookups and
 * listings rely on.
 */
#include "engine/text/EnumNames.h"

#include "engine/text/Numbers.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace Vexlin {

void EnumTable::AddListed(const char* signature, qint64 first) {
    // The signature ends like "Values = <Suit::Hearts, (Suit)1, Suit::Spades>]".
    static const QRegularExpression brackets(R"(<(?:[^<>]++|(?R))*>|\((?:[^()]++|(?R))*\))");
    // Once brackets are removed, "(Suit)1" is just "1", which is no name, and commas inside
    // template arguments cannot split an item.
    QString list = QString::fromLatin1(signature).section("Values = <", 1);
    list.truncate(list.lastIndexOf('>'));

    qint64 number = first;
    for (const QString& item : list.remove(brackets).split(", ")) {
        const QString name = item.section("::", -1);
        const bool isName = !name.isEmpty() && (name[0].isLetter() || name[0] == '_');
        if (isName && !Contains(number)) {
            entries.append({number, name});
        }
        // Unnamed items count too, as position alone gives the number: from 0, the list above
        // yields Hearts 0 and Spades 2.
        ++number;
    }
    std::ranges::sort(entries, {}, &Entry::number);
}

bool EnumTable::Contains(qint64 number) const {
    return std::ranges::find(entries, number, &Entry::number) != entries.end();
}

QString EnumTable::NameOf(qint64 number) const {
    const auto found = std::ranges::find(entries, number, &Entry::number);
    return found != entries.end() ? found->name : QString::number(number);
}

std::optional<qint64> EnumTable::Parse(const QString& text, Qt::CaseSensitivity sensitivity) const {
    // A number is accepted even if no enumerator has it.
    if (const std::optional<qint64> number = ParseInt64(text)) {
        return number;
    }
    qint64 combined = 0;
    for (const QString& name : text.split(',')) {
        const std::optional<qint64> number = NumberOf(name.trimmed(), sensitivity);
        // One unknown name, or an empty item, rejects the whole text.
        if (!number) {
            return std::nullopt;
        }
        combined |= *number;
    }
    return combined;
}

std::optional<qint64> EnumTable::NumberOf(const QString& name, Qt::CaseSensitivity sensitivity) const {
    for (const Entry& entry : entries) {
        if (entry.name.compare(name, sensitivity) == 0) {
            return entry.number;
        }
    }
    return std::nullopt;
}

} // namespace Vexlin
