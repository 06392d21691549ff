#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace Vexlin::Bench {

/// A local back end of the benchmark's own, with a catalogue of a given size, and the settings that point the
/// app at it.
class Sandbox {
public:
    /// Starts it in a new folder; a card count of 0 keeps the catalogue as it is seeded.
    Sandbox(const QString& program, const QString& folder, int cardCount);
    ~Sandbox();

    const QString& SettingsFile() const { return settingsFile; }

    /// The addresses of the card fronts that the app has fetched so far, oldest first, without repeats.
    QStringList PicturesAsked() const;
    /// Saves a picture that the sandbox serves, by its address as PicturesAsked gives it.
    void SavePicture(const QString& address, const QString& file) const;

private:
    QByteArray Get(const QString& host, const QString& path) const;

    QProcess process;
    QString folder;
    QString settingsFile;
    QString address;
};

} // namespace Vexlin::Bench
