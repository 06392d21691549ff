/*
 * Works out the article values that take more than reading one field, and makes the local changes
 * to likes and widgets. Both go through the shared record, whose widgets, views and feed may be
 * absent.
 */
#include "features/articles/data/ArticleModel.h"

#include "core/time/DateTimeUtility.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Articles {

QString ArticleModel::PublishTime() const {
    return UIUtility::GetTimestampFromUtc(data->PublishAt, UIUtility::DateAbbreviationType::MonthOnly);
}

const QList<WidgetData>& ArticleModel::Widgets() const {
    // Outlives the call, so a reference can be returned even when the record has no widgets.
    static const QList<WidgetData> none;
    return data->Widgets ? *data->Widgets : none;
}

QList<WidgetData>& ArticleModel::MutableWidgets() {
    if (!data->Widgets) {
        // Creates the list on first use; HasDetailData stays false until a widget is added.
        data->Widgets.emplace();
    }
    return *data->Widgets;
}

int ArticleModel::CommentCount() const {
    return data->FeedData ? data->FeedData->RootPostCount + data->FeedData->ReplyPostCount : 0;
}

std::optional<int> ArticleModel::UniqueViews() const {
    return data->Views ? std::optional(data->Views->UniqueViews) : std::nullopt;
}

std::optional<int> ArticleModel::TotalViews() const {
    return data->Views ? std::optional(data->Views->TotalViews) : std::nullopt;
}

bool ArticleModel::IsPinned() const {
    return data->CalculatedDate > DateTimeUtility::UtcNow();
}

// Reads the raw status, so a reward that is not yet available still counts as unclaimed.
bool ArticleModel::HasClaimable(bool unclaimedOnly) const {
    for (const WidgetData& widget : Widgets()) {
        if (widget.Type == "claimable_widget" && (!unclaimedOnly || widget.Status == "unclaimed")) {
            return true;
        }
    }
    return false;
}

void ArticleModel::ForceIncrementLikes(bool increment) {
    data->Liked = increment;
    // Moves on every call, whatever Liked held: 10 becomes 11 on true, and one call with false
    // restores 10.
    data->Likes += increment ? 1 : -1;
}

ArticleList ToModels(const QList<ArticleData>& records) {
    ArticleList models;
    models.reserve(records.size());
    for (const ArticleData& record : records) {
        // Copies the record, so models from separate calls share nothing.
        models.append(std::make_shared<ArticleModel>(std::make_shared<ArticleData>(record)));
    }
    return models;
}

} // namespace Vexlin::Articles
