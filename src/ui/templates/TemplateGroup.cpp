/*
 * Preloads the object templates behind a template group's views and reports the outcome as one
 * bool. A group gathers a load for each normal and small view of its flat and 3D records, adds one
 * task for each sub-template group, and awaits them all. Sub-groups do the same for their own
 * records, so their results fold into the parent's. Exceptions caught on the way are logged and
 * become false.
 */
#include "ui/templates/TemplateGroup.h"

#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"

namespace Vexlin::Templates {

namespace {

// Parameters are taken by value because the coroutine may outlive the caller's temporaries, such
// as the joined label; references could dangle after a suspension.
Task<bool> LoadView(TemplateReference reference, CancellationToken token, QString label) {
    const ObjectTemplate loaded = co_await reference.LoadAsync(token, label);
    co_return bool(loaded);
}

/// Awaits every load, counting one that throws as failed.
Task<bool> AllLoaded(QList<Task<bool>> loads) {
    bool allLoaded = true;
    for (const Task<bool>& load : loads) {
        // The await stands left of `&&` so that an earlier false cannot short-circuit it: with
        // results true, false, true, the third load is still awaited and the answer is false.
        allLoaded = (co_await load) && allLoaded;
    }
    co_return allLoaded;
}

QString ClassNameOf(const QObject* object) {
    return TypeName(typeid(*object));
}

} // namespace

Task<bool> SubTemplateGroup::LoadTemplates(QString parentStr, CancellationToken token) const {
    // Taken before the wait; after it, the code uses only the coroutine's own copies and locals,
    // not the group's fields.
    const QString className = ClassNameOf(this);
    try {
        QList<Task<bool>> loads;
        for (const Ref<Template>& record : templates) {
            loads.append(
                LoadView(record->normalView, token, parentStr + "[" + record->templateId + "][normalView]"));
        }
        for (const Ref<Template>& record : templates) {
            loads.append(
                LoadView(record->smallView, token, parentStr + "[" + record->templateId + "][smallView]"));
        }
        // An empty group counts as loaded, even when the token is already cancelled.
        if (loads.isEmpty()) {
            co_return true;
        }
        EngineLog::Info(Format("[Addressables] Awaiting {0} {1}.LoadTemplates, count={2}", parentStr,
                               className, loads.size()));
        const bool allLoaded = co_await AllLoaded(loads);
        EngineLog::Info(Format("[Addressables] Awaited {0} {1}.LoadTemplates, count={2}", parentStr,
                               className, loads.size()));
        co_return !token.IsCancelled() && allLoaded;
    } catch (const std::exception& error) {
        // The parent group receives false here instead of an exception, so it goes on to its other
        // loads.
        EngineLog::Error(Format("[Addressables] {0} {1}.LoadTemplates exception={2}", parentStr, className,
                                QString::fromUtf8(error.what())));
        co_return false;
    }
}

Task<bool> TemplateGroup::LoadTemplatesAsync(QString parentStr, CancellationToken token) const {
    const QString className = ClassNameOf(this);
    try {
        const double started = Clock::RealTime();
        QList<Task<bool>> loads;
        const auto addViews = [&](const AuthoredList<Template>& records, const QString& arrayName) {
            for (const Ref<Template>& record : records) {
                loads.append(
                    LoadView(record->normalView, token,
                             parentStr + ">" + arrayName + "[" + record->templateId + "]>normalView"));
            }
            for (const Ref<Template>& record : records) {
                loads.append(
                    LoadView(record->smallView, token,
                             parentStr + ">" + arrayName + "[" + record->templateId + "]>smallView"));
            }
        };
        addViews(uiTemplates, "uiTemplates");
        addViews(meshTemplates, "meshTemplates");
        for (const Ref<SubTemplateGroup>& group : subTemplates) {
            // Each sub-group is one entry in the logged count, however many views it holds: two
            // flat records, one mesh record and three sub-groups give 4 + 2 + 3 = 9.
            loads.append(group->LoadTemplates(parentStr + ">subTemplates[" + group->key + "]", token));
        }
        if (loads.isEmpty()) {
            co_return true;
        }
        EngineLog::Info(Format("[Addressables] Awaiting {0} LoadTemplatesAsync({1}), count={2}", parentStr,
                               className, loads.size()));
        const bool allLoaded = co_await AllLoaded(loads);
        EngineLog::Info(Format("[Addressables] Awaited {0} LoadTemplatesAsync({1}), count={2}, "
                               "elapsed=<color=orange>{3}</color>",
                               parentStr, className, loads.size(), Clock::RealTime() - started));
        // The token is read after the wait, so a cancellation meanwhile gives false even if every
        // load succeeded.
        co_return !token.IsCancelled() && allLoaded;
    } catch (const std::exception& error) {
        EngineLog::Error(Format("[Addressables] {0} {1}.LoadTemplates exception={2}", parentStr, className,
                                QString::fromUtf8(error.what())));
        co_return false;
    }
}

GameConfig::AppName AppTemplateGroup::App() const {
    // A name that doesn't parse, including a misspelt one, gives `Unknown`.
    return ParseEnum<GameConfig::AppName>(app).value_or(GameConfig::AppName::Unknown);
}

} // namespace Vexlin::Templates
