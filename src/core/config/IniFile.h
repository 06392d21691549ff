#pragma once

#include "engine/records/OrderedMap.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

namespace Vexlin {

/// The entries of one or more settings texts. Sections and keys ignore letter case, and the last definition
/// of a key wins. docs/configuration.md describes the grammar.
class IniFile {
public:
    /// An entry written "Key.Prod=..." counts only when "Prod" is among `activeQualifiers`.
    explicit IniFile(QStringList activeQualifiers = {}, QString delimiter = ";");

    /// Adds a file's entries to those already here. False when the file cannot be read.
    bool ImportFile(const QString& file);

    std::optional<QString> TryGetValue(const QString& section, const QString& key) const;
    QString GetValue(const QString& section, const QString& key, const QString& defaultValue = "") const;

    /// A fraction is truncated. The bounds do not apply to the default.
    int GetInteger(const QString& section, const QString& key, int defaultValue,
                   int minValue = std::numeric_limits<int>::min(),
                   int maxValue = std::numeric_limits<int>::max()) const;
    double GetDouble(const QString& section, const QString& key, double defaultValue,
                     double minValue = std::numeric_limits<double>::lowest(),
                     double maxValue = std::numeric_limits<double>::max()) const;
    /// Every value is true but "0" and those that begin with an f.
    bool GetBoolean(const QString& section, const QString& key, bool defaultValue) const;

    /// In lower case, in the order of their first definitions.
    QStringList GetKeys(const QString& section) const;

    /// One "[section]key=value" line for each entry.
    QString ToString() const;

private:
    void ImportEntry(const QString& file, const QString& section, const QString& line);
    void Include(const QString& includingFile, const QString& name);

    QStringList qualifiers;
    QString commentDelimiter;
    StringMap<QString> entries;
    QStringList filesBeingImported;
};

} // namespace Vexlin
