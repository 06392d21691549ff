#pragma once

#include <QString>
#include <QStringList>

namespace Vexlin {

/// The device's key-value preference store: one file in the data folder, replaced atomically, so that a kill
/// in the middle of a write loses nothing that was saved before. Changes are written soon after they are
/// made, and at once by Save.
class PlayerPrefs {
public:
    static bool HasKey(const QString& key);
    static QStringList Keys();

    static int GetInt(const QString& key, int fallback = 0);
    static float GetFloat(const QString& key, float fallback = 0);
    static QString GetString(const QString& key, const QString& fallback = {});

    static void SetInt(const QString& key, int value);
    static void SetFloat(const QString& key, float value);
    static void SetString(const QString& key, const QString& value);

    static void DeleteKey(const QString& key);
    static void DeleteAll();
    static void Save();

    static QString FilePath();
};

} // namespace Vexlin
