#include "sandbox/frame/Api.h"
#include "sandbox/wording/Wording.h"

namespace Vexlin::Sandbox {
namespace {

/// The words of the preference centre, which are worded in the language that the app asks for.
struct Words {
    const char* title;
    const char* description;
    const char* allowAll;
    const char* rejectAll;
    const char* groupsTitle;
    const char* save;
    const char* tracking;
    const char* trackingDescription;
    const char* analytics;
    const char* analyticsDescription;
    const char* ads;
    const char* adsDescription;
    const char* fraud;
    const char* fraudDescription;
    const char* sessionCookies;
    const char* sessionCookiesDescription;
    const char* adCookies;
    const char* adCookiesDescription;
};

const Words English{
    "Your privacy choices",
    "We use data to run the app, to learn how it is used and to show offers that suit you. Choose what you "
    "allow; you can change it at any time in the settings.",
    "Allow all",
    "Reject all",
    "Manage consent preferences",
    "Confirm my choices",
    "Data tracking",
    "Lets us learn which screens and features collectors use.",
    "Usage analytics",
    "Counts of screens opened and buttons pressed, without your name.",
    "Personalised ads",
    "Offers chosen for the cards and teams you collect.",
    "Fraud prevention",
    "Keeps rewards and trades safe. This is always on.",
    "Session cookies",
    "Keep you signed in to the app's web pages. These are always on.",
    "Advertising cookies",
    "Remember which offers you have seen on the app's web pages.",
};

Object Group(const char* id, const char* name, const char* description, const char* status,
             const char* parent = nullptr) {
    Object group = Record({{"CustomGroupId", id},
                           {"GroupName", name},
                           {"GroupDescription", description},
                           {"showDescription", true},
                           {"Status", status},
                           {"Type", "BRANCH"},
                           {"isParent", parent == nullptr}});
    if (parent) {
        group["Parent"] = parent;
        group["ShowSubgroup"] = true;
        // The always-active sub-group has nothing to switch.
        group["parentShowSubgroupToggle"] = std::string_view(status) != "always active";
    }
    return group;
}

/// A group of cookies, which is listed only while it names cookies: none given at all, as in a centre that
/// leaves the list out, or some.
Object CookieGroup(const char* id, const char* name, const char* description, const char* status,
                   const char* parent, std::optional<Array> cookies) {
    Object group = Group(id, name, description, status, parent);
    group["Type"] = "COOKIE";
    if (cookies) {
        group["FirstPartyCookies"] = *cookies;
    }
    return group;
}

/// The texts and the consent groups that the app's consent popup shows: data tracking with a sub-group, and
/// personalised ads with one that is always active, session cookies that give no list, and advertising
/// cookies whose list is empty, which the popup leaves out.
Json PreferenceCenter(Call& call) {
    Array groups;
    groups.push_back(Group("APP02", English.tracking, English.trackingDescription, "inactive"));
    groups.push_back(Group("APP02-1", English.analytics, English.analyticsDescription, "inactive", "APP02"));
    groups.push_back(Group("APP03", English.ads, English.adsDescription, "inactive"));
    groups.push_back(Group("APP03-1", English.fraud, English.fraudDescription, "always active", "APP03"));
    groups.push_back(CookieGroup("APP03-2", English.sessionCookies, English.sessionCookiesDescription,
                                 "always active", "APP03", std::nullopt));
    groups.push_back(CookieGroup("APP03-3", English.adCookies, English.adCookiesDescription, "inactive",
                                 "APP03", Array()));
    Json answer = Record({{"titleText", English.title},
                          {"descriptionText", English.description},
                          {"acceptAllButtonShow", true},
                          {"acceptAllButtonText", English.allowAll},
                          {"rejectAllButtonShow", true},
                          {"rejectAllButtonText", English.rejectAll},
                          {"purposeListTitleText", English.groupsTitle},
                          {"savePreferencesButtonText", English.save},
                          {"groups", groups}});
    Reword(answer, LanguageNamed(TextAt(call.body, "language")));
    return answer;
}

const Service consent([](Api& api) {
    api.Get("config://consent/preference_center", PreferenceCenter).Public().Unwrapped();
});

} // namespace
} // namespace Vexlin::Sandbox
