/*
 * Builds the wave, set and variant models from server records, replacing absent optional fields
 * with defaults so that one gap does not lose the whole model. SetModel builds its waves along the
 * way. The claimable-award flags are read from GrantedAwards during construction, so they show the
 * state at that moment.
 */
#include "features/sets/data/SetModel.h"

#include "core/logging/VELog.h"
#include "features/awards/data/GrantedAwards.h"

namespace Vexlin::Sets {
namespace {

/// A missing or unreadable date is the minimum rather than a failed set.
DateTime DateOf(const std::optional<QString>& text) {
    return text ? DateTime::ParseOrMin(*text) : DateTime::MinValue();
}

} // namespace

// The comparison is case-sensitive. A missing text takes the same path as an unknown one and is
// logged as ''.
PublishStatus ParsePublishStatus(const std::optional<QString>& text, const char* problem) {
    if (text) {
        for (const EnumTable::Entry& entry : EnumTableOf<PublishStatus>().Entries()) {
            if (entry.name == *text) {
                return static_cast<PublishStatus>(entry.number);
            }
        }
    }
    const QString shown = text.value_or(QString());
    VELog::LogError(problem + QString(" ") + shown);
    VELog::LogError(QString("'%1' is not a publish status").arg(shown));
    return PublishStatus::error;
}

// The award lookup reads the member id, so id must stay declared before HasClaimableAward: members
// are initialised in declaration order.
WaveModel::WaveModel(const WaveData& data)
    : id(data.id), setId(data.set_id), name(data.name),
      publishStatus(ParsePublishStatus(data.publish_status,
                                       "Invalid Availability found during construction of WaveModel:")),
      lastModified(DateOf(data.modified_at)), creationDate(DateOf(data.created_at)),
      HasClaimableAward(Awards::GrantedAwards::DoesWaveHaveClaimableAward(id)) {}

SetModel::SetModel(const SetData& data)
    : id(data.id), publishStatus(ParsePublishStatus(
                       data.publish_status, "Invalid Availability found during construction of SetModel:")),
      name(data.name), image(data.image), year(data.year), description(data.description),
      lastModified(DateOf(data.modified_at)), creationDate(DateOf(data.created_at)),
      HasClaimableAward(Awards::GrantedAwards::DoesSetHaveClaimableAward(id)),
      upgradable(data.upgradable.value_or(false)) {
    // The list and the lookup share each model. If two waves had the same id, the list would keep
    // both and the lookup the later one.
    for (const WaveData& wave : data.waves.value_or(QList<WaveData>())) {
        const auto model = std::make_shared<const WaveModel>(wave);
        waves.append(model);
        waveLookup.insert(model->id, model);
    }
}

// Unlike a set or wave, a variant with an absent or empty status is published rather than an
// error. The rarity index is a whole division by 1000: 2500 gives 2 and 999 gives 0, while a
// missing or negative rarity gives -1.
VariantModel::VariantModel(const VariantData& data)
    : id(data.id), name(data.name),
      publishStatus(
          data.publish_status.value_or(QString()).isEmpty()
              ? PublishStatus::published
              : ParsePublishStatus(data.publish_status,
                                   "Invalid Availability found during construction of VariantModel:")),
      totalCollectibleCount(data.total_collectibles), ownedCollectibleCount(data.owned_collectibles),
      cardIds(data.card_ids.value_or(QStringList())),
      hasClaimableAward(Awards::GrantedAwards::DoesVariantHaveClaimableAward(id)),
      traitRarity(data.rarity.value_or(-1)),
      traitRarityIndex(data.rarity && *data.rarity >= 0 ? *data.rarity / 1000 : -1), sortKey(data.sortKey) {
    // Every variant model gets award models of its own; an absent list leaves it with none.
    for (const Awards::AwardData& award : data.awardsData.value_or(QList<Awards::AwardData>())) {
        awards.append(std::make_shared<Awards::AwardModel>(award));
    }
}

} // namespace Vexlin::Sets
