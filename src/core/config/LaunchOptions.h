#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace Vexlin {

/// A command line that cannot be followed. The message is one sentence for the user.
class LaunchError : public std::runtime_error {
public:
    explicit LaunchError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// What the command line chose: `[--edition NAME] [--data-dir DIR] [--settings FILE] [DEEP_LINK]`.
struct LaunchOptions {
    QString edition = "Zezezuve";
    /// Holds one data folder for each edition.
    QString dataFolder;
    /// Laid over the edition's packaged settings; may be empty.
    QString settingsFile;
    /// To open once the app has started; may be empty.
    QString deepLink;
    bool showsHelp = false;

    /// `arguments` begins with the program's name. Throws LaunchError.
    static LaunchOptions Parse(const QStringList& arguments);
    static QString HelpText();

    /// The options of this run: the defaults until others are applied.
    static const LaunchOptions& Current();

    /// Makes these the options of this run, opens the edition's data folder, loads its settings and points
    /// the HTTP client at their deployment. Call it before anything reads GameConfig. Throws LaunchError.
    void Apply() const;

    QString PackagedSettingsFile() const;
};

} // namespace Vexlin
