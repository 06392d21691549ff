/*
 * Gives each deep link route its fixed word, to be compared with the host that DeepLinkManager
 * cuts from a link. The host is put into lower case before any comparison, so the words here must
 * be in lower case too; one with a capital would never match.
 */
#pragma once

namespace Vexlin {

/// The route words of deep links: the host, before the first colon.
struct DeepLinkConstants {
    static constexpr auto USER_COLLECTION = "collection";
    static constexpr auto SETS = "sets";
    static constexpr auto STORE = "store";
    static constexpr auto CURRENCYSTORE = "currencystore";
    static constexpr auto PRODUCT = "product";
    static constexpr auto FUSION = "fusion";
    static constexpr auto TRADE = "trade";
    static constexpr auto TRADEFEED = "tradefeed";
    static constexpr auto NEWS = "news";
    static constexpr auto ARTICLE = "article";
    static constexpr auto PRIZEWHEEL = "wheel";
    static constexpr auto CLAIM = "claim";
    static constexpr auto INBOX = "inbox";
    static constexpr auto MISSIONS = "missions";
    static constexpr auto HOME = "home";
    static constexpr auto AWARDS = "awards";
    static constexpr auto PROFILE = "profile";
    static constexpr auto CONTESTS = "contests";
    static constexpr auto TROPHIES = "trophies";
    static constexpr auto ADS = "ads";
    static constexpr auto THREADS = "threads";
    static constexpr auto CAMPAIGNS = "campaigns";
    // A word may hold digits, underscores and hyphens after its first letter. A blank or other
    // sign would cut it short when the link is extracted from an outside address.
    static constexpr auto CURATED_COLLECTIONS = "curated_collections";
    static constexpr auto TIMELINE = "timeline";
    static constexpr auto IAM = "iam";
    static constexpr auto PROGRESSIONS = "progressions";
    static constexpr auto UPGRADES = "upgrades";
    static constexpr auto FUSION_IMPROVEMENTS = "crafting2";
    // A web address splits at its first colon like any link, so its scheme ends up as the host and
    // the rest, from the slashes on, as arguments.
    static constexpr auto HTTP = "http";
    static constexpr auto HTTPS = "https";
};

} // namespace Vexlin
