// The preferences file as the settings screen finds it: its switches, the touch sensitivity and the cache
// mode, in the stored form of this version or under the bare names of earlier ones, whatever the file holds.

#include "core/prefs/AppSettings.h"
#include "core/prefs/AppSettingsPlayerPref.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/fuzz/FuzzInput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace Vexlin;
using namespace Vexlin::Fuzzing;

namespace {

bool Same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool Same(auto a, auto b) {
    return a == b;
}

/// A setting reads as its kind whatever the file held, and what it then stores reads back the same.
template <class T>
void Check(const QString& name, const Value& defaultValue) {
    const AppSettingsPlayerPref first(name, defaultValue);
    const T value = first.GetValue<T>();
    const bool enabled = first.GetIsEnabled();
    const AppSettingsPlayerPref again(name, defaultValue);
    if (!Same(again.GetValue<T>(), value) || again.GetIsEnabled() != enabled) {
        Fail("A setting read back otherwise than it was stored.", name.toUtf8());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The store opens its file anew when the folder changes, so each input gets a folder of its own turn.
    static QTemporaryDir folders[2];
    static int turn = 0;
    const QString folder = folders[turn ^= 1].path();
    QFile file(QDir(folder).filePath("preferences.ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Fail("Cannot write the preferences file.");
    }
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    if (!DataFolder::Use(folder)) {
        Fail("Cannot use the data folder.");
    }

    Check<double>(AppSettings::TOUCH_SENSITIVITY, 1.0);
    Check<CacheMode>(AppSettings::CACHE_MODE_KEY, CacheMode::Medium);
    Check<bool>(AppSettings::SOUND_EFFECT_ENABLED, true);
    Check<bool>(AppSettings::ALLOW_SHORT_FUSION_NOTIFICATIONS, false);
    for (const QString& key : PlayerPrefs::Keys()) {
        PlayerPrefs::GetInt(key);
        PlayerPrefs::GetFloat(key);
    }
    return 0;
}
