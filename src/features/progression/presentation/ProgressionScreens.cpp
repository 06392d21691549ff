#include "features/progression/presentation/ProgressionScreens.h"

#include "core/localization/I2Loc.h"
#include "features/progression/business/ProgressionManager.h"
#include "ui/layout/LayoutTemplate.h"
#include "ui/layout/screens/LayoutDefinitions.h"

namespace Vexlin::Progression {
namespace {

/// One tab under the plain header: the way back and no title, as the seasons name themselves in their own tab
/// bar.
LayoutTemplateDataPtr OneTab(LayoutDefinitions::InitializationData row, const Value& data, DisplayMode top) {
    const auto tab = LayoutDefinitions::GetDefinition(std::move(row), data, {}, 0, QString(), std::nullopt);
    LayoutContainerData container(HeaderMode::Default, true, true, {}, true, std::nullopt);
    auto middle = std::make_shared<LayoutTemplateMiddleSection>(QList<LayoutDefinitions::TabList>{{tab}},
                                                                container, 0, 0);
    return std::make_shared<LayoutTemplateData>(LayoutTemplateTopSection(top, nullptr), middle,
                                                LayoutTemplateBottomSection(true));
}

} // namespace

LayoutTemplateDataPtr ProgressionScreens::GetProgressionScreen(const QString& progressionId) {
    if (const auto manager = ProgressionManager::Instance()) {
        manager->ProgressionDeeplinkId = progressionId;
        // The seasons are on their way while the screen comes in.
        manager->PrefetchProgressionHubData();
    }
    return OneTab(LayoutDefinitions::Rows().progressionData, {},
                  LayoutTemplate::NewNavigationTopSectionHiddenOverride());
}

LayoutTemplateDataPtr ProgressionScreens::GetProgressionLevelDetailsScreen(ProgressionModelPtr model,
                                                                           int index) {
    return OneTab(LayoutDefinitions::Rows().progressionLevelDetailData,
                  Value::Box(ProgressionLevelDetailsData{std::move(model), index}), DisplayMode::Small);
}

} // namespace Vexlin::Progression
