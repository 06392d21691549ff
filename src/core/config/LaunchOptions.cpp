/*
 * Turns the command line into checked options and makes them the options of the run. Parse reads
 * the arguments over the defaults and validates them, but changes nothing outside its result.
 * Apply then opens the data folder, stores the options, loads the settings and configures the HTTP
 * client, in that order. The stored options are one object that Apply writes and Current() shows
 * read-only, among others to the settings loader.
 */
#include "core/config/LaunchOptions.h"

#include "core/config/Deployment.h"
#include "core/config/GameConfig.h"
#include "core/config/IniSettings.h"
#include "engine/text/Format.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/DataFolder.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStandardPaths>

namespace Vexlin {

namespace {

LaunchOptions& CurrentOptions() {
    static LaunchOptions options;
    return options;
}

// Validation and the help text both use this list, so a new BundleName value is accepted at once;
// it still needs a packaged settings file of the same name.
QStringList Editions() {
    QStringList names;
    for (const GameConfig::BundleName bundle : EnumValues<GameConfig::BundleName>()) {
        if (bundle != GameConfig::BundleName::Unknown) {
            names.append(EnumName(bundle));
        }
    }
    return names;
}

QString DefaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vexlin";
}

void Validate(const LaunchOptions& options) {
    // Letter case counts: "Zarora" is accepted, "zarora" refused.
    if (!Editions().contains(options.edition)) {
        throw LaunchError(Format(R"(There is no edition "{0}"; choose one of: {1}.)", options.edition,
                                 Editions().join(' ')));
    }
    const QFileInfo settings(options.settingsFile);
    if (!options.settingsFile.isEmpty() && !(settings.isFile() && settings.isReadable())) {
        throw LaunchError(Format("The settings file {0} cannot be read.", options.settingsFile));
    }
}

} // namespace

LaunchOptions LaunchOptions::Parse(const QStringList& arguments) {
    const QCommandLineOption edition("edition", "", "NAME", LaunchOptions().edition);
    const QCommandLineOption dataDir("data-dir", "", "DIR", DefaultDataFolder());
    const QCommandLineOption settings("settings", "", "FILE");
    const QCommandLineOption help(QStringList{"h", "help"});
    QCommandLineParser parser;
    parser.addOptions({edition, dataDir, settings, help});
    // parse() hands errors back, whereas process() would print them and end the program.
    if (!parser.parse(arguments)) {
        throw LaunchError(parser.errorText());
    }
    if (parser.positionalArguments().size() > 1) {
        throw LaunchError("Only one deep link can be opened.");
    }
    // value(0) gives an empty string when there is no deep link, and value() gives an option's
    // default when it was not passed.
    const LaunchOptions options{
        .edition = parser.value(edition),
        .dataFolder = parser.value(dataDir),
        .settingsFile = parser.value(settings),
        .deepLink = parser.positionalArguments().value(0),
        .showsHelp = parser.isSet(help),
    };
    // Runs with --help too, so a wrong edition is reported even when help was asked for.
    Validate(options);
    return options;
}

QString LaunchOptions::HelpText() {
    return Format("Usage: vexlin [--edition NAME] [--data-dir DIR] [--settings FILE] [DEEP_LINK]\n\n"
                  "  --edition NAME    one of: {0} (default: {1})\n"
                  "  --data-dir DIR    where the app keeps its data (default: {2})\n"
                  "  --settings FILE   settings laid over the packaged ones, such as a deployment's hosts\n"
                  "  DEEP_LINK         a link to open once the app has started\n",
                  Editions().join(' '), LaunchOptions().edition, DefaultDataFolder());
}

const LaunchOptions& LaunchOptions::Current() {
    return CurrentOptions();
}

void LaunchOptions::Apply() const {
    // Comes first, so a folder that cannot be used throws while the previous options still stand.
    // "/data" and Zarora give "/data/Zarora"; an empty folder, as in the defaults, skips the step.
    if (!dataFolder.isEmpty() && !DataFolder::Use(dataFolder + '/' + edition)) {
        throw LaunchError(Format("The data folder {0} cannot be written to.", dataFolder));
    }
    CurrentOptions() = *this;
    // Must follow the assignment, because loading reads Current(). A failed load throws nothing
    // here; later look-ups try again.
    IniSettings::LoadData();
    // Comes last, because the settings just loaded describe the deployment.
    HttpClient::Configure(
        {Deployment::MappedDomain(), Deployment::MappedAddress(), Deployment::TrustedCertificate()});
}

// The ":/" path lies in Qt's resources, inside the program: Vesk gives ":/app/settings/Vesk.ini".
QString LaunchOptions::PackagedSettingsFile() const {
    return Format(":/app/settings/{0}.ini", edition);
}

} // namespace Vexlin
