#include "platform/storage/PlayerPrefs.h"

#include "platform/storage/DataFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QUrl>

namespace Vexlin {
namespace {

constexpr int FloatDigits = 9;

/// A file that cannot be read is kept aside for inspection, and the app starts from its defaults.
void RecoverIfCorrupt(QSettings& settings) {
    settings.allKeys(); // Sections are parsed on first use.
    if (settings.status() != QSettings::FormatError) {
        return;
    }
    const QString keptAs = settings.fileName() + ".corrupt";
    qWarning("The preference file is corrupt; using the defaults. It is kept as %s", qUtf8Printable(keptAs));
    QFile::remove(keptAs);
    QFile::copy(settings.fileName(), keptAs);
    settings.clear();
    settings.sync();
}

/// Owned by the application, whose end writes what is still unsaved.
QSettings& Store() {
    static QPointer<QSettings> settings;
    const QString path = PlayerPrefs::FilePath();
    if (!settings || settings->fileName() != path) {
        delete settings;
        settings = new QSettings(path, QSettings::IniFormat, QCoreApplication::instance());
        RecoverIfCorrupt(*settings);
    }
    return *settings;
}

/// QSettings reads slashes as a hierarchy, which these keys do not have.
QString Flat(const QString& key) {
    return QString::fromLatin1(QUrl::toPercentEncoding(key));
}

} // namespace

bool PlayerPrefs::HasKey(const QString& key) {
    return Store().contains(Flat(key));
}

QStringList PlayerPrefs::Keys() {
    QStringList keys = Store().allKeys();
    for (QString& key : keys) {
        key = QUrl::fromPercentEncoding(key.toLatin1());
    }
    return keys;
}

int PlayerPrefs::GetInt(const QString& key, int fallback) {
    bool isNumber = false;
    const int value = GetString(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

float PlayerPrefs::GetFloat(const QString& key, float fallback) {
    bool isNumber = false;
    const float value = GetString(key).toFloat(&isNumber);
    return isNumber ? value : fallback;
}

QString PlayerPrefs::GetString(const QString& key, const QString& fallback) {
    return Store().value(Flat(key), fallback).toString();
}

void PlayerPrefs::SetInt(const QString& key, int value) {
    SetString(key, QString::number(value));
}

void PlayerPrefs::SetFloat(const QString& key, float value) {
    SetString(key, QString::number(value, 'g', FloatDigits));
}

void PlayerPrefs::SetString(const QString& key, const QString& value) {
    // A value set again as it stands leaves nothing to write: settings that an answer sets one by one, each
    // saved at once, would otherwise write the whole file again for each of them.
    QSettings& settings = Store();
    const QString flat = Flat(key);
    if (settings.contains(flat) && settings.value(flat).toString() == value) {
        return;
    }
    settings.setValue(flat, value);
}

void PlayerPrefs::DeleteKey(const QString& key) {
    // To QSettings, the empty key means every key.
    if (!key.isEmpty()) {
        Store().remove(Flat(key));
    }
}

void PlayerPrefs::DeleteAll() {
    Store().clear();
}

void PlayerPrefs::Save() {
    Store().sync();
    if (Store().status() == QSettings::AccessError) {
        qWarning("The preferences could not be written to %s", qUtf8Printable(FilePath()));
    }
}

QString PlayerPrefs::FilePath() {
    return DataFolder::Path() + "/preferences.ini";
}

} // namespace Vexlin
