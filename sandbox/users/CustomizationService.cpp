/*
 * Answers the customization endpoints: it lists the avatars and titles there are, returns the
 * customization records of profiles and changes what the caller wears. Avatars come from the
 * edition's catalogue and titles from a fixed table here, yet both are described in the same
 * shape. A selection is made on a copy of the caller's record, checked against the unlocked lists
 * in that record, and stored only once each choice has passed. A seed dresses the demo account and
 * the other collectors.
 */
#include "sandbox/frame/Api.h"
#include "sandbox/users/Collectors.h"
#include "sandbox/users/Customizations.h"
#include "sandbox/users/Profiles.h"

namespace Vexlin::Sandbox {
namespace {

// The order of the fields matters, since the table below fills them by position. A row may stop
// early and take the defaults: one with three values is a title open to all.
struct Title {
    QString id;
    QString slot; ///< "user_title1" or "user_title2"
    QString text;
    bool requiresUnlock = false;
    QString lockedVisibility = "disabled"; ///< How a title that has not been unlocked shows.
};

/// The first slot says what kind of collector, the second of what; they read as one phrase. Each slot has
/// titles for all, and titles to unlock that show greyed, as a riddle or not at all until then.
const std::vector<Title> Titles{
    {"title1-rookie", "user_title1", "Rookie"},
    {"title1-seasoned", "user_title1", "Seasoned"},
    {"title1-legendary", "user_title1", "Legendary", true},
    {"title1-mythic", "user_title1", "Mythic", true, "unknown"},
    {"title1-founding", "user_title1", "Founding", true, "hidden"},
    {"title2-collector", "user_title2", "Collector"},
    {"title2-trader", "user_title2", "Trader"},
    {"title2-completionist", "user_title2", "Completionist", true},
    {"title2-archivist", "user_title2", "Archivist", true, "unknown"},
    {"title2-tastemaker", "user_title2", "Tastemaker", true, "hidden"},
};

// The pointer leads into the constant table, so callers may keep it but not change what it points
// at. An empty or unknown id gives null; Choose tells the two apart by looking at the id itself.
const Title* FindTitle(const QString& id) {
    const auto found = std::ranges::find(Titles, id, &Title::id);
    return found == Titles.end() ? nullptr : &*found;
}

QString Acquisition(bool requiresUnlock) {
    return requiresUnlock ? "unlock" : "immediate";
}

} // namespace

// The "data" field is JSON written out as text, not a nested object, so a reader has to parse it a
// second time. The avatar's id serves as its image too.
Object DescribeAvatarDefinition(const Call& call, const Avatar& avatar) {
    return Record({
        {"id", avatar.id},
        {"app", call.app},
        {"name", avatar.name},
        {"customization_type", "avatar"},
        {"status", "active"},
        {"acquisition", Acquisition(avatar.requiresUnlock)},
        {"locked_visibility", avatar.lockedVisibility},
        {"is_default", avatar.isDefault},
        {"data", ToText(Serialize(Record({{"image", avatar.id}})).toStdString())},
    });
}

namespace {

// Nothing is filtered by caller or by lock: hidden titles are listed as well, and "acquisition"
// with "locked_visibility" tells the reader how to show them.
Json FindAvailable(Call& call) {
    Array definitions;
    for (const Avatar& avatar : call.Catalogue().avatars) {
        definitions.push_back(DescribeAvatarDefinition(call, avatar));
    }
    for (const Title& title : Titles) {
        // No title is a default, unlike an avatar: a new customization record starts with both
        // title slots unset.
        definitions.push_back(Record({
            {"id", title.id},
            {"app", call.app},
            {"name", title.text},
            {"customization_type", title.slot},
            {"status", "active"},
            {"acquisition", Acquisition(title.requiresUnlock)},
            {"locked_visibility", title.lockedVisibility},
            {"is_default", false},
            {"data", ToText(Serialize(Record({{"title", title.text}})).toStdString())},
        }));
    }
    return Record({{"customization_definitions", definitions}});
}

// The filter may name one profile as text or several as a list. One text becomes a list of one, so
// the callers have a single case to handle.
QStringList RequestedProfiles(const Call& call) {
    const Json& filter = ValueAt(ObjectAt(call.body, "filter_fields"), "profile_id");
    if (filter.is_string()) {
        return {ToText(filter.as_string())};
    }
    return TextsAt(ObjectAt(call.body, "filter_fields"), "profile_id");
}

Json Find(Call& call) {
    Array instances;
    for (const QString& profileId : RequestedProfiles(call)) {
        // An id without a profile is passed over, so the answer can hold fewer records than the
        // request has ids.
        if (const std::optional<Object> profile = Profiles(call).Find(profileId)) {
            instances.push_back(Profiles(call).CustomizationOf(profileId));
        }
    }
    return Record({{"customization_instances", instances}});
}

// Only the first requested id counts, and the caller's own stands in when there is none. No record
// is made here: that happened when the profile was created, in Profiles::AddCustomization.
Json FindCreate(Call& call) {
    const QStringList ids = RequestedProfiles(call);
    const QString profileId = ids.isEmpty() ? call.profileId : ids.front();
    call.RequireSelf(profileId);
    return Record({{"customization_instance", Profiles(call).CustomizationOf(profileId)}});
}

/// Refuses what the profile may not wear; null empties a title slot.
void Choose(Call& call, Object& customization, const QString& type, const Json& selection) {
    // A selection that is not text, null included, becomes an empty id.
    const QString id = selection.is_string() ? ToText(selection.as_string()) : QString();
    const std::string key = type.toStdString();
    // The name of the list is derived from the type, so "user_title1" reads
    // "user_title1_unlocked". These names must stay the same as those that
    // Profiles::AddCustomization writes.
    const QStringList unlocked = TextsAt(customization, key + "_unlocked");
    if (type == "avatar") {
        // An empty id has no exception here as it has for titles. It is looked up like any other,
        // so null does not take an avatar off.
        const Avatar* avatar = call.Catalogue().avatars.Find(id);
        if (!avatar) {
            throw ApiError::NotFound("There is no such avatar");
        }
        if (avatar->requiresUnlock && !unlocked.contains(id)) {
            throw ApiError::Forbidden("This avatar has not been unlocked");
        }
    } else if (type == "user_title1" || type == "user_title2") {
        const Title* title = FindTitle(id);
        // An empty id passes, to clear the slot. Any other must exist and belong to this slot:
        // "title2-trader" sent for "user_title1" is found, but its slot is "user_title2", so it is
        // refused.
        if (!id.isEmpty() && (!title || title->slot != type)) {
            throw ApiError::NotFound("There is no such title for this slot");
        }
        if (title && title->requiresUnlock && !unlocked.contains(id)) {
            throw ApiError::Forbidden("This title has not been unlocked");
        }
    } else {
        throw ApiError::Invalid("There is no such customization type");
    }
    // Reached only after the checks above. A cleared slot keeps its key with a null value instead
    // of losing the key.
    customization[key] = id.isEmpty() ? Json() : Json(ToJson(id));
}

Json Select(Call& call) {
    // This is a copy. Choose throws at the first refusal, before the Put below, so a request with
    // one good and one refused choice changes nothing in the store.
    Object customization = Profiles(call).CustomizationOf(call.profileId);
    const Json& types = ValueAt(call.body, "customization_type");
    const Json& selections = ValueAt(call.body, "customization_selection");
    if (types.is_string()) {
        Choose(call, customization, ToText(types.as_string()), selections);
    } else if (types.is_array() && selections.is_array() &&
               types.as_array().size() == selections.as_array().size()) {
        for (std::size_t index = 0; index < types.as_array().size(); ++index) {
            Choose(call, customization, TextsAt(call.body, "customization_type")[index],
                   selections.as_array()[index]);
        }
    } else {
        // Reached when the type is neither text nor a list, and when the lists differ in length,
        // such as two types with one selection. Two empty lists do not get here: they store the
        // record as it was.
        throw ApiError::Invalid("Each customization type needs its selection");
    }
    return Record(
        {{"customization_instance", call.Store("customization_instances").Put(std::move(customization))}});
}

// These choices go straight to the store without passing through Choose, so the ids must be kept
// in step with the table of titles by hand. The demo account wears two titles open to all, while
// its two unlocked ones stay free to be selected.
void DressCollectors(Call& call) {
    // The demo account has earned one title to unlock in each slot, one of them a hidden one.
    call.Store("customization_instances")
        .Change(DemoProfileId(call), {{"user_title1", "title1-seasoned"},
                                      {"user_title2", "title2-collector"},
                                      {"user_title1_unlocked", ToJson(QStringList{"title1-legendary"})},
                                      {"user_title2_unlocked", ToJson(QStringList{"title2-tastemaker"})}});
    for (const QString& profileId : CollectorProfileIds(call)) {
        call.Store("customization_instances").Change(profileId, {{"user_title1", "title1-rookie"}});
    }
}

const Service customization([](Api& api) {
    api.Post("users://customization_definitions/find_available", FindAvailable);
    api.Post("users://customization_instances/find", Find);
    api.Post("users://customization_instances/find_create", FindCreate);
    api.Post("users://customization_instances/select", Select);
    api.Seed("customization", DressCollectors, SeedStage::Content);
});

} // namespace
} // namespace Vexlin::Sandbox
