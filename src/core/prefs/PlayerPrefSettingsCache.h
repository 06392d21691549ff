#pragma once

#include "core/logging/VELog.h"
#include "core/prefs/PlayerPrefRecord.h"
#include "engine/records/Json.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace Vexlin {

/// Remembers the settings (a sort order and filters, say) that the user chose for each of the things seen
/// most recently. More are kept in memory than survive a restart.
template <class TSettings>
class PlayerPrefSettingsCache {
public:
    using DefaultCheck = std::function<bool(const TSettings&)>;

    PlayerPrefSettingsCache(PlayerPrefRecord<QString>& record, int keepCount, int saveCount)
        : playerPrefRecord(record), runtimeKeepCount(std::max(keepCount, 0)),
          restartSaveCount(std::clamp(saveCount, 0, runtimeKeepCount)) {}

    int Count() { return static_cast<int>(Pairs().size()); }

    /// Nothing when the id is unknown or has the defaults. Finding settings makes the id the most recent.
    std::optional<TSettings> LoadSettings(QString settingsId, const DefaultCheck& checkIsDefault = {}) {
        const auto found = std::ranges::find(Pairs(), settingsId, &KeySettingsPair::Key);
        if (settingsId.isEmpty() || found == Pairs().end() || !found->Settings) {
            return std::nullopt;
        }
        const TSettings settings = *found->Settings;
        MakeMostRecent(settingsId, settings, checkIsDefault && checkIsDefault(settings));
        Save();
        return settings;
    }

    std::optional<TSettings> LoadTheMostRecent(const DefaultCheck& checkIsDefault = {}) {
        return Pairs().isEmpty() ? std::nullopt : LoadSettings(Pairs().last().Key, checkIsDefault);
    }

    /// The settings of the second most recent id.
    std::optional<TSettings> GetPrevious() {
        return Count() < 2 ? std::nullopt : Pairs()[Count() - 2].Settings;
    }

    bool SaveSettings(const QString& settingsId, const TSettings& settings, bool isDefault) {
        if (settingsId.isEmpty()) {
            return false;
        }
        MakeMostRecent(settingsId, settings, isDefault);
        Pairs() = MostRecent(runtimeKeepCount);
        Save();
        return true;
    }

    /// Forgets an id in memory only.
    bool Remove(const QString& key) {
        return Pairs().removeIf([&](const KeySettingsPair& pair) { return pair.Key == key; }) > 0;
    }

    /// Forgets the most recent id, unless it is the only one.
    bool RemoveTheMostRecent() {
        if (Count() < 2) {
            return false;
        }
        Pairs().removeLast();
        Save();
        return true;
    }

    /// Forgets all ids but the most recent.
    bool RemoveRecent() {
        if (Count() < 2) {
            return false;
        }
        Pairs() = MostRecent(1);
        Save();
        return true;
    }

private:
    struct KeySettingsPair {
        RECORD(KeySettingsPair);
        FIELD(QString, Key);
        /// Empty stands for the defaults.
        FIELD(std::optional<TSettings>, Settings);
    };
    using PairList = QList<KeySettingsPair>;

    PairList& Pairs() {
        if (!settingsMap) {
            settingsMap = Load();
        }
        return *settingsMap;
    }

    PairList MostRecent(int count) { return Pairs().last(std::min(count, Count())); }

    void MakeMostRecent(const QString& settingsId, const TSettings& settings, bool isDefault) {
        Remove(settingsId);
        Pairs().append({settingsId, isDefault ? std::nullopt : std::optional(settings)});
    }

    PairList Load() const {
        const QString json = playerPrefRecord.Value();
        try {
            return json.isEmpty() ? PairList() : FromJson<PairList>(json);
        } catch (const JsonError& error) {
            VELog::LogError(
                Format("{0} failed to load saved settings from JSON '{1}' because of an error: {2}",
                       TypeName(typeid(*this)), json, error.what()));
            return {};
        }
    }

    void Save() {
        try {
            if (const PairList saved = MostRecent(restartSaveCount); saved.isEmpty()) {
                playerPrefRecord.Clear();
            } else {
                playerPrefRecord.SetValue(ToJson(saved));
            }
            PlayerPrefs::Save();
        } catch (const FormatError& error) {
            VELog::LogError(Format("{0} failed to save settings because of an error: {1}",
                                   TypeName(typeid(*this)), error.what()));
        }
    }

    PlayerPrefRecord<QString>& playerPrefRecord;
    int runtimeKeepCount;
    int restartSaveCount;
    /// Oldest first; absent until the stored list has been read.
    std::optional<PairList> settingsMap;
};

} // namespace Vexlin
