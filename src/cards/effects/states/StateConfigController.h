#pragma once

#include "cards/effects/keymaps/KeyPairLookup.h"
#include "cards/effects/states/ObjectStateController.h"

namespace Vexlin::Collectibles {

/// A group key and the controllers it names.
class KeyPairObjectStateController : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_LIST(ObjectStateController, value);
};

/// One entry of a configuration: the state to load into a group's controllers.
class StateControllerConfigValue : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(QString, value);
};

/// A configuration under its state key: pairs of (group key, state key).
class KeyPairStateControllerConfigData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_LIST(StateControllerConfigValue, configValues);
};

/// The pairs of one configuration, as the look-up keeps them.
using StateControllerConfigData = QList<std::pair<QString, QString>>;

/// Loads a state into several groups of controllers at once: each state of its own is a list of pairs, a
/// group key and the state to load there. Groups may themselves be configurations.
class StateConfigController : public GenericObjectStateController<StateControllerConfigData> {
    Q_OBJECT
    QML_ELEMENT

public:
    using GenericObjectStateController::GenericObjectStateController;

    void Initialize() override;
    void Reset() override;

protected:
    QList<std::pair<QString, StateControllerConfigData>> SavedStates() const override;
    Task<TaskOutcome> Load(StateControllerConfigData data) override;
    TaskOutcome Save(StateControllerConfigData&) override { return TaskOutcome::Success(); }

private:
    using Controllers = QList<Ref<ObjectStateController>>;
    template <class Action>
    void ForEachController(Action action);

    AUTHORED_LIST(KeyPairObjectStateController, target);
    AUTHORED_LIST(KeyPairStateControllerConfigData, savedStates);
    KeyPairLookup<std::optional<Controllers>> lookup{
        {this, [this] {
             KeyPairLookup<std::optional<Controllers>>::Pairs pairs;
             for (const Ref<KeyPairObjectStateController>& pair : target) {
                 pairs.append({pair->key, std::optional<Controllers>(pair->value.Items())});
             }
             return pairs;
         }}};
};

} // namespace Vexlin::Collectibles
