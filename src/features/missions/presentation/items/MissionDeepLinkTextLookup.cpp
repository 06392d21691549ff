/*
 * Gives the localized words for the button of a mission's link, keyed by the link's route, with
 * one general word for routes that are not in the table.
 */
#include "features/missions/presentation/items/MissionDeepLinkTextLookup.h"

#include "core/localization/I2Loc.h"

namespace Vexlin::Missions {

StringMap<QString> MissionDeepLinkTextLookup::CreateDictionary() const {
    StringMap<QString> texts;
    // Each text is looked up while the table is built, so the table holds finished words in the
    // language of that moment, not terms.
    texts.Set("collection", I2Loc::Get("Missions/GO_SHARE"));
    texts.Set("store", I2Loc::Get("Missions/GO_COLLECT"));
    // This route and the next share one text.
    texts.Set("fusion", I2Loc::Get("Missions/GO_FUSE"));
    texts.Set("crafting2", I2Loc::Get("Missions/GO_FUSE"));
    texts.Set("trade", I2Loc::Get("Missions/GO_TRADE"));
    texts.Set("wheel", I2Loc::Get("Missions/GO_SPIN"));
    texts.Set("news", I2Loc::Get("Missions/GO_COMMENT"));
    texts.Set("home", I2Loc::Get("Missions/VIEW_HOME"));
    texts.Set("tradefeed", I2Loc::Get("Missions/VIEW_TRADEFEED"));
    texts.Set("sets", I2Loc::Get("Missions/VIEW_SETS"));
    texts.Set("profile", I2Loc::Get("Missions/VIEW_PROFILE"));
    texts.Set("trophies", I2Loc::Get("Missions/VIEW_TROPHIES"));
    texts.Set("contests", I2Loc::Get("Missions/VIEW_CONTESTS"));
    texts.Set("upgrades", I2Loc::Get("Missions/GO_TO_UPGRADES"));
    return texts;
}

QString MissionDeepLinkTextLookup::DefaultValue() const {
    return I2Loc::Get("Common/GO");
}

} // namespace Vexlin::Missions
