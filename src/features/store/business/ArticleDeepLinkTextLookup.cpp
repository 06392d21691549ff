/*
 * Maps each in-app route to the caption of a link to it, with a general caption as the default.
 */
#include "features/store/business/ArticleDeepLinkTextLookup.h"

#include "core/localization/I2Loc.h"

namespace Vexlin::Store {

StringMap<QString> ArticleDeepLinkTextLookup::CreateDictionary() const {
    // Several routes may share one term: store, product and currencystore all get the text of
    // News/VIEW_STORE.
    const std::pair<const char*, const char*> routes[] = {
        {"collection", "News/VIEW_COLLECTION"},
        {"store", "News/VIEW_STORE"},
        {"product", "News/VIEW_STORE"},
        {"currencystore", "News/VIEW_STORE"},
        {"fusion", "News/VIEW_FUSION"},
        {"crafting2", "News/VIEW_FUSION"},
        {"missions", "News/VIEW_MISSIONS"},
        {"wheel", "News/VIEW_WHEEL"},
        {"inbox", "News/VIEW_INBOX"},
        {"claim", "News/VIEW_INBOX"},
        {"sets", "News/VIEW_SETS"},
        {"awards", "News/VIEW_AWARDS"},
        {"profile", "News/VIEW_PROFILE"},
        {"upgrades", "NavMenu/UPGRADES"},
    };
    StringMap<QString> labels;
    // The map holds finished translations rather than terms, so the text is that of the language
    // in force when this ran.
    for (const auto& [route, term] : routes) {
        labels.Set(route, I2Loc::Get(term));
    }
    return labels;
}

QString ArticleDeepLinkTextLookup::DefaultValue() const {
    return I2Loc::Get("Common/VIEW");
}

} // namespace Vexlin::Store
