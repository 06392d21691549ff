/*
 * Declares the records that describe how the cards of sets are labelled, sorted and filtered.
 * LegacySetCardMetadataData is the root, and its lists hold the other records by value. Each FIELD
 * ties a member to the quoted name used in the data, so a member can be renamed freely but its
 * quoted name cannot. The records have no logic of their own, which leaves ordering and choosing a
 * language to the code that reads them.
 */
#pragma once

#include "engine/records/Record.h"

namespace Vexlin {

// Both records that use this hold it as an optional, so a missing label can be told from one whose
// texts are empty.
struct LegacyLabelData {
    RECORD(LegacyLabelData);
    FIELD(QString, German, "de");
    FIELD(QString, English, "en");
    FIELD(QString, Spanish, "es");
};

/// One choice of order: `Sort` is its place in the menu, and each map goes from a field to "ascending".
struct LegacySortData {
    RECORD(LegacySortData);
    FIELD(int, Sort, "sort");
    FIELD(QString, Label, "label");
    // A list keeps its maps in order: [{"a": true}, {"b": false}] puts ascending `a` ahead of
    // descending `b`.
    FIELD(QList<StringMap<bool>>, sortDictionaries, "sorts");
    FIELD(QStringList, ScreenTypes, "screen_types");
};

struct LegacyFilterOptionData {
    RECORD(LegacyFilterOptionData);
    // Held as a Value, because the fields that are filtered by need not share one type.
    FIELD(Value, Option, "option");
    // May be absent, so test it before use; `Option` is then all there is to show.
    FIELD(std::optional<LegacyLabelData>, OptionLabel, "option_label");
};

/// The values that the field `Filter` can be filtered by.
struct LegacyFilterData {
    RECORD(LegacyFilterData);
    FIELD(int, Sort, "sort");
    FIELD(QString, Filter, "filter");
    FIELD(std::optional<LegacyLabelData>, FilterLabel, "filter_label");
    FIELD(QList<LegacyFilterOptionData>, FilterOptions, "filter_options");
};

// `Sort` and `Filter` are both texts here, whereas `Sort` is a number in LegacySortData and
// LegacyFilterData.
struct LegacyCategoryData {
    RECORD(LegacyCategoryData);
    FIELD(QString, Label, "label");
    FIELD(QString, Filter, "filter");
    FIELD(QString, Sort, "sort");
};

struct LegacyDesignationData {
    RECORD(LegacyDesignationData);
    // The "" given here is empty but not null in Qt, so test such a text with isEmpty and not with
    // isNull.
    FIELD(QString, Id, "id", "");
    FIELD(QString, Name, "name", "");
    FIELD(QString, NameGerman, "name_de", "");
    FIELD(QString, NameSpanish, "name_es", "");
    FIELD(QString, Abbreviation, "abbr", "");
    FIELD(QString, AbbreviationGerman, "abbr_de", "");
    FIELD(QString, AbbreviationSpanish, "abbr_es", "");
    FIELD(QString, AlsoKnownAs, "aka", "");
    FIELD(QString, Image, "image", "");
    FIELD(QString, PrimaryImage, "primary_image", "");
    FIELD(QString, SecondayImage, "secondary_image", "");
    FIELD(bool, CanBeFavorited, "can_be_fav");
    FIELD(int, SortKey, "sort_key");
    FIELD(QString, App, "app");
    FIELD(QString, ModifiedAt, "modified_at", "");
    FIELD(QString, CreatedAt, "created_at", "");
};

// Shares many quoted names with LegacyDesignationData under other member names: "sort_key" is
// `KeySort` here and `SortKey` there, and "app" is `Application` here and `App` there.
struct LegacyParallelData {
    RECORD(LegacyParallelData);
    FIELD(QString, ID, "id");
    FIELD(QString, NameEnglish, "name");
    FIELD(QString, NameGerman, "name_de");
    FIELD(QString, NameSpanish, "name_es");
    FIELD(QString, AbbreviationEnglish, "abbr");
    FIELD(QString, AbbreviationGerman, "abbr_de");
    FIELD(QString, AbbreviationSpanish, "abbr_es");
    FIELD(QString, AlsoKnownAs, "aka");
    FIELD(QString, Tag, "tag");
    FIELD(QString, HexColor, "hexcolor");
    FIELD(int, Percent, "pct");
    FIELD(bool, IsInPack, "in_pack");
    FIELD(int, KeySort, "sort_key");
    // Can hold a fraction such as 0.5, which the whole number in `Percent` cannot.
    FIELD(double, CollectionValueBonus, "collection_value_bonus");
    FIELD(QString, Application, "app");
    FIELD(QString, LastModificationDate, "modified_at");
    FIELD(QString, CreationDate, "created_at");
};

// Has to stand before AffiliationData, whose std::optional needs the complete type.
struct LeagueData {
    RECORD(LeagueData);
    FIELD(QString, ID, "id");
    FIELD(QString, Name, "name");
    FIELD(QString, ShortName, "short_name");
    FIELD(QString, Nickname, "nickname");
    FIELD(QString, Key, "key");
    FIELD(QString, Status, "status");
    FIELD(QString, Image, "image");
    FIELD(int, KeySort, "sort_key");
    FIELD(QString, Application, "app");
    FIELD(QString, LastModificationDate, "modified_at");
    FIELD(QString, CreationDate, "created_at");
};

struct AffiliationData {
    RECORD(AffiliationData);
    FIELD(QString, ID, "id");
    FIELD(QString, Name, "name");
    FIELD(QString, AlsoKnownAs, "aka");
    FIELD(QString, Alias, "alias");
    FIELD(QString, Image, "image");
    FIELD(QString, HexColor, "hexcolor");
    FIELD(QString, Location, "location");
    FIELD(QString, Status, "status");
    FIELD(QString, KeyExternal, "external_key");
    FIELD(QString, GameID, "game_id");
    FIELD(bool, IsFavoritable, "can_be_fav");
    FIELD(int, SortKey, "sort_key");
    FIELD(QString, LeagueID, "league_id");
    FIELD(QString, Application, "app");
    FIELD(QString, LastModificationDate, "modified_at");
    FIELD(QString, CreationDate, "created_at");
    // A league of its own, not a link into the root's `Leagues`, so a change to one does not show
    // in the other. `LeagueID` can be read even when this is empty.
    FIELD(std::optional<LeagueData>, League, "league");
};

/// What the cards of sets can be sorted and filtered by.
struct LegacySetCardMetadataData {
    RECORD(LegacySetCardMetadataData);
    FIELD(QList<AffiliationData>, Affiliations, "affiliations");
    FIELD(QList<LegacyDesignationData>, Designations, "designations");
    FIELD(QList<LegacyParallelData>, Parallels, "parallels");
    FIELD(QList<LeagueData>, Leagues, "leagues");
    FIELD(QList<LegacyFilterData>, Filters, "filters");
    FIELD(QList<LegacySortData>, Sorts, "sorts");
    FIELD(QList<LegacyCategoryData>, Categories, "categories");
};

} // namespace Vexlin
