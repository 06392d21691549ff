#pragma once

#include "cards/collectibles/UpgradeFilters.h"
#include "engine/records/Record.h"
#include "features/awards/data/AwardRecords.h"

#include <optional>

namespace Vexlin::Sets {

/// Whether a set, wave or variant is out. Every status but `coming_soon` counts as released.
enum class PublishStatus : qint32 { error = -1, pending = 0, published = 1, coming_soon = 2 };

/// One release batch of a set.
struct WaveData {
    RECORD(WaveData);
    FIELD(QString, id);
    FIELD(std::optional<QString>, publish_status);
    FIELD(QString, name);
    FIELD(QString, set_id);
    FIELD(std::optional<QString>, modified_at);
    FIELD(std::optional<QString>, created_at);
};

/// One set as the server describes it, with its waves in server order.
struct SetData {
    RECORD(SetData);
    FIELD(QString, id);
    FIELD(std::optional<QString>, publish_status);
    FIELD(QString, name);
    /// An image name, not an address.
    FIELD(QString, image);
    FIELD(QString, year);
    FIELD(std::optional<QString>, modified_at);
    FIELD(std::optional<QString>, created_at);
    FIELD(QString, app);
    FIELD(std::optional<QList<WaveData>>, waves);
    FIELD(QString, description);
    FIELD(std::optional<bool>, upgradable);
};

/// One completable list of cards within a wave; in upgradeable sets a variant stands for an upgrade level.
struct VariantData {
    RECORD(VariantData);
    FIELD(QString, id);
    /// Absent or empty means published.
    FIELD(std::optional<QString>, publish_status);
    FIELD(QString, name);
    FIELD(QString, wave_id);
    FIELD(std::optional<QStringList>, card_ids);
    FIELD(QString, modified_at);
    FIELD(QString, created_at);
    FIELD(qint32, total_collectibles);
    FIELD(qint32, owned_collectibles);
    FIELD(std::optional<qint32>, rarity);
    /// For a level variant, the level's star number.
    FIELD(std::optional<qint32>, sortKey, "sort_key");
    FIELD(std::optional<QList<Awards::AwardData>>, awardsData, "set_award_definition");
};

/// How far the current user has come with one variant.
struct VariantSummaryData {
    RECORD(VariantSummaryData);
    FIELD(QString, SetId, "set_id");
    FIELD(QString, SetName, "set_name");
    FIELD(QString, SetImage, "set_image");
    FIELD(QString, WaveId, "wave_id");
    FIELD(QString, WaveName, "wave_name");
    FIELD(QString, VariantId, "variant_id");
    FIELD(QString, VariantName, "variant_name");
    FIELD(qint32, MaxCardCount, "max_card_count");
    FIELD(qint32, OwnedCount, "owned_collectibles");
};

using Collectibles::UpgradeFiltersData;
using Collectibles::UpgradeFiltersModel;
using Collectibles::UpgradeFiltersModelPtr;

} // namespace Vexlin::Sets
