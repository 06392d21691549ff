/*
 * Maps the route of a deep link to the translated text for its button, and supplies one general
 * text beside the table. The lookup that uses both lives in the base class.
 */
#include "features/store/business/ProductDeepLinkLookup.h"

#include "core/localization/I2Loc.h"

namespace Vexlin::Store {

StringMap<QString> ProductDeepLinkLookup::CreateDictionary() const {
    // Several routes may share a term: "store", "currencystore" and "product" all read as the
    // store. The route is the key, so each may appear only once with effect.
    const std::pair<const char*, const char*> routes[] = {
        {"collection", "NavMenu/COLLECTION"}, {"sets", "Sets/SET"},
        {"store", "NavMenu/STORE"},           {"currencystore", "NavMenu/STORE"},
        {"product", "NavMenu/STORE"},         {"fusion", "NavMenu/FUSION"},
        {"crafting2", "NavMenu/FUSION"},      {"trade", "NavMenu/TRADES"},
        {"tradefeed", "Social/Fan Feed"},     {"news", "NavMenu/NEWS"},
        {"article", "Common/Article"},        {"wheel", "NavMenu/WHEEL"},
        {"claim", "NavMenu/CLAIMS"},          {"inbox", "NavMenu/NOTIFICATIONS"},
        {"missions", "NavMenu/MISSIONS"},     {"home", "NavMenu/HOME"},
        {"awards", "NavMenu/AWARDS"},         {"profile", "ProfileMenu/PROFILE"},
        {"contests", "NavMenu/CONTESTS"},     {"trophies", "NavMenu/TROPHIES"},
        {"ads", "Common/GET_FREE_CURRENCY"},  {"campaigns", "NavMenu/EVENTS"},
        {"http", "Common/GO_TO_URL"},         {"https", "Common/GO_TO_URL"},
        {"progressions", "NavMenu/SEASON"},   {"upgrades", "NavMenu/UPGRADES"},
    };
    StringMap<QString> labels;
    for (const auto& [route, term] : routes) {
        // Terms are translated while the map is built, so it holds texts in the language of that
        // moment and has to be built again to follow a change.
        labels.Set(route, I2Loc::Get(term));
    }
    return labels;
}

QString ProductDeepLinkLookup::DefaultValue() const {
    // Unlike the table's texts, this one is translated anew on each call.
    return I2Loc::Get("Common/VIEW");
}

} // namespace Vexlin::Store
