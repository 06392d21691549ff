/*
 * Leads a collector from choosing a kind of post to the editor, and switches the timeline between
 * its personal and public modes. The menu's view raises the chosen type, and its controller asks
 * for a collection first when the type is Curated, then opens the editor in the menu's place with
 * the opener's callback passed along. The modes controller keeps one canvas and posts controller
 * per mode; SetMode is the single path by which a mode is shown, whether at opening, on a tab
 * click or after a post was added. Mode numbers double as tab positions, so the two must stay in
 * step.
 */
#include "features/feed/presentation/timeline/CollectorTimelineMenu.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "engine/controls/Button.h"
#include "engine/geometry/Canvas.h"
#include "engine/text/EnumNames.h"
#include "features/feed/presentation/timeline/CollectorTimelinePostsController.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/layout/LayoutTemplate.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/tabs/TabBar.h"

namespace Vexlin::Feed {

LayoutTemplateDataPtr TimelineScreens::GetCollectorTimelinePostCreationScreen(
    std::shared_ptr<CollectorTimelinePostEditorData> data) {
    // The editor titles itself; the bar above it makes way, as on the menu that opens it.
    const bool showBack = data && data->ShowBack;
    // The editor's data travels inside the tab's Value; a null pointer is allowed and merely means
    // no back button.
    const auto tab =
        LayoutDefinitions::GetDefinition(LayoutDefinitions::Rows().collectorTimelinePostCreationData,
                                         Value(data), {}, 0, QString("Common/Back"), std::nullopt);
    LayoutContainerData container(HeaderMode::Default, true, showBack, {}, true, std::nullopt);
    auto middle = std::make_shared<LayoutTemplateMiddleSection>(QList<LayoutDefinitions::TabList>{{tab}},
                                                                container, 0, 0);
    return std::make_shared<LayoutTemplateData>(
        LayoutTemplateTopSection(LayoutTemplate::NewNavigationTopSectionHiddenOverride(), {}), middle,
        LayoutTemplateBottomSection(true));
}

void TimelineScreens::OpenPostEditor(std::shared_ptr<CollectorTimelinePostEditorData> data,
                                     bool replaceCurrent) {
    NavigateOptions options;
    // When true, the current screen leaves the stack, so going back from the editor skips it. The
    // menu opens the editor this way.
    options.removeCurrentFromStack = replaceCurrent;
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    GetCollectorTimelinePostCreationScreen(std::move(data)), options);
}

// The menu.

void CollectorTimelinePostsMenuScreenView::Awake() {
    // Curated posts need both the feature to be exactly On and a way to pick a collection. This is
    // read once, on waking, so SelectCuratedCollection must be set before then for the button to
    // stay.
    const bool curated =
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_CURATED_COLLECTIONS,
                                              FeatureState::On) == FeatureState::On &&
        FeedPorts::SelectCuratedCollection;
    for (const Ref<TimelinePostButtonInfo>& info : createPostButtons) {
        if (!info || !info->button) {
            continue;
        }
        const auto type = TimelinePostInfoType(info->postType);
        if (type == TimelinePostInfoType::Curated && !curated) {
            info->button->Object()->SetActive(false);
        }
        // The type is captured by value, so each button keeps its own after the loop has moved on.
        info->button->Clicked.Add(this, [this, type] { PostTypeSelected.Raise(type); });
    }
}

void CollectorTimelinePostsMenuScreenController::Awake() {
    timelinePostsMenuScreenView->PostTypeSelected.Add(
        this, &CollectorTimelinePostsMenuScreenController::OnPostTypeSelected);
}

void CollectorTimelinePostsMenuScreenController::Initialize(const Value& initializerData) {
    // May leave data null; OpenEditor then opens an editor that reports to nobody.
    data = initializerData.AsObject<Data>();
}

void CollectorTimelinePostsMenuScreenController::OnPostTypeSelected(TimelinePostInfoType type) {
    // Other types need nothing more than the type itself, so their editor opens at once.
    if (type != TimelinePostInfoType::Curated) {
        OpenEditor(type, std::nullopt);
        return;
    }
    if (FeedPorts::SelectCuratedCollection) {
        FeedPorts::SelectCuratedCollection(OwnedCallback<std::optional<FeedCuratedCollection>>(
            this, [this](const std::optional<FeedCuratedCollection>& collection) {
                // Without a chosen collection no editor opens and the menu stays where it is.
                if (collection) {
                    OpenEditor(TimelinePostInfoType::Curated, collection);
                }
            }));
    }
}

void CollectorTimelinePostsMenuScreenController::OpenEditor(TimelinePostInfoType type,
                                                            std::optional<FeedCuratedCollection> collection) {
    auto editor = std::make_shared<CollectorTimelinePostEditorData>();
    editor->PostType = type;
    editor->Collection = std::move(collection);
    // The editor takes the menu's place, so the answer goes straight to whoever opened the menu; that
    // callback ends with its own owner.
    if (data && data->OnCompleted) {
        const OwnedCallback<TimelinePostPtr> completed = data->OnCompleted;
        // This wrapper holds a copy of the callback and nothing of the menu, which is gone from
        // the stack by the time the editor is cancelled. Tied to the menu's lifetime it could end
        // before it was needed. A cancelled editor answers with a null post, a finished one with
        // the post created.
        editor->OnCancel = OwnedCallback<>(Lifetime::Forever(), [completed] { completed(nullptr); });
        editor->OnCreated = completed;
    }
    TimelineScreens::OpenPostEditor(editor, true);
}

