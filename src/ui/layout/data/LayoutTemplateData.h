#pragma once

#include "core/config/FeatureState.h"
#include "engine/events/OwnedCallback.h"
#include "engine/records/Value.h"
#include "ui/layout/data/LayoutModes.h"
#include "ui/navigation/UrlBuilder.h"
#include "ui/widgets/badges/ActivityType.h"

#include <functional>
#include <memory>
#include <optional>

namespace Vexlin::Profile {
struct ProfileViewModel;
} // namespace Vexlin::Profile

namespace Vexlin {

/// The profile that a screen's top bar shows; the profile feature defines it.
using ProfileViewModelPtr = std::shared_ptr<const Profile::ProfileViewModel>;

/// The header of the middle container: its kind, its title, its buttons and, once the screen is being built,
/// one entry per tab in each of the five tab lists.
struct LayoutContainerData {
    LayoutContainerData(HeaderMode mode, bool showFrame, bool showBack, QString title, bool showTitle,
                        std::optional<ActivityType> activityType);

    /// Appends one tab to all five lists at once, so that they always have the same length.
    void AddTab(const QString& displayTitle, const QString& tooltipKey, int index, FeatureState state,
                std::optional<ActivityType> activityType);

    HeaderMode headerMode;
    /// Shown in the Title and Standalone modes, when showTitle is set.
    QString title;
    QStringList tabTitles;
    /// The tooltip key of each tab, or its scene's name where it has none.
    QStringList sceneNames;
    QList<int> tabIndices;
    QList<FeatureState> tabStates;
    QList<std::optional<ActivityType>> tabActivities;
    int startingTab = 0;
    bool showFrame;
    bool showBackButton = true;
    bool showSettingsButton = false;
    bool showTooltip = true;
    bool showTitle = true;
    bool highlightTabs = true;
    /// The badge beside the title in Title mode.
    std::optional<ActivityType> activity;
    /// The action button of Standalone mode; None hides it.
    LayoutActionType actionType = LayoutActionType::None;
    /// Tracked when the settings button is tapped.
    QString analyticsEventTracker;
    OwnedCallback<> ActionCallback;
};

/// The profile bar above a screen.
class LayoutTemplateTopSection {
public:
    explicit LayoutTemplateTopSection(DisplayMode displayMode, ProfileViewModelPtr profileViewModel = {});

    DisplayMode GetDisplayMode() const { return displayMode; }
    void SetDisplayMode(DisplayMode mode) { displayMode = mode; }
    /// The profile that the bar shows; empty for the user's own.
    const ProfileViewModelPtr& GetProfileViewModel() const { return profileViewModel; }
    void SetProfileViewModel(ProfileViewModelPtr profile) { profileViewModel = std::move(profile); }

private:
    DisplayMode displayMode;
    ProfileViewModelPtr profileViewModel;
};

/// The bottom navigation bar under a screen.
struct LayoutTemplateBottomSection {
    explicit LayoutTemplateBottomSection(bool isVisible) : visible(isVisible) {}

    bool visible;
};

/// The feature scenes that fill a screen, one tab each, and the header above them. Navigation hands it to the
/// middle container, which fills in the header's tabs.
class LayoutTemplateMiddleSection : public ValueObject {
public:
    /// One tab: the scene that shows it and the data that the scene is opened with. It is a value: a copy
    /// never changes the row of the screen table it came from.
    struct InitializationData {
        InitializationData(UrlBuilderPtr url, QString titleKey, QString tooltipKey, QString featureKey,
                           std::optional<ActivityType> activityType);

        /// The literal title, else the translation of the title key; empty when there is neither.
        QString Title() const;
        void SetTitle(const QString& text);
        void SetTitleKey(const QString& key);

        /// "Scene/Path/Object"; its scene name is what precedes the first slash.
        UrlBuilderPtr url;
        /// The feature's own opening data, handed to the scene's initializer.
        Value initializationData;
        /// Called with the scene's object once it has been opened and initialised.
        ScreenCallback callback;
        /// Where it is empty, the scene's name stands in.
        QString tooltipKey;
        /// The tab's position among the screen's tabs, 0 to n - 1.
        int tabIndex = 0;
        /// An empty key, or one without a configured value, reads as On.
        QString featureKey;
        std::optional<ActivityType> activityType;
        LayoutActionType layoutActionType = LayoutActionType::None;
        OwnedCallback<> layoutActionCallback;
        QString titleKey;
        /// Wins over the title key.
        QString title;
    };

    using TabList = QList<InitializationData>;

    LayoutTemplateMiddleSection(QList<TabList> data, LayoutContainerData containerData,
                                int indexOfStartingUrlScene, int indexOfStartingUrlCanvas,
                                const QString& animationInName = {});

    /// Runs the callback that navigation left, once.
    void Init();

    /// Set by navigation; run when the first scene of the screen has been merged into the container.
    OwnedCallback<> InitializedCallback;
    /// One list per scene to load, in tab order; each holds the tabs whose objects live in that scene.
    QList<TabList> initializationData;
    LayoutContainerData layoutContainerData;
    int startingUrlSceneIndex = -1;
    int startingUrlCanvasIndex = -1;
    /// Played when the container comes in; navigation sets it from its target.
    QString transitionInAnimationName;
};

using LayoutTemplateMiddleSectionPtr = std::shared_ptr<LayoutTemplateMiddleSection>;

/// One screen of the middle layout container: the profile bar above it, its tabs and header, and whether the
/// bottom bar shows. Screen factories make a fresh one for every navigation.
class LayoutTemplateData : public ValueObject {
public:
    LayoutTemplateData(LayoutTemplateTopSection top, LayoutTemplateMiddleSectionPtr middle,
                       LayoutTemplateBottomSection bottom);

    LayoutTemplateTopSection topSection;
    LayoutTemplateMiddleSectionPtr middleSection;
    LayoutTemplateBottomSection bottomSection;
};

using LayoutTemplateDataPtr = std::shared_ptr<LayoutTemplateData>;

} // namespace Vexlin
