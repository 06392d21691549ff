#include "sandbox/frame/Api.h"
#include "sandbox/users/Collectors.h"

namespace Vexlin::Sandbox {
namespace {

constexpr auto Definitions = "guide_definitions";
constexpr auto Progress = "guide_progress";
constexpr auto Finished = "finished";
constexpr auto Skipped = "skipped";

/// Every edition offers these; the collection improvements belong to one edition alone.
const QStringList SharedTypes{"FTUE", "InspectMode", "Notification", "Trade"};
constexpr auto EditionOfImprovements = "zezezuve";

/// The reports that each guide makes as the app tells it: one for each step that reports, the last included.
const QHash<QString, int> ReportedSteps{
    {"FTUE", 5}, {"InspectMode", 2}, {"Notification", 1}, {"Trade", 1}, {"CollectionImprovements", 1}};

/// Definitions name their edition in lower case, but for one that names it as the app spells it, so that
/// the app's match of either is used.
QString AppAsStored(const QString& app) {
    if (app == EditionOfImprovements) {
        return app.left(1).toUpper() + app.mid(1);
    }
    return app;
}

void Define(Call& call, const QString& type, bool active = true) {
    const QString id = "guide-" + call.app + '-' + type.toLower() + (active ? "" : "-retired");
    call.Store(Definitions)
        .Put(Record({{"id", id},
                     {"app", AppAsStored(call.app)},
                     {"guide_type", type},
                     {"version", 1},
                     {"active", active}}));
}

/// A retired first-time guide comes first, so that only the active one of a type is taken.
void SeedDefinitions(Call& call) {
    Define(call, "FTUE", false);
    for (const QString& type : SharedTypes) {
        Define(call, type);
    }
    if (call.app == EditionOfImprovements) {
        Define(call, "CollectionImprovements");
    }
}

QString ProgressId(const QString& profileId, const QString& type) {
    return profileId + '/' + type;
}

/// The caller's guides of this type are done with, finished or skipped.
void Close(Call& call, const QString& profileId, const QString& type, const char* state, int lastStep) {
    call.Store(Progress).Put(Record({{"id", ProgressId(profileId, type)},
                                     {"profile_id", profileId},
                                     {"guide_type", type},
                                     {"state", state},
                                     {"last_step_completed", lastStep}}));
}

/// The demo collector came through the first-time guide long ago.
void SeedDemoProgress(Call& call) {
    Close(call, DemoProfileId(call), "FTUE", Finished, 5);
}

std::vector<Object> OfThisEdition(const Call& call) {
    std::vector<Object> definitions;
    for (Object& definition : call.Store(Definitions).All()) {
        if (TextAt(definition, "app").toLower() == call.app) {
            definitions.push_back(std::move(definition));
        }
    }
    return definitions;
}

bool IsClosed(const Call& call, const QString& type) {
    const std::optional<Object> progress = call.Store(Progress).Find(ProgressId(call.profileId, type));
    return progress && !TextAt(*progress, "state").isEmpty();
}

Json AvailableDefinitions(Call& call) {
    Array offered;
    for (Object& definition : OfThisEdition(call)) {
        if (!IsClosed(call, TextAt(definition, "guide_type"))) {
            offered.push_back(std::move(definition));
        }
    }
    return Record({{"guide_definitions", offered}});
}

/// The definitions that a title (edition, then type) names; nothing in the app asks.
Json Start(Call& call) {
    const QString title = RequiredText(call.body, "title").toLower();
    Array named;
    for (Object& definition : OfThisEdition(call)) {
        const QString type = TextAt(definition, "guide_type").toLower();
        if (title == call.app + type || title == call.app + type + "qa") {
            named.push_back(std::move(definition));
        }
    }
    return Record({{"guide_definitions", named}});
}

Object DefinitionOfThisEdition(Call& call, const QString& id) {
    const Object definition = call.Store(Definitions).At(id);
    if (TextAt(definition, "app").toLower() != call.app) {
        throw ApiError::NotFound("There is no such guide in this edition");
    }
    return definition;
}

Json StepCompleted(Call& call) {
    const Object definition = DefinitionOfThisEdition(call, RequiredText(call.body, "guide_definition_id"));
    const QString type = TextAt(definition, "guide_type");
    const int step = IntAt(call.body, "step_completed", 0, {0, ReportedSteps.value(type)});
    if (FlagAt(call.body, "completed")) {
        Close(call, call.profileId, type, Finished, step);
    } else {
        call.Store(Progress).Put(Record({{"id", ProgressId(call.profileId, type)},
                                         {"profile_id", call.profileId},
                                         {"guide_type", type},
                                         {"last_step_completed", step}}));
    }
    return Record({{"last_step_completed", step}});
}

Json Skip(Call& call) {
    const QString type = RequiredText(call.body, "guide_type");
    const std::vector<Object> definitions = OfThisEdition(call);
    const bool known = std::ranges::any_of(
        definitions, [&](const Object& definition) { return TextAt(definition, "guide_type") == type; });
    if (!known) {
        throw ApiError::NotFound("There is no such guide in this edition");
    }
    const std::optional<Object> progress = call.Store(Progress).Find(ProgressId(call.profileId, type));
    Close(call, call.profileId, type, Skipped, progress ? IntAt(*progress, "last_step_completed") : 0);
    return Record({{"skipped", true}});
}

const Service guide([](Api& api) {
    api.Seed(Definitions, SeedDefinitions, SeedStage::Definitions);
    api.Seed("demo guides", SeedDemoProgress);
    api.Get("campaigns://guide/get_available_definitions", AvailableDefinitions);
    api.Post("campaigns://guide/start", Start);
    api.Post("campaigns://guide/step_completed", StepCompleted);
    api.Post("campaigns://guide/skip", Skip);
});

} // namespace
} // namespace Vexlin::Sandbox
