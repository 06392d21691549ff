#include "core/localization/StringTables.h"

#include "core/prefs/AppSettings.h"
#include "engine/objects/ResourceFiles.h"
#include "engine/text/Culture.h"
#include "platform/device/Device.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace Vexlin {
namespace {

QString Unescaped(QStringView text) {
    // Quotation marks around a text keep the blanks at its ends.
    if (text.size() > 1 && text.startsWith('"') && text.endsWith('"') && text.count('"') == 2) {
        text = text.sliced(1).chopped(1);
    }
    return text.toString().replace("\\n", "\n");
}

} // namespace

StringTables::StringTables() {
    for (const QString& path : ResourceFiles::WithSuffix(u".strings")) {
        if (QFile file(path); file.open(QIODevice::ReadOnly)) {
            AddTable(QFileInfo(path).baseName(), QString::fromUtf8(file.readAll()));
        }
    }
    SetCurrentLanguage(Device::Language());
    SetCurrentLanguage(AppSettings::language.Value());
}

void StringTables::AddTable(const QString& language, const QString& table) {
    if (!languages.contains(language)) {
        languages.insert(std::lower_bound(languages.cbegin() + 1, languages.cend(), language), language);
    }
    QString section;
    for (QStringView line : QStringView(table).split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.sliced(1).chopped(1).toString();
        } else if (const qsizetype equals = line.indexOf('='); equals > 0 && !line.startsWith('#')) {
            const QString term = section + "/" + line.first(equals).trimmed().toString();
            texts[term][language] = Unescaped(line.sliced(equals + 1).trimmed());
        }
    }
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
    currentLanguage = supported;
    Culture::SetCurrent(Culture(CurrentLanguageCode()));
    LanguageChanged.Raise();
}

QStringList StringTables::Terms() const {
    QStringList terms = texts.keys();
    terms.sort();
    return terms;
}

QString StringTables::GetTranslation(const QString& term) const {
    const auto found = texts.constFind(term);
    return found == texts.cend() ? QString() : found->value(currentLanguage, found->value(DefaultLanguage));
}

void StringTables::CopyTexts(const QString& source, const QString& target) {
    const QHash<QString, QString> copied = texts.value(source);
    texts[target].insert(copied);
}

QString StringTables::ApplyParameters(QString text, const StringMap<QString>& parameters) const {
    for (const auto& [name, value] : parameters) {
        text.replace("{" + name + "}", HasTranslation(value) ? GetTranslation(value) : value);
    }
    return text;
}

} // namespace Vexlin
