#pragma once

#include "engine/text/EnumNames.h"

/// The analytics words that several modules share. An event that one feature fires is named there, at the
/// call; the names are what dashboards query, so they never change, misspellings included.
namespace Vexlin::AnalyticsConstants {

/// The event under which the parameters of a platform purchase collect.
inline constexpr auto IAP_REVENUE = "__iap__";
/// The one parameter that carries most events' key and value pairs.
inline constexpr auto METADATA = "metadata";

namespace Currency {
inline constexpr auto COINS = "coins";
inline constexpr auto GEMS = "gems";
} // namespace Currency

/// The setting name of one kind of adjustable visual.
QString GetVisualSettingsKey(Enumeration auto type) {
    return "visuals." + EnumName(type);
}

} // namespace Vexlin::AnalyticsConstants
