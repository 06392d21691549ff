/*
 * Keeps one process-wide copy of the settings and a cache of converted answers, loaded on demand.
 * A look-up through Read in the header first calls ValidateReady, which loads if needed, then
 * converts the file's text and stores the result. LoadData replaces the file, empties the cache
 * and raises the generation together, so no answer outlives the settings it came from. Loading
 * reads LaunchOptions::Current(), so other options must be applied first.
 */
#include "core/config/IniSettings.h"

#include "core/config/IniFile.h"
#include "core/config/LaunchOptions.h"
#include "core/logging/VELog.h"
#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"

#include <QRegularExpression>

#include <map>
#include <tuple>
#include <typeindex>

namespace Vexlin {

namespace {

constexpr auto DefaultEnvironment = "Dev";

// Loading may log and the logger reads settings, so making this state must do neither.
struct State {
    // Lets the first look-up load silently; later ones that find no file warn before they try
    // again.
    bool hasTriedLoading = false;
    int generation = 0;
    // Empty until a load succeeds, and again after a reload that fails.
    std::optional<IniFile> file;
    // An empty std::any means not worked out yet; a stored optional without a value is a
    // remembered miss. The type is in the key because one text may be read as several types.
    std::map<std::tuple<ConfigSection, QString, std::type_index>, std::any> valueCache;
};

State& Settings() {
    static State state;
    return state;
}

/// The environment qualifies the packaged entries, so it is needed before they are read.
QString EnvironmentNamedBy(const QString& settingsFile) {
    // This file has no active qualifiers, so an entry written "Environment.Prod" is ignored here.
    // A file that cannot be read leaves the default.
    IniFile overlay;
    overlay.ImportFile(settingsFile);
    return overlay.GetValue("Application", "Environment", DefaultEnvironment);
}

std::optional<IniFile> LoadIniFile() {
    const LaunchOptions& options = LaunchOptions::Current();
    IniFile file({EnvironmentNamedBy(options.settingsFile)});
    if (!file.ImportFile(options.PackagedSettingsFile())) {
        VELog::LogError(Format("Failure to load settings asset: {0}", IniSettings::RESOURCE_NAME));
        return std::nullopt;
    }
    // Imported second so that its entries win over the packaged ones. It is optional, so a failure
    // is passed over, whereas the packaged file is required.
    file.ImportFile(options.settingsFile);
    return file;
}

QString Stringify(ConfigSection section, const QString& key) {
    return Format("'{0}/{1}'", section, key);
}

QString ConversionFailure(const QString& text, const std::type_info& type) {
    return Format("Cannot convert value '{0}' to type: {1}", text, TypeName(type));
}

} // namespace

QStringList IniSettings::GetKeys(ConfigSection section) {
    if (!ValidateReady(section, {})) {
        return {};
    }
    return Settings().file->GetKeys(section == ConfigSection::None ? QString() : EnumName(section));
}

bool IniSettings::LoadData() {
    Settings().hasTriedLoading = true;
    Settings().file = LoadIniFile();
    // Cleared after the load, which also drops answers cached by look-ups made while loading.
    Settings().valueCache.clear();
    ++Settings().generation;
    return Settings().file.has_value();
}

int IniSettings::Generation() {
    return Settings().generation;
}

// Text() dereferences the file, so it may be called only after this has answered true. After a
// failed load, each further look-up warns and loads again.
bool IniSettings::ValidateReady(ConfigSection section, const QString& key) {
    if (Settings().file || (!Settings().hasTriedLoading && LoadData())) {
        return true;
    }
    VELog::LogWarning(Format("Trying to retrieve setting {0}before config is loaded. Attempting to hot load.",
                             key.isEmpty() ? QString() : Stringify(section, key) + ' '));
    if (!LoadData()) {
        VELog::LogError("Ini could not be loaded!");
        return false;
    }
    return true;
}

std::optional<QString> IniSettings::Text(ConfigSection section, const QString& key) {
    return Settings().file->TryGetValue(EnumName(section), key);
}

// Creates an empty entry when there is none. The reference points into the map and dies when
// LoadData clears it.
std::any& IniSettings::CacheEntry(ConfigSection section, const QString& key, const std::type_info& type) {
    return Settings().valueCache[{section, key, type}];
}

// "[[a, b]]" gives "a" and "b": whole runs of brackets go at both ends. "[]" gives one empty
// piece, not an empty list.
QStringList IniSettings::SplitArray(const QString& text) {
    static const QRegularExpression outerBrackets(R"(^[\[\]]+|[\[\]]+$)");
    QStringList pieces = QString(text).remove(outerBrackets).split(',');
    for (QString& piece : pieces) {
        piece = piece.trimmed();
    }
    return pieces;
}

// Read caches the failed conversion, so a bad value is reported once for each type and load, not
// at each look-up.
void IniSettings::ReportBadScalar(const QString& text, const std::type_info& type) {
    EngineLog::Error("IniSettings: " + ConversionFailure(text, type));
}

void IniSettings::ReportBadElement(const QString& piece, const std::type_info& type) {
    VELog::LogError(ConversionFailure(piece, type));
}

} // namespace Vexlin
