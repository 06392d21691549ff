#pragma once

#include "engine/records/Record.h"

#include <memory>
#include <optional>

namespace Vexlin::Collectibles {

/// The upgrade configuration of one upgradeable set variant: its levels above the base card, each with the
/// traits a card may take there.
struct UpgradeFiltersData {
    RECORD(UpgradeFiltersData);

    struct Icon {
        RECORD(Icon);
        /// An HTML colour.
        FIELD(QString, Color, "color");
        FIELD(QString, Image, "image");
    };

    struct Option {
        RECORD(Option);
        FIELD(QString, Name, "name");
        FIELD(QString, LayerDefinitionId, "layer_definition_id");
        /// "special" marks a hit.
        FIELD(QString, Celebration, "celebration");
        FIELD(std::optional<Icon>, FilterIcon, "filter_icon");
    };

    struct Level {
        RECORD(Level);
        FIELD(int, level);
        FIELD(int, LayerDepth, "layer_depth");
        FIELD(QString, Name, "name");
        FIELD(std::optional<QList<Option>>, Options, "options");
    };

    struct Subject {
        RECORD(Subject);
        FIELD(QString, SubjectName, "subject_name");
        FIELD(QString, SubjectId, "subject_id");
    };

    /// Ascending; the first is level 2.
    FIELD(std::optional<QList<Level>>, Levels, "levels");
    FIELD(std::optional<QList<Subject>>, BaseSubjects, "base_subjects");
};

/// One variant's upgrade configuration, as cards and the upgrade screens read it.
class UpgradeFiltersModel {
public:
    explicit UpgradeFiltersModel(std::shared_ptr<const UpgradeFiltersData> data) : data(std::move(data)) {}

    std::optional<QList<UpgradeFiltersData::Level>> Levels() const {
        return data ? data->Levels : std::nullopt;
    }
    std::optional<QList<UpgradeFiltersData::Subject>> BaseSubjects() const {
        return data ? data->BaseSubjects : std::nullopt;
    }

private:
    std::shared_ptr<const UpgradeFiltersData> data;
};

using UpgradeFiltersModelPtr = std::shared_ptr<const UpgradeFiltersModel>;

} // namespace Vexlin::Collectibles
