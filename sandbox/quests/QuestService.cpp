#include "sandbox/frame/Api.h"
#include "sandbox/quests/QuestActivity.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/users/Collectors.h"

// Missions: definitions by periodicity, and per profile one instance of each for the running period. A
// period's instances are made on the first request that finds them missing, so periods roll over by
// themselves. Tasks count what the activity routine reports; their counts are stored in the instance.

namespace Vexlin::Sandbox {
namespace {

constexpr auto Definitions = "quest_definitions";
constexpr auto Instances = "quest_instances";
constexpr int NothingToClaim = 13600;

/// The running period of a periodicity, by UTC: its key and its end. A permanent mission has one period.
std::pair<QString, QDateTime> PeriodOf(const QString& periodicity, const QDateTime& now) {
    const QDate today = now.toUTC().date();
    const auto midnight = [](const QDate& date) { return QDateTime(date, QTime(0, 0), Qt::UTC); };
    if (periodicity == "daily") {
        return {today.toString(Qt::ISODate), midnight(today.addDays(1))};
    }
    if (periodicity == "weekly") {
        const QDate monday = today.addDays(1 - today.dayOfWeek());
        return {"week-" + monday.toString(Qt::ISODate), midnight(monday.addDays(7))};
    }
    if (periodicity == "monthly") {
        const QDate first(today.year(), today.month(), 1);
        return {first.toString("yyyy-MM"), midnight(first.addMonths(1))};
    }
    if (periodicity == "yearly") {
        return {QString::number(today.year()), midnight(QDate(today.year() + 1, 1, 1))};
    }
    return {"always", {}};
}

bool OfferedTo(const Call& call, const Object& definition) {
    const QString app = TextAt(definition, "app");
    return TextAt(definition, "status") == "active" && (app.isEmpty() || app == call.app);
}

QString InstanceId(const Call& call, const QString& profileId, const Object& definition) {
    return call.app + '/' + profileId + '/' + TextAt(definition, "id") + '/' +
           PeriodOf(TextAt(definition, "periodicity"), call.Now()).first;
}

/// The definition as the app reads it, without the tasks that the instance carries.
Object Public(Object definition) {
    definition.erase("tasks");
    return definition;
}

/// The running period's instance of every mission on offer, made where missing.
std::vector<Object> Generate(Call& call, const QString& profileId) {
    std::vector<Object> current;
    Collection instances = call.Store(Instances);
    for (const Object& definition : call.Store(Definitions).All()) {
        if (!OfferedTo(call, definition)) {
            continue;
        }
        const QString id = InstanceId(call, profileId, definition);
        if (std::optional<Object> instance = instances.Find(id)) {
            current.push_back(*instance);
            continue;
        }
        Array tasks;
        for (const Json& task : ArrayAt(definition, "tasks")) {
            tasks.push_back(Record(
                {{"completed_count", IntAt(task.as_object(), "initial_count")}, {"task_definition", task}}));
        }
        current.push_back(instances.Put(Record({{"id", id},
                                                {"app", call.app},
                                                {"profile_id", profileId},
                                                {"quest_definition_id", TextAt(definition, "id")},
                                                {"status", "in_progress"},
                                                {"started_at", call.Now()},
                                                {"created_at", call.Now()},
                                                {"task_instances", tasks}})));
    }
    return current;
}

bool IsDone(const Object& instance) {
    for (const Json& task : ArrayAt(instance, "task_instances")) {
        const Object& record = task.as_object();
        if (IntAt(record, "completed_count") < IntAt(ObjectAt(record, "task_definition"), "required_count")) {
            return false;
        }
    }
    return true;
}

Object Describe(const Call& call, Object instance) {
    if (TextAt(instance, "status") != "claimed") {
        instance["status"] = ToJson(QString(IsDone(instance) ? "claimable" : "in_progress"));
    }
    instance["quest_definition"] =
        Public(call.Store(Definitions).At(TextAt(instance, "quest_definition_id")));
    instance.erase("app");
    return instance;
}

/// Seconds until each periodicity's missions expire, by the sandbox's clock.
Object TimeLeft(const Call& call, const std::vector<Object>& instances) {
    Object left;
    for (const Object& instance : instances) {
        const Object definition = call.Store(Definitions).At(TextAt(instance, "quest_definition_id"));
        const QString periodicity = TextAt(definition, "periodicity");
        const QDateTime end = PeriodOf(periodicity, call.Now()).second;
        if (end.isValid()) {
            left[periodicity.toStdString()] = call.Now().secsTo(end);
        }
    }
    return left;
}

Json Answer(Call& call) {
    const std::vector<Object> current = Generate(call, call.profileId);
    return Record({{"quest_instances",
                    ListOf(current, [&](const Object& instance) { return Describe(call, instance); })},
                   {"time_left", TimeLeft(call, current)}});
}

Json Claim(Call& call) {
    call.RequireSelf(RequiredText(call.body, "profile_id"));
    const std::optional<Object> found =
        call.Store(Instances).Find(RequiredText(call.body, "quest_instance_id"));
    if (!found) {
        throw ApiError(NothingToClaim, "There is no such mission to claim");
    }
    call.RequireSelf(TextAt(*found, "profile_id"));
    Object instance = *found;
    if (TextAt(instance, "status") == "claimed" || !IsDone(instance)) {
        throw ApiError(NothingToClaim, "This mission has nothing to claim");
    }
    Update(instance, {{"status", "claimed"}, {"completed_at", call.Now()}, {"modified_at", call.Now()}});
    call.Store(Instances).Put(instance);
    const Object definition = call.Store(Definitions).At(TextAt(instance, "quest_definition_id"));
    return Record({{"redemption_response", Grant(call, call.profileId, ObjectAt(definition, "redeemable"))}});
}

Json ClaimableCount(Call& call) {
    int count = 0;
    for (const Object& instance : Generate(call, call.profileId)) {
        count += TextAt(instance, "status") != "claimed" && IsDone(instance) ? 1 : 0;
    }
    return Record({{"count", count}});
}

Object Task(const QString& type, int required, const QStringList& ids = {}, int initial = 0) {
    Object task = Record({{"tracked_type", type}, {"required_count", required}, {"initial_count", initial}});
    if (!ids.isEmpty()) {
        task["tracked_ids"] = ToJson(ids);
    }
    return task;
}

void Define(Call& call, const QString& id, const QString& periodicity, const QString& title,
            const QString& description, const QString& deepLink, const Object& redeemable, Array tasks,
            bool ftue = false) {
    call.Store(Definitions)
        .Put(Record({{"id", id},
                     {"app", ""},
                     {"name", id},
                     {"status", "active"},
                     {"periodicity", periodicity},
                     {"reoccuring", periodicity != "foreverly"},
                     {"title", title},
                     {"short_description", description},
                     {"long_description", description + " Progress counts as you play."},
                     {"redeemable", redeemable},
                     {"deep_link", deepLink},
                     {"is_ftue", ftue},
                     {"selection_weight", 1},
                     {"tasks", tasks}}));
}

Array Tasks(std::initializer_list<Object> tasks) {
    Array list;
    for (const Object& task : tasks) {
        list.push_back(task);
    }
    return list;
}

void SeedDefinitions(Call& call) {
    const QStringList cards = {"card-1", "card-2", "card-3"};
    Define(call, "daily-open-pack", "daily", "Open a pack", "Open any pack today.", "store",
           Record({{"xp", 60}, {"coins", 50}}), Tasks({Task("pack_open", 1)}));
    Define(call, "daily-collect", "daily", "Collect the trio", "Collect two copies of each of three cards.",
           "collection", Record({{"xp", 40}}), Tasks({Task("collectible", 2, cards)}));
    Define(call, "daily-comment", "daily", "Join the talk", "Comment on a post in the feed.", "feed",
           Record({{"coins", 30}}), Tasks({Task("feed_comment", 1, {"article-season-opener"})}));
    Define(call, "weekly-trade", "weekly", "Trader of the week", "Send three trades this week.", "trade",
           Record({{"xp", 150}, {"collectibles", Record({{"card-4", 1}})}}), Tasks({Task("trade_sent", 3)}));
    Define(call, "weekly-fuse", "weekly", "Fusion week", "Fuse five cards this week.", "fusion",
           Record({{"gems", 20}}), Tasks({Task("card_fusion", 5)}));
    // A newcomer's first mission: signing in completes it.
    Define(call, "first-welcome", "foreverly", "Welcome aboard", "Sign in for the first time.", "home",
           Record({{"xp", 75}, {"coins", 100}}), Tasks({Task("quest_complete", 1, {}, 1)}), true);
    Define(call, "forever-collector", "foreverly", "Lifelong collector", "Earn ten trophies.", "trophies",
           Record({{"gems", 100}, {"customization_unlocks", Record({{"avatar", Array{"avatar-player-4"}}})}}),
           Tasks({Task("trophy_earned", 10)}));
}

/// The demo collector has a daily mission to claim and one that tracks three cards half done.
void SeedDemo(Call& call) {
    const QString demo = DemoProfileId(call);
    for (Object instance : Generate(call, demo)) {
        const QString definition = TextAt(instance, "quest_definition_id");
        int count = -1;
        if (definition == "daily-open-pack") {
            count = 1;
        } else if (definition == "daily-collect") {
            count = 1;
        } else if (definition == "first-welcome") {
            instance["status"] = ToJson(QString("claimed"));
        }
        if (count >= 0) {
            Array tasks = ArrayAt(instance, "task_instances");
            for (Json& task : tasks) {
                task.as_object()["completed_count"] = count;
            }
            instance["task_instances"] = tasks;
        }
        call.Store(Instances).Put(instance);
    }
}

} // namespace

void CountQuestActivity(Call& call, const QString& profileId, const QString& trackedType,
                        const QStringList& ids, int amount) {
    if (amount <= 0) {
        return;
    }
    for (Object instance : Generate(call, profileId)) {
        if (TextAt(instance, "status") == "claimed") {
            continue;
        }
        bool counted = false;
        Array tasks = ArrayAt(instance, "task_instances");
        for (Json& entry : tasks) {
            Object& task = entry.as_object();
            const Object& definition = ObjectAt(task, "task_definition");
            const QStringList tracked = TextsAt(definition, "tracked_ids");
            if (TextAt(definition, "tracked_type") != trackedType ||
                (!tracked.isEmpty() && std::none_of(ids.begin(), ids.end(), [&](const QString& id) {
                    return tracked.contains(id);
                }))) {
                continue;
            }
            const int required = IntAt(definition, "required_count");
            const int done = IntAt(task, "completed_count");
            if (done < required) {
                task["completed_count"] = std::min<qint64>(required, qint64(done) + amount);
                counted = true;
            }
        }
        if (counted) {
            instance["task_instances"] = tasks;
            instance["modified_at"] = ToJson(call.Now());
            call.Store(Instances).Put(instance);
        }
    }
}

namespace {

const Service quests([](Api& api) {
    api.Post("quests://quest_instances/quests_for_profile", Answer);
    api.Post("quests://quest_instances/generate", Answer);
    api.Post("quests://quest_instances/claim", Claim);
    api.Post("quests://quest_instances/claimable_count", ClaimableCount);
    api.Seed("quest definitions", SeedDefinitions, SeedStage::Definitions);
    api.Seed("missions of the demo collector", SeedDemo, SeedStage::Content);
});

} // namespace
} // namespace Vexlin::Sandbox
