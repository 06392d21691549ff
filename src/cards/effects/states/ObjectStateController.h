#pragma once

#include "core/events/TaskOutcome.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

#include <QHash>

#include <optional>

namespace Vexlin::Collectibles {

/// Shows one target in named states that server data picks: loading a key applies the state recorded under
/// it, saving a key records the target as it is now.
class ObjectStateController : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    virtual Task<TaskOutcome> LoadState(QString key) = 0;
    virtual Task<TaskOutcome> SaveState(QString key) = 0;
    virtual void Initialize() = 0;
    virtual void Reset() = 0;
};

/// The state look-up that the concrete controllers share: the authored states by key, filled once, and the
/// state last loaded. `D` is the state record.
template <class D>
class GenericObjectStateController : public ObjectStateController {
public:
    using ObjectStateController::ObjectStateController;

    void Initialize() override {
        if (isInitialized) {
            return;
        }
        Reset();
        // A key authored twice keeps its later state.
        for (const auto& [key, state] : SavedStates()) {
            stateLookup.insert(key, state);
        }
        isInitialized = true;
    }

    void Reset() override {
        stateLookup.clear();
        deltaData.reset();
        isInitialized = false;
    }

    Task<TaskOutcome> LoadState(QString key) override {
        Initialize();
        const auto found = stateLookup.constFind(key);
        if (found == stateLookup.cend()) {
            co_return TaskOutcome::Failure("No State Loaded");
        }
        deltaData = *found;
        co_return co_await Load(*deltaData);
    }

    Task<TaskOutcome> SaveState(QString key) override {
        D record = stateLookup.value(key);
        const TaskOutcome outcome = Save(record);
        if (outcome.success) {
            stateLookup.insert(key, record);
        }
        co_return outcome;
    }

    /// Applies the last loaded state again.
    void ReloadData() {
        if (deltaData) {
            Load(*deltaData);
        }
    }

    const std::optional<D>& DeltaData() const { return deltaData; }

protected:
    /// The authored states, in authoring order.
    virtual QList<std::pair<QString, D>> SavedStates() const = 0;
    virtual Task<TaskOutcome> Load(D data) = 0;
    /// Records the target into `data`.
    virtual TaskOutcome Save(D& data) = 0;

private:
    QHash<QString, D> stateLookup;
    std::optional<D> deltaData;
    bool isInitialized = false;
};

} // namespace Vexlin::Collectibles
