/*
 * Keeps one table of texts per language and reads its files only when they are needed. The
 * constructor notes which files belong to which language and reads those of the default and the
 * starting one. ReadTable parses a language's files and then replays the copies asked for so far.
 * Lookups try the current language and then the default one, without reading anything. A change of
 * language reads the table, sets the culture and then tells the listeners.
 */
#include "core/localization/StringTables.h"

#include "core/prefs/AppSettings.h"
#include "engine/objects/ResourceFiles.h"
#include "engine/text/Culture.h"
#include "platform/device/Device.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace Vexlin {
namespace {

// Quotation marks come off only when they are the sole two: a text such as "A" or "B" holds four
// and stays whole.
QString Unescaped(QStringView text) {
    // Quotation marks around a text keep the blanks at its ends.
    if (text.size() > 1 && text.startsWith(u'"') && text.endsWith(u'"') && text.count(u'"') == 2) {
        text = text.sliced(1).chopped(1);
    }
    QString unescaped = text.toString();
    if (text.contains(u'\\')) {
        unescaped.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    }
    return unescaped;
}

/// Reads a table's lines into `texts`: "[SECTION]" opens a section, "KEY = TEXT" gives the term
/// "SECTION/KEY" its text, and a line that begins with "#" is a comment.
void AddTexts(QHash<QString, QString>& texts, QStringView table) {
    // A key above the first section gets the term "/KEY".
    QString section;
    for (qsizetype from = 0; from < table.size();) {
        qsizetype end = table.indexOf(u'\n', from);
        if (end < 0) {
            end = table.size();
        }
        const QStringView line = table.sliced(from, end - from).trimmed();
        from = end + 1;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.sliced(1).chopped(1).toString();
        } else if (const qsizetype equals = line.indexOf(u'='); equals > 0 && !line.startsWith(u'#')) {
            // The first "=" splits the line, so "SUM = a=b" gives the key "SUM" the text "a=b". A
            // line that begins with "=" has no key and is skipped.
            const QStringView key = line.first(equals).trimmed();
            QString term;
            term.reserve(section.size() + 1 + key.size());
            term.append(section).append(u'/').append(key);
            // The last of several equal terms wins, also across the files of one language.
            texts.insert(term, Unescaped(line.sliced(equals + 1).trimmed()));
        }
    }
}

} // namespace

StringTables::StringTables() {
    for (const QString& path : ResourceFiles::WithSuffix(u".strings")) {
        const QString language = QFileInfo(path).baseName();
        AddLanguage(language);
        tables[language].files.append(path);
    }
    // Read explicitly, because selecting the language that is already current returns early and
    // would leave its table unread.
    ReadTable(DefaultLanguage);
    // The later call wins: the stored language overrides the device's, and either is ignored when
    // it is not listed.
    SetCurrentLanguage(Device::Language());
    SetCurrentLanguage(AppSettings::language.Value());
}

void StringTables::AddLanguage(const QString& language) {
    if (!languages.contains(language)) {
        // The search starts behind the first entry, which keeps the default language in front and
        // the rest sorted: German goes between French and Spanish.
        languages.insert(std::lower_bound(languages.cbegin() + 1, languages.cend(), language), language);
    }
}

StringTables::Table& StringTables::ReadTable(const QString& language) {
    AddLanguage(language);
    Table& table = tables[language];
    if (!std::exchange(table.read, true)) {
        for (const QString& path : std::exchange(table.files, {})) {
            if (QFile file(path); file.open(QIODevice::ReadOnly)) {
                AddTexts(table.texts, QString::fromUtf8(file.readAll()));
            }
        }
        // Copies run after the files, since a source must be there first, and in the order asked,
        // so that a copy of a copy works too.
        for (const auto& [source, target] : std::as_const(copies)) {
            CopyIn(table, source, target);
        }
    }
    return table;
}

