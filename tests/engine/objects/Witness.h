#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneItem.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Workers.h"
#include "engine/typography/TextItem.h"

#include <QThread>

namespace Vexlin::Testing {

class NeverDefined;

class ILabelled {
public:
    virtual QString Label() const = 0;

protected:
    ~ILabelled() = default;
};

/// Writes down its life cycle, and lets a test act inside it.
class Witness : public Component, public ILabelled {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Witness(QObject* parent = nullptr) : Component(parent) { ++made; }

    /// What has happened since the last call, as "a.Awake a.OnEnable".
    static QString TakeNotes() { return std::exchange(notes, {}).join(' '); }

    /// How many have been made in the run.
    static inline int made = 0;

    QString Label() const override { return label; }
    float Speed() const { return speed; }

    Task<> Wait(Task<> task) {
        const ScopeGuard guard([this] { Note("Guard"); });
        co_await task;
        Note("Resumed");
    }

    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }

    Event<QString> Noted;
    int ticks = 0;

    OBSERVABLE(int, score, Score, 3);
    AUTHORED(QString, label);
    AUTHORED_REF(Witness, partner);
    AUTHORED_REF(SceneObject, panel);
    AUTHORED_REF(NeverDefined, onlyDeclared);
    AUTHORED_LIST(ILabelled, others);
    AUTHORED_TEMPLATE(rowTemplate);

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "Paused" : "Unpaused"); }

private:
    void Note(const QString& what) {
        notes << label + "." + what;
        Noted.Raise(what);
    }

    static inline QStringList notes;

    AUTHORED(float, speed, 1.5F);
};

/// Counts its late updates, and leaves `Update` as every behaviour has it.
class LateWitness : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    int lateUpdates = 0;

protected:
    void LateUpdate() override { ++lateUpdates; }
};

/// Slow to complete, as a large scene's objects are together: a few of them take longer than a slice allows.
class Laggard : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void componentComplete() override {
        Component::componentComplete();
        QThread::msleep(3);
        Completed();
    }

    static inline int completed = 0;

protected:
    virtual void Completed() { ++completed; }
};

/// A laggard that hands work over to the main thread as it completes, as an answer that arrives while a scene
/// is made would: `taken` says how many had completed when each one's work was taken.
class Courier : public Laggard {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline int completed = 0;
    static inline std::vector<std::pair<int, int>> taken;

protected:
    void Completed() override {
        const int number = ++completed;
        PostToMainThread([number] { taken.emplace_back(number, completed); });
    }
};

/// An item that counts its own life cycle.
class WitnessItem : public SceneItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline int living = 0;

protected:
    void Awake() override { ++living; }
    void OnDestroy() override { --living; }
};

/// A witness, and an item, with a part that every template gives them.
class NeedyWitness : public Witness {
    Q_OBJECT
    QML_ELEMENT

public:
    using Witness::Witness;
    AUTHORED_REQUIRED(SceneObject, needed);
};

class NeedyItem : public WitnessItem {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REQUIRED(SceneObject, needed);
};

/// A witness whose templates should give it a part, some marks and a row, though it wakes without them.
class ExpectingWitness : public Witness {
    Q_OBJECT
    QML_ELEMENT

public:
    using Witness::Witness;
    AUTHORED_EXPECTED(SceneObject, wanted);
    AUTHORED_EXPECTED_LIST(SceneObject, wantedMarks);
    AUTHORED_EXPECTED_TEMPLATE(wantedRow);
};

/// A title that every template gives it, and parts that a template may leave out.
class Caption : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REQUIRED(SceneObject, frame);
    AUTHORED_REF(SceneObject, badge);
    AUTHORED_REF(TextItem, note);
    AUTHORED_REF(Image, picture);
    AUTHORED_REF(Button, action);
    AUTHORED_LIST(SceneObject, marks);
};

} // namespace Vexlin::Testing
