#pragma once

#include "platform/storage/PlayerPrefs.h"

/// One stored number for each id of a kind, such as a count for each product.
namespace Vexlin::PlayerPrefUtils {

inline QString CreatePlayerPrefKeyWithID(const QString& id, const QString& prefix) {
    return prefix + "_" + id;
}

inline int GetValueForPlayerPref(const QString& id, const QString& prefix) {
    return PlayerPrefs::GetInt(CreatePlayerPrefKeyWithID(id, prefix));
}

inline void AddIdToPlayerPrefs(const QString& id, int value, const QString& prefix) {
    PlayerPrefs::SetInt(CreatePlayerPrefKeyWithID(id, prefix), value);
}

inline void RemoveIdFromPlayerPrefs(const QString& id, const QString& prefix) {
    PlayerPrefs::DeleteKey(CreatePlayerPrefKeyWithID(id, prefix));
}

} // namespace Vexlin::PlayerPrefUtils
