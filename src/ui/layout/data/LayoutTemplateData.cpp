/*
 * Builds the records that describe one screen and keeps their small rules. A template joins a top,
 * a middle and a bottom section; the middle one carries the tabs, the header and a callback that
 * Init() uses up. A tab's label has two sources, a literal and a translation key, and each setter
 * empties the other source so that the latest call decides what Title() returns.
 */
#include "ui/layout/data/LayoutTemplateData.h"

#include "core/localization/I2Loc.h"

namespace Vexlin {

LayoutContainerData::LayoutContainerData(HeaderMode mode, bool showFrame, bool showBack, QString title,
                                         bool showTitle, std::optional<ActivityType> activityType)
    : headerMode(mode), title(std::move(title)), showFrame(showFrame), showBackButton(showBack),
      showTitle(showTitle), activity(activityType) {}

void LayoutContainerData::AddTab(const QString& displayTitle, const QString& tooltipKey, int index,
                                 FeatureState state, std::optional<ActivityType> activityType) {
    // Position i in each list describes the same tab. The index is stored as given and need not
    // equal that position: a first call with index 2 puts 2 at position 0 of tabIndices.
    tabTitles.append(displayTitle);
    sceneNames.append(tooltipKey);
    tabIndices.append(index);
    tabStates.append(state);
    tabActivities.append(activityType);
}

LayoutTemplateTopSection::LayoutTemplateTopSection(DisplayMode displayMode,
                                                   ProfileViewModelPtr profileViewModel)
    : displayMode(displayMode), profileViewModel(std::move(profileViewModel)) {}

LayoutTemplateMiddleSection::InitializationData::InitializationData(UrlBuilderPtr url, QString titleKey,
                                                                    QString tooltipKey, QString featureKey,
                                                                    std::optional<ActivityType> activityType)
    : url(std::move(url)), tooltipKey(std::move(tooltipKey)), featureKey(std::move(featureKey)),
      activityType(activityType), titleKey(std::move(titleKey)) {}

QString LayoutTemplateMiddleSection::InitializationData::Title() const {
    if (!title.isEmpty()) {
        return title;
    }
    // The key is translated on each call and the result is not kept.
    return titleKey.isEmpty() ? QString() : I2Loc::Get(titleKey);
}

void LayoutTemplateMiddleSection::InitializationData::SetTitle(const QString& text) {
    // With the key gone, setting an empty text leaves the tab untitled instead of falling back to
    // the old translation.
    titleKey.clear();
    title = text;
}

void LayoutTemplateMiddleSection::InitializationData::SetTitleKey(const QString& key) {
    // Title() prefers a literal, so after SetTitle("Shop") a new key would have no effect if
    // "Shop" stayed.
    title.clear();
    titleKey = key;
}

LayoutTemplateMiddleSection::LayoutTemplateMiddleSection(QList<TabList> data,
                                                         LayoutContainerData containerData,
                                                         int indexOfStartingUrlScene,
                                                         int indexOfStartingUrlCanvas,
                                                         const QString& animationInName)
    : initializationData(std::move(data)), layoutContainerData(std::move(containerData)),
      startingUrlSceneIndex(indexOfStartingUrlScene), startingUrlCanvasIndex(indexOfStartingUrlCanvas),
      transitionInAnimationName(animationInName) {}

void LayoutTemplateMiddleSection::Init() {
    // The member is emptied before the call, so a nested or later Init() does not run the callback
    // again, and one assigned during the call is kept for the next Init().
    if (const auto callback = std::exchange(InitializedCallback, {})) {
        callback();
    }
}

// The middle section is shared with whoever else holds the pointer, so changes made there show
// here too; the top and bottom sections are held by value.
LayoutTemplateData::LayoutTemplateData(LayoutTemplateTopSection top, LayoutTemplateMiddleSectionPtr middle,
                                       LayoutTemplateBottomSection bottom)
    : topSection(std::move(top)), middleSection(std::move(middle)), bottomSection(bottom) {}

} // namespace Vexlin
