#pragma once

#include "cards/collectibles/CollectibleDefinition.h"

namespace Vexlin::Collectibles {

/// A team.
struct AffiliationDTO : BaseDTO {
    RECORD(AffiliationDTO, BaseDTO);
    FIELD(QString, Name, "name");
    FIELD(QString, Alias, "alias");
    /// 0xRRGGBB.
    FIELD(int, Color, "color");
    FIELD(QString, Location, "location");
    FIELD(QString, LeagueId, "league_id");
    /// The base name of the logo.
    FIELD(QString, Image, "image");
    FIELD(bool, ShowAffiliationInCDV, "show_affiliation_in_cdv");
    FIELD(QString, ExternalKey, "external_key");
};

/// A position or role.
struct DesignationDTO : BaseDTO {
    RECORD(DesignationDTO, BaseDTO);
    FIELD(QString, Name, "name", "");
    FIELD(QString, Abbreviation, "abbr", "");
    FIELD(QString, AlsoKnownAs, "aka", "");
    FIELD(QString, PrimaryImage, "primary_image", "");
    FIELD(QString, SecondayImage, "secondary_image", "");
    FIELD(bool, CanBeFavorited, "can_be_fav");
    FIELD(int, SortKey, "sort_key");
    FIELD(QString, App, "app");
};

/// A variant tier of cards.
struct ParallelDTO : BaseDTO {
    RECORD(ParallelDTO, BaseDTO);
    FIELD(QString, Name, "name");
    FIELD(QString, Abbreviation, "abbr");
    FIELD(QString, Tag, "tag");
    FIELD(int, Color, "color");
    FIELD(double, CollectionValueBonus, "collection_value_bonus");
    FIELD(bool, PlayCelebrationFx, "animation_enabled");
    FIELD(int, SortKey, "sort_key");
};

struct LeagueDTO : BaseDTO {
    RECORD(LeagueDTO, BaseDTO);
    FIELD(QString, Name, "name");
    FIELD(QString, ShortName, "short_name");
    FIELD(QString, Nickname, "nickname");
    FIELD(QString, Key, "key");
    FIELD(QString, Status, "status");
    FIELD(QString, Image, "image");
    FIELD(int, SortKey, "sort_key");
    FIELD(QString, Application, "app");
};

/// A card design; its key selects the view template.
struct TemplateDTO : BaseDTO {
    RECORD(TemplateDTO, BaseDTO);
    FIELD(QString, Name, "name", "");
    FIELD(QString, Description, "description", "");
    FIELD(int, Key, "key");
    FIELD(bool, IsBack, "back");
};

/// A 2D view template.
struct UITemplateDTO : BaseDTO {
    RECORD(UITemplateDTO, BaseDTO);
    FIELD(QString, Template, "template");
};

/// A 3D view template.
struct MeshTemplateDTO : BaseDTO {
    RECORD(MeshTemplateDTO, BaseDTO);
    FIELD(QString, Template, "template");
};

/// The card metadata that start-up loads.
struct BinderContextDTO {
    RECORD(BinderContextDTO);
    FIELD(std::optional<QList<AffiliationDTO>>, Affiliations, "affiliations");
    FIELD(std::optional<QList<DesignationDTO>>, Designations, "designations");
    /// The server's order is the display order.
    FIELD(std::optional<QList<ParallelDTO>>, Parallels, "parallels");
    FIELD(std::optional<QList<LeagueDTO>>, Leagues, "leagues");
    FIELD(std::optional<QList<TemplateDTO>>, Templates, "templates");
    FIELD(std::optional<QList<UITemplateDTO>>, UITemplates, "ui_templates");
    FIELD(std::optional<QList<MeshTemplateDTO>>, MeshTemplates, "mesh_templates");
    FIELD(std::optional<QList<CollectibleVfxDefinitionDTO>>, VfxDefinitions, "vfx_definitions");
};

/// A label in each language of the binder.
struct LabelDTO {
    RECORD(LabelDTO);
    FIELD(QString, English, "EN");
    FIELD(QString, German, "DE");
    FIELD(QString, Spanish, "ES");
};

struct CategoryDTO {
    RECORD(CategoryDTO);
    FIELD(QString, Label, "LABEL");
    /// A filter name.
    FIELD(QString, Filter, "FILTER_KEY");
    /// A sort name.
    FIELD(QString, Sort, "SORT_KEY");
};

struct FilterOptionDTO {
    RECORD(FilterOptionDTO);
    FIELD(Vexlin::Value, Option, "OPTION");
    FIELD(std::optional<LabelDTO>, OptionLabel, "OPTION_LABEL");
};

struct FilterDTO {
    RECORD(FilterDTO);
    /// The field of the request's filter.
    FIELD(QString, FilterKey, "FILTER_KEY");
    FIELD(std::optional<QList<FilterOptionDTO>>, FilterOptions, "FILTER_OPTIONS");
};

struct SortOptionDTO {
    RECORD(SortOptionDTO);
    /// A sort field, unlike the sort name of a category's "SORT_KEY".
    FIELD(QString, sortkey, "SORT_KEY");
    /// Ascending.
    FIELD(bool, option, "OPTION");
};

struct SortDTO {
    RECORD(SortDTO);
    FIELD(std::optional<LabelDTO>, Label, "SORT_LABEL");
    FIELD(std::optional<QList<SortOptionDTO>>, SortOptions, "SORT_OPTIONS");
};

struct ScreenCategoryDTO {
    RECORD(ScreenCategoryDTO);
    FIELD(QString, Category, "CATEGORY");
    FIELD(std::optional<QStringList>, Sorts, "SORTS");
    FIELD(std::optional<QStringList>, Filters, "FILTERS");
};

struct ScreenBinderSettingsDTO {
    RECORD(ScreenBinderSettingsDTO);
    /// A collection mode.
    FIELD(QString, Mode, "MODE");
    FIELD(std::shared_ptr<QList<ScreenCategoryDTO>>, Categories, "CATEGORIES");
};

/// What the card browser offers: categories, filters and sorts by name, and the settings of each screen.
struct BinderSettingsDTO {
    RECORD(BinderSettingsDTO);
    FIELD(std::optional<StringMap<CategoryDTO>>, Categories, "binder_categories");
    FIELD(std::optional<StringMap<FilterDTO>>, Filters, "binder_filters");
    FIELD(std::optional<StringMap<SortDTO>>, Sorts, "binder_sorts");
    FIELD(std::optional<StringMap<std::shared_ptr<ScreenBinderSettingsDTO>>>, Screens, "screens");
};

/// The answer of the binder's context.
struct BinderContextData {
    RECORD(BinderContextData);
    FIELD(std::shared_ptr<BinderContextDTO>, contextDto, "context");
    FIELD(std::shared_ptr<BinderSettingsDTO>, binderSettingsDto, "binder_settings");
};

} // namespace Vexlin::Collectibles
