/*
 * Names the JSON keys of the percentile table. The same keys serve the service's answer and the
 * copy kept in the preferences, so after a key is renamed, a copy stored earlier no longer
 * supplies that field.
 */
#pragma once

#include "engine/records/Record.h"

namespace Vexlin::CollectionScore {

/// One published table of collection-score thresholds, at every fifth percentile and at 99 and 100.
struct CollectionScorePercentileData {
    RECORD(CollectionScorePercentileData);
    FIELD(QString, Id, "id");
    FIELD(QString, App, "app");
    FIELD(int, InactiveDaysLimit, "inactive_days_limit");
    // The request sorts by this same key to get the newest table first.
    FIELD(QString, CreatedAtDate, "created_at");
    FIELD(QString, ModifiedAtDate, "modified_at");
    // `CollectionScorePercentile` lists these thresholds by hand in this order; a new one must be
    // added there as well, along with its place in the index-to-percentile rule.
    FIELD(double, Percentile0, "percentile_0");
    FIELD(double, Percentile5, "percentile_5");
    FIELD(double, Percentile10, "percentile_10");
    FIELD(double, Percentile15, "percentile_15");
    FIELD(double, Percentile20, "percentile_20");
    FIELD(double, Percentile25, "percentile_25");
    FIELD(double, Percentile30, "percentile_30");
    FIELD(double, Percentile35, "percentile_35");
    FIELD(double, Percentile40, "percentile_40");
    FIELD(double, Percentile45, "percentile_45");
    FIELD(double, Percentile50, "percentile_50");
    FIELD(double, Percentile55, "percentile_55");
    FIELD(double, Percentile60, "percentile_60");
    FIELD(double, Percentile65, "percentile_65");
    FIELD(double, Percentile70, "percentile_70");
    FIELD(double, Percentile75, "percentile_75");
    FIELD(double, Percentile80, "percentile_80");
    FIELD(double, Percentile85, "percentile_85");
    FIELD(double, Percentile90, "percentile_90");
    FIELD(double, Percentile95, "percentile_95");
    FIELD(double, Percentile99, "percentile_99");
    FIELD(double, Percentile100, "percentile_100");
};

} // namespace Vexlin::CollectionScore
