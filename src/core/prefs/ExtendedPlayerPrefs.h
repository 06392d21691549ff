/*
 * Stores truth values and enumerators as integers and gives the caller's fallback where no usable
 * one is stored.
 */
#pragma once

#include "engine/text/EnumNames.h"
#include "platform/storage/PlayerPrefs.h"

/// Truth values and enumerators in the preference store, for callers that keep no record.
namespace Vexlin::ExtendedPlayerPrefs {

// A stored -1 cannot be told from a missing entry.
inline constexpr int Unset = -1;

inline bool GetBool(const QString& key, bool fallback) {
    const int stored = PlayerPrefs::GetInt(key, Unset);
    return stored == Unset ? fallback : stored != 0;
}

inline void SetBool(const QString& key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

template <Enumeration E>
E GetEnum(const QString& key, E fallback) {
    const int stored = PlayerPrefs::GetInt(key, Unset);
    // Numbers without an enumerator give the fallback: for CacheMode, 1 reads as High and 5 does
    // not count.
    return stored >= 0 && EnumTableOf<E>().Contains(stored) ? static_cast<E>(stored) : fallback;
}

template <Enumeration E>
void SetEnum(const QString& key, E value) {
    PlayerPrefs::SetInt(key, static_cast<int>(value));
}

} // namespace Vexlin::ExtendedPlayerPrefs
