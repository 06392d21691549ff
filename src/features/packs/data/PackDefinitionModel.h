#pragma once

#include "cards/items/DisplayableItemCreationData.h"
#include "engine/records/Record.h"
#include "engine/records/Value.h"
#include "engine/text/DateTime.h"
#include "ui/fields/PropertyFieldModel.h"

#include <optional>

namespace Vexlin::Packs {

/// One possible card count of a variable pack, with its odds.
struct PackCardOddsModel {
    RECORD(PackCardOddsModel);
    FIELD(float, Percent, "odds");
    FIELD(int, Count, "count");
};

/// A card that an odds bucket may draw.
struct OddsCard {
    RECORD(OddsCard);
    FIELD(QString, id, "card_id");
    FIELD(bool, soldOut, "sold_out");
};

/// A pool of cards that a pack draws from, with the chance of drawing from it (1 or more: guaranteed).
struct OddsBucketModel {
    RECORD(OddsBucketModel);
    FIELD(QString, name, "name");
    FIELD(QList<OddsCard>, cards, "cards");
    FIELD(float, bucketEntryOdds, "bucket_entry_odds");
    FIELD(int, cardsToChooseCount, "cards_to_choose_count");
};

/// A pool of one parallel (card variant) that a pack draws from.
struct ParallelBucketModel {
    RECORD(ParallelBucketModel);
    FIELD(QString, name, "name");
    FIELD(QString, parallelID, "parallel_id");
    FIELD(float, bucketEntryOdds, "bucket_entry_odds");
    FIELD(int, cardsToChooseCount, "cards_to_choose_count");
};

/// A step in a pack's history.
struct HistoryModel {
    RECORD(HistoryModel);
    FIELD(QString, OwnerId, "owner");
    FIELD(QString, Action, "action");
    FIELD(QString, Timestamp, "timestamp");
};

/// One pack that a user owns, unopened until it is opened.
struct PackInstanceModel {
    RECORD(PackInstanceModel);
    FIELD(QString, Id, "id");
    FIELD(QString, PackId, "pack_id");
    FIELD(QString, OwnerId, "owner_id");
    FIELD(QString, OwnerType, "owner_type");
    FIELD(bool, Reserved, "reserved");
    FIELD(QString, ReservedBy, "reserved_by");
    FIELD(QStringList, CardInstanceIds, "card_instance_ids");
    FIELD(QList<HistoryModel>, History, "history");
};

/// The values of a pack that views bind to.
enum class PackDefinitionProperty {
    Image_Normal = 0,
    Image_Small = 1,
    Image_Normal_Or_Opening = 2,
    Image_Small_Or_Opening = 3
};

/// The server's description of one kind of pack: its texts and images, how many cards it holds and from
/// which pools, when it is sold and until when. It is also what a pack view shows.
struct PackDefinitionModel : Fields::PropertyFieldModel<PackDefinitionProperty>,
                             DisplayableItems::IDisplayableItemModel {
    RECORD(PackDefinitionModel);
    using Property = PackDefinitionProperty;

    static constexpr auto FIXED_CARD_COUNT = "fixed";
    static constexpr auto VARIABLE_CARD_COUNT = "variable";

    FIELD(QString, id, "id");
    FIELD(QString, Status, "status");
    FIELD(std::optional<int>, Level, "level");
    FIELD(QStringList, ProfileTagsToAdd, "fan_tags_to_add");
    FIELD(QStringList, ProfileTagsToRemove, "fan_tags_to_remove");
    FIELD(int, ExperienceBonus, "xp_bonus");
    // The pack's name; `Name()` is the same text, as every templated model gives it.
    FIELD(QString, EnglishName, "english_name");
    FIELD(QString, Title, "english_title");
    FIELD(QString, Text, "english_text");
    FIELD(QString, Headline, "english_headline_text");
    FIELD(QString, Image, "img");
    FIELD(QString, PackOpeningImage, "pack_opening_img");
    FIELD(QStringList, Tags, "tags");
    FIELD(std::optional<int>, Year, "year");
    FIELD(Value, Category, "category");
    FIELD(bool, LimitedEdition, "limited_edition_not_for_sale");
    FIELD(std::optional<int>, SortOrder, "sort");
    FIELD(QStringList, CardIds, "card_ids");
    FIELD(QString, CardCountType, "card_count_type");
    FIELD(int, CardCount, "card_count");
    FIELD(std::optional<QList<PackCardOddsModel>>, CardCountOdds, "card_count_odds");
    FIELD(QString, DistributionType, "card_distribution_type");
    FIELD(std::optional<QList<OddsBucketModel>>, OddsBuckets, "odds_buckets");
    FIELD(std::optional<QList<ParallelBucketModel>>, ParallelBuckets, "parallel_buckets");
    FIELD(QString, Application, "app");
    FIELD(QString, CreationDate, "created_at");
    FIELD(QString, LastModificationDate, "modified_at");
    FIELD(QString, AvailabilityDate, "available_at");
    FIELD(QString, ExpirationDateString, "expires_at");
    FIELD(QString, SoldOutDate, "sold_out_at");
    FIELD(bool, ShowCount, "show_count");
    FIELD(int, MaxPurchaseCount, "max_purchase_count");
    FIELD(int, SoldCount, "sold_count");
    FIELD(QString, Container, "container");
    FIELD(QString, Material, "material");

    /// A shared blank definition, for a pack view whose definition is not known.
    static const std::shared_ptr<const PackDefinitionModel>& Empty();

    /// "5 cards per pack", "3-5 cards per pack", or empty when a variable pack gives no counts.
    QString CardCountDisplay() const;
    bool DoesExpire() const { return !ExpirationDateString.isEmpty(); }
    /// The minimum date when the pack does not expire, or when its expiry cannot be read.
    DateTime ExpirationDate() const;

    using PropertyFieldModel::GetPropertyFieldValue;
    Value GetPropertyFieldValue(Property key) const override;

    QString Id() const override { return id; }
    QString Name() const override { return EnglishName; }
    QString UITemplateId() const override { return "0"; }
    QString MeshTemplateId() const override { return "0"; }
    StringMap<Templates::SubTemplateRef> SubTemplates() const override;

private:
    mutable std::optional<DateTime> expirationDate;
};

using PackDefinitionPtr = std::shared_ptr<const PackDefinitionModel>;

} // namespace Vexlin::Packs
