#include "core/localization/StringTables.h"

#include "core/prefs/AppSettings.h"
#include "engine/objects/ResourceFiles.h"
#include "engine/text/Culture.h"
#include "platform/device/Device.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <atomic>
#include <future>

namespace Vexlin {
namespace {

QString Unescaped(QStringView text) {
    // Quotation marks around a text keep the blanks at its ends.
    if (text.size() > 1 && text.startsWith('"') && text.endsWith('"') && text.count('"') == 2) {
        text = text.sliced(1).chopped(1);
    }
    return text.toString().replace("\\n", "\n");
}

using Texts = QHash<QString, QHash<QString, QString>>;

/// The languages and the texts that the tables give.
struct Tables {
    QStringList languages{StringTables::DefaultLanguage};
    Texts texts;
};

void AddTo(QStringList& languages, Texts& texts, const QString& language, const QString& table) {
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

/// Every module's tables. Touches nothing but the resources, so that a worker may read them.
Tables ReadTables() {
    Tables tables;
    for (const QString& path : ResourceFiles::WithSuffix(u".strings")) {
        if (QFile file(path); file.open(QIODevice::ReadOnly)) {
            AddTo(tables.languages, tables.texts, QFileInfo(path).baseName(),
                  QString::fromUtf8(file.readAll()));
        }
    }
    return tables;
}

std::future<Tables> readAhead;
/// Whether the tables have been read, or are being read: the first `Instance()` is the only one that takes
/// them, so a reading that comes later would go to waste.
std::atomic<bool> read = false;

} // namespace

void StringTables::ReadAhead() {
    if (!read.exchange(true)) {
        readAhead = std::async(std::launch::async, &ReadTables);
        // A run that ends before its first text must not let the resources go while the thread reads them.
        qAddPostRoutine([] {
            if (readAhead.valid()) {
                readAhead.wait();
            }
        });
    }
}

StringTables::StringTables() {
    read = true;
    Tables tables = readAhead.valid() ? readAhead.get() : ReadTables();
    texts = std::move(tables.texts);
    languages = std::move(tables.languages);
    SetCurrentLanguage(Device::Language());
    SetCurrentLanguage(AppSettings::language.Value());
}

void StringTables::AddTable(const QString& language, const QString& table) {
    AddTo(languages, texts, language, table);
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
