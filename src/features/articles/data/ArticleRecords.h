#pragma once

#include "engine/records/Record.h"
#include "engine/text/DateTime.h"
#include "features/feed/data/FeedRecords.h"

#include <memory>
#include <optional>

namespace Vexlin::Articles {

/// One piece of an article's body. `Data` keeps the kind's own fields unparsed until a typed model reads
/// them.
struct WidgetData {
    RECORD(WidgetData);
    FIELD(QString, ArticleId, "article_id");
    FIELD(Value, Data, "data");
    FIELD(QString, Id, "id");
    FIELD(QString, Type, "type");
    /// A reward widget's claim state: "unclaimed", "claimed" or "expired".
    FIELD(QString, Status, "status");
};

struct ViewData {
    RECORD(ViewData);
    FIELD(int, TotalViews, "total_views");
    FIELD(int, UniqueViews, "unique_views");
};

/// A news article as the server sends it. The summaries of a list leave `Widgets` out.
struct ArticleData : Feed::BaseArticleData {
    RECORD(ArticleData, Feed::BaseArticleData);
    FIELD(QString, Type, "type");
    FIELD(QString, HeaderImage, "header_image");
    FIELD(QString, HeaderImageSqr, "header_image_sqr");
    FIELD(DateTime, PublishAt, "publish_at");
    /// The ranking date: lists are sorted on it, newest first; one ahead of now pins the article.
    FIELD(DateTime, CalculatedDate, "calculated_date");
    FIELD(bool, EnableFeed, "enable_feed");
    /// Only the user's own comments show.
    FIELD(bool, HiddenFeed, "hidden_feed");
    FIELD(QString, FeedId, "feed_id");
    FIELD(int, Likes, "likes");
    FIELD(bool, Liked, "liked");
    FIELD(std::optional<QList<WidgetData>>, Widgets, "widgets");
    FIELD(std::optional<Feed::FeedDefinitionData>, FeedData, "feed_definition");
    FIELD(std::optional<ViewData>, Views, "views");
    FIELD(bool, Viewed, "viewed", true);
};

using ArticleDataPtr = std::shared_ptr<ArticleData>;

} // namespace Vexlin::Articles
