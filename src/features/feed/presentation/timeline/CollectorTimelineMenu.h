#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "engine/controls/Sprite.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "features/feed/presentation/FeedPorts.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/data/LayoutTemplateData.h"
#include "ui/layout/screens/ScreenControllerBase.h"

#include <QSet>
#include <QUrl>

namespace Vexlin {
class Button;
class Canvas;
class TabBar;
} // namespace Vexlin

namespace Vexlin::Feed {

class CollectorTimelinePostsController;

/// How the post editor opens: the kind of post, the cards or the collection it starts with, and what the
/// opener hears when the user leaves or has posted.
class CollectorTimelinePostEditorData : public ValueObject {
public:
    /// Cards with their counts, in order.
    QList<std::pair<Collectibles::CollectibleModelPtr, int>> Collectibles;
    std::optional<FeedCuratedCollection> Collection;
    TimelinePostInfoType PostType = TimelinePostInfoType::Regular;
    bool ShowBack = false;
    OwnedCallback<> OnCancel;
    OwnedCallback<TimelinePostPtr> OnCreated;
};

/// The timeline screens that other features open.
struct TimelineScreens {
    static LayoutTemplateDataPtr
    GetCollectorTimelinePostCreationScreen(std::shared_ptr<CollectorTimelinePostEditorData> data);
    static void OpenPostEditor(std::shared_ptr<CollectorTimelinePostEditorData> data, bool replaceCurrent);
};

/// One button of the new-post menu and the kind of post it starts.
class TimelinePostButtonInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A `TimelinePostInfoType`.
    AUTHORED(int, postType, 0);
    AUTHORED_REF(Button, button);
};

/// The new-post menu: one button for each kind of post.
class CollectorTimelinePostsMenuScreenView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<TimelinePostInfoType> PostTypeSelected;

protected:
    void Awake() override;

private:
    AUTHORED_LIST(TimelinePostButtonInfo, createPostButtons);
};

/// Starts a new post of the kind the user picks, after a collection is chosen for a curated one, and tells
/// its opener of the post made (or of none).
class CollectorTimelinePostsMenuScreenController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    class Data : public ValueObject {
    public:
        OwnedCallback<TimelinePostPtr> OnCompleted;
    };

    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

protected:
    void Awake() override;

private:
    void OnPostTypeSelected(TimelinePostInfoType type);
    void OpenEditor(TimelinePostInfoType type, std::optional<FeedCuratedCollection> collection);

    AUTHORED_REQUIRED(CollectorTimelinePostsMenuScreenView, timelinePostsMenuScreenView);

    std::shared_ptr<Data> data;
};

/// One mode of the timeline screen: its list, the canvas it draws on and its tab's icon.
class TimelineModeCanvasInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// 0 public, 1 personal.
    AUTHORED(int, mode, 0);
    AUTHORED_REF(CollectorTimelinePostsController, controller);
    AUTHORED_REF(Canvas, canvas);
    AUTHORED(QUrl, icon);
};

/// The timeline screen's frame: the public and the personal list, each on its own canvas, under a tab for
/// each; after a post from the public list it shows the personal one.
class CollectorTimelinePostsModesControllers : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Value& initializerData) override;
    void TransitionOut() override;

protected:
    void Awake() override;
    void ShowDataLoading() override {}
    void OnCanvasVisible() override;
    void OnCanvasInvisible() override;

private:
    void SetMode(int mode, bool forceReset);

    AUTHORED_REF(TabBar, tabBar);
    AUTHORED_LIST(TimelineModeCanvasInfo, viewModeInfoMap);

    QList<Sprite> modeSprites;
    QSet<CollectorTimelinePostsController*> initializedControllers;
    QString profileId;
};

} // namespace Vexlin::Feed
