/*
 * Maps a popup class to the name of the factory field that holds its template, so that factories
 * which store templates differently can share one table.
 */
#include "ui/popups/PopupFactory.h"

#include <QHash>

namespace Vexlin {

// The table is built on the first call and kept. The names returned are string literals, so
// callers may hold the pointer without owning it.
const char* PopupFactory::TemplateFieldOf(const QMetaObject& popupClass) {
    // One row for each popup class; the factories declare a field of that name.
    static const QHash<QByteArray, const char*> fields{
        {"Vexlin::PopupWindow", "configurablePopup"},
        {"Vexlin::PopupPanel", "genericPopup"},
        {"Vexlin::CommentEntryPopup", "commentEntryPopup"},
        {"Vexlin::ContestRestrictedPopup", "contestRestrictedPopup"},
        {"Vexlin::ButtonListPopup", "buttonListPopup"},
        {"Vexlin::ButtonListWithImagePopup", "buttonListWithImagePopup"},
        {"Vexlin::AttachWindowPopup", "attachWindowPopup"},
        {"Vexlin::InputFieldPopup", "inputFieldPopup"},
        {"Vexlin::CommunityGuidelinesPopup", "communityGuidelinesPopup"},
        {"Vexlin::MailItemPopup", "mailPopup"},
        {"Vexlin::CraftingRequirementsPopup", "craftingRequirementsPopup"},
        {"Vexlin::SignupGiveawaysBonusPopup", "signupGiveawaysBonusPopup"},
        {"Vexlin::GeneratingImagePopup", "generatingImagePopup"},
        {"Vexlin::MenuPopup", "menuPopup"},
        {"Vexlin::EarnCurrencyPopup", "earnCurrencyPopup"},
        {"Vexlin::TheaterModePopup", "theaterModePopup"},
        {"Vexlin::DropdownPopup", "dropdownPopup"},
        {"Vexlin::ToggleListPopup", "toggleListPopup"},
        {"Vexlin::ToggleGroupListPopup", "toggleGroupListPopup"},
        {"Vexlin::SortFilterPopup", "sortFilterPopup"},
        {"Vexlin::ReportController", "reportPopup"},
        {"Vexlin::CollectionScore::CollectionScorePopup", "collectionScorePopup"},
        {"Vexlin::Progression::ProgressionSeasonInfoPopup", "seasonInfoPopup"},
        {"Vexlin::Progression::PurchaseProgressionSeasonPassPopup", "seasonPassPopup"},
        {"Vexlin::Fusion::FusionRewardsPopup", "fusionRewardsPopup"},
    };
    // Qt's class name includes the namespaces, so a key must be fully qualified:
    // "Vexlin::MenuPopup" gives "menuPopup", while "MenuPopup" alone gives null. Base classes are
    // not tried, so a subclass needs its own row.
    return fields.value(popupClass.className(), nullptr);
}

} // namespace Vexlin