const QHash<QString, QString>* StringTables::TextsOf(const QString& language) const {
    const auto found = tables.constFind(language);
    return found == tables.cend() ? nullptr : &found->texts;
}

void StringTables::AddTable(const QString& language, const QString& table) {
    // The files are read first so that the added texts replace theirs; read later, the files would
    // win.
    AddTexts(ReadTable(language).texts, table);
}

QStringList StringTables::Languages() const {
    return languages;
}

QString StringTables::GetSupportedLanguage(const QString& language) const {
    for (const QString& supported : languages) {
        if (supported.compare(language, Qt::CaseInsensitive) == 0) {
            return supported;
        }
    }
    return {};
}

QString StringTables::CurrentLanguageCode() const {
    // Compares Qt's English language names exactly, so "Spanish" gives "es". A name that Qt does
    // not know falls back to the code of English.
    for (int number = QLocale::Abkhazian; number <= QLocale::LastLanguage; ++number) {
        const auto language = static_cast<QLocale::Language>(number);
        if (QLocale::languageToString(language) == currentLanguage) {
            return QLocale::languageToCode(language);
        }
    }
    return QLocale::languageToCode(QLocale::English);
}

void StringTables::SetCurrentLanguage(const QString& language) {
    const QString supported = GetSupportedLanguage(language);
    if (supported.isEmpty() || supported == currentLanguage) {
        return;
    }
    ReadTable(supported);
    // CurrentLanguageCode reads this member, so it must change before the culture is set, and both
    // before listeners ask for texts again.
    currentLanguage = supported;
    Culture::SetCurrent(Culture(CurrentLanguageCode()));
    LanguageChanged.Raise();
}

QStringList StringTables::Terms() const {
    return TermsStartingWith({});
}

QStringList StringTables::TermsStartingWith(QStringView prefix) const {
    QStringList terms;
    for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
        for (auto text = table->texts.keyBegin(); text != table->texts.keyEnd(); ++text) {
            if (text->startsWith(prefix)) {
                terms.append(*text);
            }
        }
    }
    terms.sort();
    // Only equal neighbours are dropped, hence the sort; a term turns up once for each language
    // read that has it.
    terms.erase(std::unique(terms.begin(), terms.end()), terms.end());
    return terms;
}

bool StringTables::HasTerm(const QString& term) const {
    return std::any_of(tables.cbegin(), tables.cend(),
                       [&term](const Table& table) { return table.texts.contains(term); });
}

QString StringTables::GetTranslation(const QString& term) const {
    for (const QString& language : {currentLanguage, QString(DefaultLanguage)}) {
        if (const auto* texts = TextsOf(language)) {
            if (const auto found = texts->constFind(term); found != texts->cend()) {
                // An entry with an empty text counts as found and hides the default language's;
                // only a missing entry falls through.
                return *found;
            }
        }
    }
    return {};
}

void StringTables::CopyTexts(const QString& source, const QString& target) {
    // Kept for tables that are not read yet, where ReadTable replays it.
    copies.append({source, target});
    for (Table& table : tables) {
        if (table.read) {
            CopyIn(table, source, target);
        }
    }
}

void StringTables::CopyIn(Table& table, const QString& source, const QString& target) {
    if (const auto found = table.texts.constFind(source); found != table.texts.cend()) {
        // Copied out first, because the insertion may rearrange the table and invalidate the found
        // entry.
        const QString text = *found;
        table.texts.insert(target, text);
    }
}

QString StringTables::ApplyParameters(QString text, const StringMap<QString>& parameters) const {
    for (const auto& [name, value] : parameters) {
        // A value that is no term, or whose translation is empty, goes in as it stands.
        text.replace("{" + name + "}", HasTranslation(value) ? GetTranslation(value) : value);
    }
    return text;
}

QStringList StringTables::ReadLanguages() const {
    QStringList read;
    for (const QString& language : languages) {
        if (tables.value(language).read) {
            read.append(language);
        }
    }
    return read;
}

} // namespace Vexlin
