#pragma once

#include "features/articles/data/ArticleModel.h"

namespace Vexlin::Articles {

/// The article types the list screens filter on: each filter's type label, as the server knows it, and the
/// term that names it. A filter's place in `Order` is its key in the filter popup.
struct ArticleFilters {
    static const QList<ArticleFilterType>& Order();
    static QString TypeLabel(ArticleFilterType filter);
    static QString NameKey(ArticleFilterType filter);
    static QStringList TypeLabels(const QList<ArticleFilterType>& filters);
    /// "News/ALL_ARTICLES" for none or all of them, else their labels joined by "/".
    static QString Title(const QList<ArticleFilterType>& filters);
    /// The filters that a screen was opened with; none for any other data.
    static QList<ArticleFilterType> FromOpeningData(const Value& data);
};

} // namespace Vexlin::Articles