// The two modes.

void CollectorTimelinePostsModesControllers::Awake() {
    ScreenControllerBase::Awake();
    Init(PopupManager::Instance());
    if (tabBar) {
        tabBar->tabClicked.Add(this, [this](int index) { SetMode(index, false); });
    }
    // Puts the icons in order of mode, whatever the order of viewModeInfoMap: entries for mode 1
    // and then 0 still give the icon of 0 first. A mode without an entry gets an empty sprite, so
    // that the icon after it keeps its place.
    for (const int mode : {0, 1}) {
        Sprite icon;
        for (const Ref<TimelineModeCanvasInfo>& info : viewModeInfoMap) {
            if (info && info->mode == mode) {
                icon = info->icon.isEmpty() ? Sprite() : Sprite::Load(info->icon);
                break;
            }
        }
        modeSprites.append(icon);
    }
    for (const Ref<TimelineModeCanvasInfo>& info : viewModeInfoMap) {
        // A post added in another mode switches to the personal one. The reset is forced because
        // that controller may already be initialized, and SetMode would otherwise show it without
        // loading again.
        if (info && info->controller && info->mode != int(CollectorTimelinePostsController::Mode::PERSONAL)) {
            info->controller->PostAdded.Add(this, [this](const TimelinePostPtr&) {
                SetMode(int(CollectorTimelinePostsController::Mode::PERSONAL), true);
            });
        }
    }
}

void CollectorTimelinePostsModesControllers::Initialize(const Value& initializerData) {
    // Forgetting the controllers makes each one initialize again when its mode is next shown, so
    // nothing from an earlier opening is kept.
    initializedControllers.clear();
    const auto* ids = initializerData.Unbox<std::tuple<QString, QString>>();
    profileId = ids ? std::get<0>(*ids) : QString();
    const auto profiles = Profile::ProfileManager::Instance();
    // The empty id is ruled out first, since a missing one would otherwise equal the id of a user
    // who has none. Opening "a" as user "a" gives PERSONAL; opening "b", or passing no ids, gives
    // PUBLIC.
    const bool own = profiles && !profileId.isEmpty() && profileId == profiles->ProfileId();
    SetMode(int(own ? CollectorTimelinePostsController::Mode::PERSONAL
                    : CollectorTimelinePostsController::Mode::PUBLIC),
            false);
}

void CollectorTimelinePostsModesControllers::TransitionOut() {
    // OnCanvasVisible shows the bar again.
    tabBar.SetActive(false);
}

void CollectorTimelinePostsModesControllers::OnCanvasVisible() {
    tabBar.SetActive(true);
}

void CollectorTimelinePostsModesControllers::OnCanvasInvisible() {
    tabBar.SetActive(true);
}

void CollectorTimelinePostsModesControllers::SetMode(int mode, bool forceReset) {
    // A frame without its tab bar shows the mode it is given, and no way to switch.
    if (tabBar) {
        tabBar->Init(mode, {FeatureState::On, FeatureState::On}, {QString(), QString()}, modeSprites, {},
                     true);
    }
    Ref<TimelineModeCanvasInfo> chosen;
    for (const Ref<TimelineModeCanvasInfo>& info : viewModeInfoMap) {
        // The first entry for the mode wins, as it does for the icons in Awake.
        if (info && !chosen && info->mode == mode) {
            chosen = info;
        }
    }
    // The other canvases are turned off before the chosen one is turned on, so two modes aren't
    // enabled together. If no entry has this mode, they all end up off.
    for (const Ref<TimelineModeCanvasInfo>& info : viewModeInfoMap) {
        if (info && info != chosen && info->canvas) {
            info->canvas->SetCanvasEnabled(false);
        }
    }
    if (chosen && chosen->controller) {
        if (chosen->canvas) {
            chosen->canvas->SetCanvasEnabled(true);
        }
        CollectorTimelinePostsController* controller = chosen->controller.Get();
        // A controller is initialized the first time its mode is shown, and going back and forth
        // between tabs then keeps what it has loaded. forceReset overrides that.
        if (!initializedControllers.contains(controller) || forceReset) {
            const auto profiles = Profile::ProfileManager::Instance();
            const bool personal = mode == int(CollectorTimelinePostsController::Mode::PERSONAL);
            // The personal mode is given the user's own id; the public mode gets an empty Value.
            controller->Initialize(personal && profiles ? Value(profiles->ProfileId()) : Value());
            initializedControllers.insert(controller);
        }
    }
    // Sent on each call of SetMode, so the first mode shown and the switch after a new post count
    // as well as tab clicks. The mode's name is put in lower case, as in
    // "CollectorTimelinePosts.personal.TabClicked".
    AnalyticsManager::TrackEvent("CollectorTimelinePosts." +
                                 EnumName(CollectorTimelinePostsController::Mode(mode)).toLower() +
                                 ".TabClicked");
}

} // namespace Vexlin::Feed
