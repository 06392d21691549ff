/*
 * Builds the route labels by asking the store's lookup for each route in a fixed list, and gives
 * the localized "Common/VIEW" text as the default.
 */
#include "features/fusion/presentation/hub/FusionDeepLinkLookup.h"

#include "core/localization/I2Loc.h"
#include "features/store/business/ProductDeepLinkLookup.h"

namespace Vexlin::Fusion {

StringMap<QString> FusionDeepLinkLookup::CreateDictionary() const {
    const QStringList routes{"collection",   "sets",     "store",     "currencystore", "product", "fusion",
                             "crafting2",    "trade",    "tradefeed", "news",          "article", "wheel",
                             "claim",        "inbox",    "missions",  "home",          "awards",  "profile",
                             "contests",     "trophies", "ads",       "campaigns",     "http",    "https",
                             "progressions", "upgrades"};
    StringMap<QString> labels;
    // The list decides which routes get an entry: one left out has none here, even if the store's
    // lookup has a text for it.
    for (const QString& route : routes) {
        labels.Set(route, Store::ProductDeepLinkLookup::Instance()->GetText(route));
    }
    return labels;
}

QString FusionDeepLinkLookup::DefaultValue() const {
    return I2Loc::Get("Common/VIEW");
}

} // namespace Vexlin::Fusion
