#pragma once

#include "engine/tasks/Cancellation.h"
#include "features/contests/presentation/lineup/ContestLineupPorts.h"
#include "features/feed/presentation/embedded/RegularFeedController.h"
#include "features/feed/presentation/panel/FeedController.h"

namespace Vexlin {
class Button;
class TextItem;
class TransitionEnhanceable;
} // namespace Vexlin

namespace Vexlin::Contests {

/// The feed panel's frame: the comment button and the toggle between the small and the full panel.
class ContestFeedView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The size the user asks for: true for the full panel.
    Event<bool> ShowMaximizedSelected;

    void Show(bool commentsEnabled, bool maximized);
    void Hide();

protected:
    void Awake() override;

private:
    AUTHORED_REF(Button, commentButton);
    AUTHORED_REQUIRED(Button, maximizeButton);
    AUTHORED_REQUIRED(TextItem, maximizeButtonText);
    AUTHORED(QString, maximizeButtonName, "Social/Comments");
    AUTHORED(QString, minimizeButtonName, "Contests/LINEUP");

    bool isMaximized = false;
};

/// A contest's comment feed under another contest screen. It loads a contest's feed once, keeps it while the
/// same contest shows again, and forgets it after a feed error so that the next show tries again.
class ContestFeedController : public Component, public IContestFeedPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The feed's app error that takes the panel away.
    static constexpr int FeedUnavailableCode = 14005;

    using Component::Component;

    void Show(const QString& contestId);
    void Hide();

    void ShowFeed(const QString& feedSourceId) override { Show(feedSourceId); }
    void HideFeed() override { Hide(); }

    QString LastFeedContestId() const { return lastFeedContestId; }

protected:
    void Awake() override;

private:
    void UpdateFeed(const QString& contestId, CancellationToken token);
    void OnShowMaximizedSelected(bool expanded);
    void OnFeedFailed();
    void OnAppError(int code);

    AUTHORED_REQUIRED(ContestFeedView, contestFeedView);
    AUTHORED_REF(Feed::RegularFeedController, feedController);
    AUTHORED_REQUIRED(TransitionEnhanceable, feedViewEnhanceable);

    QString lastFeedContestId;
    bool isFeedViewMaximized = false;
    bool hasError = false;
    std::optional<CancellationSource> cancellationTokenSource;
};

} // namespace Vexlin::Contests
