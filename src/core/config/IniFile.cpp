/*
 * Parses settings files line by line into one map whose keys join section and key, and answers
 * typed look-ups from it. ImportFile tells headers from entries, ImportEntry drops entries whose
 * qualifiers are not active, and an include line leads through Include back into ImportFile. Later
 * lines and later files overwrite earlier values, so the order of imports and includes decides the
 * result. The value getters rest on TryGetValue and fall back on the caller's default.
 */
#include "core/config/IniFile.h"

#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace Vexlin {

namespace {

constexpr auto IncludeKey = "#include";

// Application and Environment give "[application]environment", and so does a section passed with
// its brackets. Storing and finding both come through here, which is what makes look-ups ignore
// letter case.
QString CompositeKey(const QString& section, const QString& key) {
    return (section.startsWith('[') ? section + key : '[' + section + ']' + key).toLower();
}

// The length test keeps a lone quote from counting as a pair. Quotes inside the value stay.
QString Unquoted(const QString& value) {
    const bool isQuoted = value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
    return isQuoted ? value.sliced(1, value.size() - 2) : value;
}

} // namespace

IniFile::IniFile(QStringList activeQualifiers, QString delimiter)
    : qualifiers(std::move(activeQualifiers)), commentDelimiter(std::move(delimiter)) {}

bool IniFile::ImportFile(const QString& file) {
    QFile source(file);
    if (file.isEmpty() || !source.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The canonical path recognises a file reached by another spelling. It is removed after the
    // loop, so a file may be included twice in turn but not from within itself.
    filesBeingImported.append(QFileInfo(file).canonicalFilePath());
    // Local to this call: an included file starts outside any section and cannot change the
    // includer's.
    QString section;
    for (QTextStream lines(&source); !lines.atEnd();) {
        const QString line = lines.readLine().trimmed();
        if (!commentDelimiter.isEmpty() && line.startsWith(commentDelimiter)) {
            continue;
        }
        // Tested before '=', so "[a]b=1" opens section a and adds no entry.
        if (line.startsWith('[') && line.contains(']')) {
            section = line.sliced(1, line.indexOf(']') - 1).trimmed();
        } else if (line.contains('=')) {
            ImportEntry(file, section, line);
        }
    }
    filesBeingImported.removeLast();
    return true;
}

void IniFile::ImportEntry(const QString& file, const QString& section, const QString& line) {
    const qsizetype equals = line.indexOf('=');
    // "Host.Prod" needs the qualifier Prod, in that letter case. A plain "Host" needs none, and
    // placed below the qualified entry it overwrites it.
    QStringList required = line.first(equals).trimmed().split('.');
    const QString key = required.takeFirst();
    if (!std::ranges::all_of(required,
                             [&](const QString& qualifier) { return qualifiers.contains(qualifier); })) {
        return;
    }
    const QString value = line.sliced(equals + 1).trimmed();
    if (key.toLower() == IncludeKey) {
        Include(file, value);
    } else {
        entries.Set(CompositeKey(section, key), Unquoted(value));
    }
}

void IniFile::Include(const QString& includingFile, const QString& name) {
    // A relative name is resolved against the including file's folder, not the working directory.
    const QFileInfo included(QFileInfo(includingFile).dir(), name);
    if (filesBeingImported.contains(included.canonicalFilePath())) {
        EngineLog::Warning(Format("{0} includes itself; the include is skipped.", included.filePath()));
    } else if (!ImportFile(included.filePath())) {
        EngineLog::Warning(Format("Cannot read {0}, which {1} includes.", name, includingFile));
    }
}

std::optional<QString> IniFile::TryGetValue(const QString& section, const QString& key) const {
    const QString* value = entries.Find(CompositeKey(section, key));
    return value ? std::optional(*value) : std::nullopt;
}

QString IniFile::GetValue(const QString& section, const QString& key, const QString& defaultValue) const {
    return TryGetValue(section, key).value_or(defaultValue);
}

int IniFile::GetInteger(const QString& section, const QString& key, int defaultValue, int minValue,
                        int maxValue) const {
    // Clamping comes before the cast, so with the default bounds a huge number ends at the limit
    // of int instead of overflowing. 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(GetDouble(section, key, defaultValue, minValue, maxValue));
}

double IniFile::GetDouble(const QString& section, const QString& key, double defaultValue, double minValue,
                          double maxValue) const {
    const std::optional<double> number = ParseDouble(GetValue(section, key));
    return number ? std::min(std::max(*number, minValue), maxValue) : defaultValue;
}

bool IniFile::GetBoolean(const QString& section, const QString& key, bool defaultValue) const {
    const std::optional<QString> value = TryGetValue(section, key);
    // "False" is false, while "no", "off" and an empty value are true.
    return value ? *value != "0" && !value->startsWith('f', Qt::CaseInsensitive) : defaultValue;
}

QStringList IniFile::GetKeys(const QString& section) const {
    // The closing bracket is part of the prefix, so section App does not pick up the keys of
    // Application. An empty section gives "[]", the entries above the first header.
    const QString prefix = CompositeKey(section, "");
    QStringList keys;
    for (const auto& [key, value] : entries) {
        if (key.startsWith(prefix)) {
            keys.append(key.sliced(prefix.size()));
        }
    }
    return keys;
}

QString IniFile::ToString() const {
    QString text;
    for (const auto& [key, value] : entries) {
        text += Format("{0}={1}\n", key, value);
    }
    return text;
}

} // namespace Vexlin
