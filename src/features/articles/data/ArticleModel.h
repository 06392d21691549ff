#pragma once

#include "engine/records/Value.h"
#include "features/articles/data/ArticleRecords.h"

namespace Vexlin::Articles {

/// The read view of one article that every list cell and screen holds. Models made from one record share
/// it, so a like, a read mark or a claimed reward made through one shows in all of them.
class ArticleModel : public ValueObject {
public:
    explicit ArticleModel(ArticleDataPtr data) : data(std::move(data)) {}

    const ArticleDataPtr& Data() const { return data; }

    QString ArticleId() const { return data->Id; }
    QString Title() const { return data->Title; }
    QString Type() const { return data->Type; }
    bool HasHeaderImage() const { return !data->HeaderImage.isEmpty(); }
    bool HasHeaderImageSqr() const { return !data->HeaderImageSqr.isEmpty(); }
    QString HeaderImageURL() const { return data->HeaderImage; }
    QString HeaderSqrImageURL() const { return data->HeaderImageSqr; }
    /// How long ago it was published, with the month alone for older ones.
    QString PublishTime() const;
    DateTime CalculatedDate() const { return data->CalculatedDate; }
    int Likes() const { return data->Likes; }
    bool Liked() const { return data->Liked; }
    const QList<WidgetData>& Widgets() const;
    QList<WidgetData>& MutableWidgets();
    bool HasDetailData() const { return data->Widgets && !data->Widgets->isEmpty(); }
    bool CommentingAllowed() const { return data->EnableFeed; }
    bool FeedHidden() const { return data->HiddenFeed; }
    QString FeedId() const { return data->FeedId; }
    int CommentCount() const;
    std::optional<int> UniqueViews() const;
    std::optional<int> TotalViews() const;
    bool Viewed() const { return data->Viewed; }
    void SetViewed(bool viewed) { data->Viewed = viewed; }
    /// Pinned: its ranking date lies ahead.
    bool IsPinned() const;
    /// Some widget is a reward; with `unclaimedOnly`, one still to claim.
    bool HasClaimable(bool unclaimedOnly) const;

    /// The like shown before the server has answered: sets the state and moves the count by one.
    void ForceIncrementLikes(bool increment);

private:
    ArticleDataPtr data;
};

using ArticleModelPtr = std::shared_ptr<ArticleModel>;
using ArticleList = QList<ArticleModelPtr>;

/// Wraps each record, keeping the order.
ArticleList ToModels(const QList<ArticleData>& records);

/// What any feature opens the article detail screen with.
struct ArticleInitializationData : ValueObject {
    ArticleInitializationData(ArticleModelPtr model, bool commentButtonClicked)
        : Model(std::move(model)), CommentButtonClicked(commentButtonClicked) {}

    ArticleModelPtr Model;
    /// Opened from a comment button: the screen opens on the comments.
    bool CommentButtonClicked = false;
};

using ArticleInitializationDataPtr = std::shared_ptr<ArticleInitializationData>;

/// The article type filters of the list screens.
enum class ArticleFilterType {
    Content = 0,
    CommunityAnnouncements,
    DevAnnouncements,
    VipInfo,
    Misc,
    HowToPlay
};

} // namespace Vexlin::Articles
