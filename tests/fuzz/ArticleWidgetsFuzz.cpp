// Server answers of articles: found and recent articles with their widgets of every kind, a claimed widget
// reward and a widget's status read again, read into records and then into the models that the article
// screen shows.

#include "features/articles/data/ArticleService.h"
#include "features/articles/data/WidgetModels.h"
#include "features/articles/data/WidgetService.h"
#include "tests/fuzz/FuzzInput.h"

using namespace Vexlin;
using namespace Vexlin::Articles;
using namespace Vexlin::Fuzzing;

namespace {

/// Asks a widget what its view asks. A claimable widget's reward shows only once it has been read.
void LookAt(const WidgetData& record) {
    const WidgetModelPtr widget = CreateTypedModel(record);
    // A record may yield no model, and then there is nothing to look at.
    if (!widget) {
        return;
    }
    // A model of the wrong kind would be cast to the wrong branch below, so the mismatch is
    // reported together with the record.
    if (widget->WidgetType() != record.Type) {
        Fail("A widget's model is of another kind than its record.", ToJsonBytes(record));
    }
    // The first cast that fits decides which getters run. Their results are dropped on purpose:
    // the calls are there to run the code on odd values.
    if (const auto* text = dynamic_cast<const TextWidgetModel*>(widget.get())) {
        text->TextData();
    } else if (const auto* link = dynamic_cast<const LinkWidgetModel*>(widget.get())) {
        link->LinkText();
        link->LinkUrl();
    } else if (const auto* video = dynamic_cast<const VideoWidgetModel*>(widget.get())) {
        video->Url();
        video->Width();
        video->Looped();
    } else if (const auto* image = dynamic_cast<const ImageWidgetModel*>(widget.get())) {
        image->Url();
    } else if (const auto* showcase = dynamic_cast<const CollectibleShowcaseWidgetModel*>(widget.get())) {
        showcase->Collectibles();
    } else if (const auto* claimable = dynamic_cast<const ClaimableWidgetModel*>(widget.get())) {
        if (claimable->Redeemable) {
            claimable->Redeemable->NumUniqueItems();
            claimable->Redeemable->HasAny();
            claimable->Redeemable->DoesExpire();
        }
    }
}

// Runs the getters of the article, then passes each widget record to the overload above.
void LookAt(const ArticleModel& article) {
    article.PublishTime();
    article.HasDetailData();
    article.CommentCount();
    article.UniqueViews();
    article.TotalViews();
    article.IsPinned();
    article.HasClaimable(true);
    for (const WidgetData& widget : article.Widgets()) {
        LookAt(widget);
    }
}

// An answer that cannot be read, or lacks its data or its list, ends here quietly; the checks
// apply to what was read.
void ReadArticles(const QByteArray& answer) {
    const auto read = ReadAnswer<ArticleService::ArticleFindResponse>(answer);
    if (!read || !read->Data || !read->Data->Articles) {
        return;
    }
    const ArticleList articles = ToModels(*read->Data->Articles);
    // Each record must give exactly one model: three records, three models.
    if (articles.size() != read->Data->Articles->size()) {
        Fail("Articles were lost or gained on their way into models.");
    }
    for (const ArticleModelPtr& article : articles) {
        LookAt(*article);
        const int likes = article->Likes();
        // Asks for the opposite of the current state. An article with 5 likes that is not yet
        // liked is told to count one, and any result other than 5 passes; neither direction nor
        // size is checked.
        article->ForceIncrementLikes(!article->Liked());
        if (article->Likes() == likes) {
            Fail("A like did not move the count of likes.");
        }
    }
}

void ReadClaim(const QByteArray& answer) {
    if (const auto read = ReadAnswer<std::shared_ptr<Redemption::RedemptionResponseData>>(answer);
        read && read->Data) {
        read->Data->ToString();
    }
}

// The widget in a status answer takes the same path as a widget inside an article.
void ReadStatus(const QByteArray& answer) {
    if (const auto read = ReadAnswer<std::shared_ptr<WidgetService::ClaimableWidgetUpdateData>>(answer);
        read && read->Data) {
        LookAt(read->Data->WidgetUpdate);
    }
}

} // namespace

// Entry point that libFuzzer calls repeatedly in one process, each time with one input. The static
// table is built on the first call, and returning 0 is the normal result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Reader readers[] = {ReadArticles, ReadClaim, ReadStatus};
    ReadWithOneOf(readers, data, size);
    return 0;
}
