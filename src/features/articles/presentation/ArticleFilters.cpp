/*
 * Fixed tables that turn article filters into labels and terms, plus helpers that build a screen
 * title and read the opening data. Order is the shared reference: its positions serve as keys, and
 * its size tells Title when all filters are chosen.
 */
#include "features/articles/presentation/ArticleFilters.h"

#include "core/localization/I2Loc.h"

namespace Vexlin::Articles {

const QList<ArticleFilterType>& ArticleFilters::Order() {
    using enum ArticleFilterType;
    // Built once and then shared. Moving an entry changes its key in the popup, and a filter left
    // out would also lower the count that Title compares with.
    static const QList<ArticleFilterType> order{
        Content, CommunityAnnouncements, DevAnnouncements, VipInfo, Misc, HowToPlay};
    return order;
}

QString ArticleFilters::TypeLabel(ArticleFilterType filter) {
    switch (filter) {
    case ArticleFilterType::Content:
        return "Collectibles";
    case ArticleFilterType::CommunityAnnouncements:
        return "Community Announcements";
    case ArticleFilterType::DevAnnouncements:
        return "Dev Announcements";
    case ArticleFilterType::VipInfo:
        return "VIP Info";
    case ArticleFilterType::Misc:
        return "Misc";
    case ArticleFilterType::HowToPlay:
        return "How to Play";
    }
    // Reached only by a value outside the named cases, which yields a null string.
    return {};
}

QString ArticleFilters::NameKey(ArticleFilterType filter) {
    switch (filter) {
    case ArticleFilterType::Content:
        return "News/CONTENT";
    case ArticleFilterType::CommunityAnnouncements:
        return "News/COMMUNITY_ANNOUNCEMENTS";
    case ArticleFilterType::DevAnnouncements:
        return "News/DEV_ANNOUNCEMENTS";
    case ArticleFilterType::VipInfo:
        return "News/VIP_INFO";
    case ArticleFilterType::Misc:
        return "News/MISCELLANEOUS";
    case ArticleFilterType::HowToPlay:
        return "News/HOW_TO_PLAY";
    }
    return {};
}

// Keeps the order and any duplicates of the input, which Title then shows as they come.
QStringList ArticleFilters::TypeLabels(const QList<ArticleFilterType>& filters) {
    QStringList labels;
    for (const ArticleFilterType filter : filters) {
        labels.append(TypeLabel(filter));
    }
    return labels;
}

QString ArticleFilters::Title(const QList<ArticleFilterType>& filters) {
    // Compares counts and not contents: six entries or more read as all. Content and Misc alone
    // give "Collectibles/Misc".
    if (filters.isEmpty() || filters.size() >= Order().size()) {
        return I2Loc::Get("News/ALL_ARTICLES");
    }
    return TypeLabels(filters).join('/');
}

QList<ArticleFilterType> ArticleFilters::FromOpeningData(const Value& data) {
    // Unbox gives a null pointer when the data holds another type, which becomes an empty list.
    const auto* filters = data.Unbox<QList<ArticleFilterType>>();
    return filters ? *filters : QList<ArticleFilterType>();
}

} // namespace Vexlin::Articles
