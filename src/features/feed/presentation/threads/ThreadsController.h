#pragma once

#include "core/analytics/AnalyticsManager.h"
#include "core/prefs/PlayerPrefRecord.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/feed/data/FeedService.h"
#include "features/feed/presentation/FeedPorts.h"
#include "features/feed/presentation/list/FeedList.h"
#include "ui/layout/data/IInitializer.h"

#include <QUrl>

namespace Vexlin {
class Button;
class Image;
class SceneObject;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Feed {

class FeedController;

/// The thread screen's header: the source the thread belongs to, which its button opens.
class ThreadsView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> ThreadSourceButtonClicked;

    void SetTitleText(const QString& text);
    void ToggleTitleText(bool shown);
    void SetSourceImage(const QUrl& image);
    const QUrl& ArticleSprite() const { return articleSprite; }
    const QUrl& EventSprite() const { return eventSprite; }

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, threadSourceButton);
    AUTHORED_REF(TextItem, threadSourceTitleText);
    AUTHORED_REQUIRED(Image, threadSourceImage);
    AUTHORED_REQUIRED(SceneObject, threadSourceRoot);
    AUTHORED(QUrl, articleSprite);
    AUTHORED(QUrl, eventSprite);
};

/// One thread: its root post followed by every reply, oldest first, with a header naming its source.
class ThreadsController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto FeedSourceName = "thread";

    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}
    void LoadThreadSource();
    Task<std::optional<FeedList::Posts>> FindFeedAsync(FeedList::Request request, CancellationToken token);
    FeedList::Posts GeneratePosts(const std::optional<FeedService::FeedShowThreadResponse>& response,
                                  int page);

    /// The record of the thread most recently opened with one; the same for every thread screen of the run.
    static PlayerPrefRecord<DateTime>*& LastCommentTimePlayerPref();
    /// Forgets it, as at the start of a run.
    static void ResetLastCommentTimePlayerPref() { LastCommentTimePlayerPref() = nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Task<> ShowCommentsAsync();
    /// Page `page` of the thread as the list counts it: the root takes the first place of page 1, so every
    /// later page starts one reply further back on the server's pages.
    Task<std::optional<FeedList::Posts>> LoadPage(std::shared_ptr<FeedService::FeedShowThreadRequest> request,
                                                  CancellationToken token);
    Task<> ShowHeader(FeedService::FeedShowThreadResponse answer);
    AnalyticsMetadata Metadata(const FeedPostModelPtr& post) const;

    AUTHORED_REQUIRED(FeedList, feedList);
    AUTHORED_REQUIRED(ThreadsView, threadsView);
    AUTHORED_REQUIRED(FeedController, feedController);
    AUTHORED(int, pageCount, 150);

    std::optional<FeedArticle> articleModel;
    FeedPostModelPtr post;
    bool showThreadTitle = false;
    CancellationSource cancellationTokenSource;
};

/// The threads the user takes part in, most recently active first, each as its root post with an unread
/// dot; opening one marks it read and opens the thread.
class ThreadsInboxController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto FeedSourceName = "inbox";

    using Component::Component;

    Task<std::optional<FeedList::Posts>> FindFeedAsync(FeedList::Request request, CancellationToken token);
    static FeedList::Posts
    GeneratePosts(const std::optional<FeedService::FeedThreadsForProfileResponse>& response);
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> InitializeAsync();

    AUTHORED_REQUIRED(FeedList, feedList);
    AUTHORED_REQUIRED(FeedController, feedController);
    AUTHORED(int, pageCount, 150);

    bool init = false;
    CancellationSource cancellationTokenSource;
};

} // namespace Vexlin::Feed
