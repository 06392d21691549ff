#include "engine/objects/Application.h"
#include "tests/engine/objects/Witness.h"
#include "tests/support/engine/EngineTest.h"

#include <QCoreApplication>

#include <sanitizer/asan_interface.h>

namespace Vexlin::Testing {
namespace {

class LifeCycle : public EngineTest {
protected:
    /// A started parent "a" with a child "b".
    void MakeFamily() {
        parent = Instantiate<Witness>(R"(Item { Witness { label: "a" } Item { Witness { label: "b" } } })");
        child = parent->Object()->Child(0)->GetComponent<Witness>();
        StepFrames();
        Witness::TakeNotes();
    }

    static void When(const Ref<Witness>& witness, const QString& step, const std::function<void()>& action) {
        witness->Noted.Add(Lifetime::Forever(), [=](const QString& what) {
            if (what == step) {
                action();
            }
        });
    }

    /// Has the Loader named "loader" under `root` let go of its scene item, as a Loader does: hidden and
    /// unparented at once, deleted later. In Qt's part of the item's destructor, after its behaviour part has
    /// gone (a read of which is then caught), the item's first child leaves it and calls `inside`. True once
    /// the item has gone.
    static bool LetGoOfTheLoadedItem(const Ref<SceneObject>& root,
                                     const std::function<void(const Ref<SceneObject>& item)>& inside) {
        QQuickItem* const loader = root->FindDescendant("loader")->Item();
        const Ref<QQuickItem> item = loader->property("item").value<QQuickItem*>();
        Behaviour* const part = qobject_cast<WitnessItem*>(item.Get());
        EXPECT_TRUE(part);
        if (!part) {
            return false;
        }
        const Ref<SceneObject> object = SceneObject::Of(item.Get());
        QObject::connect(item->childItems().first(), &QQuickItem::parentChanged, [=] {
            ASAN_POISON_MEMORY_REGION(part, sizeof(Behaviour));
            inside(object);
        });
        QObject::connect(item.Get(), &QObject::destroyed,
                         [=] { ASAN_UNPOISON_MEMORY_REGION(part, sizeof(Behaviour)); });

        loader->setProperty("active", false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !item;
    }

    Ref<Witness> parent;
    Ref<Witness> child;
};

TEST_F(LifeCycle, RunsParentsFirstAndSkipsTheInactiveAndDisabled) {
    const Ref<SceneObject> root = Instantiate(R"(
        SceneObject {
            Rectangle { Witness { label: "child" } }
            Witness { label: "root" }
            Witness { label: "off"; enabled: false }
            Item { visible: false; Witness { label: "hidden" } }
        })");
    EXPECT_EQ(Witness::TakeNotes(), "root.Awake root.OnEnable off.Awake child.Awake child.OnEnable");

    StepFrames();
    EXPECT_EQ(Witness::TakeNotes(),
              "root.Start child.Start root.Update child.Update root.LateUpdate child.LateUpdate");

    Application::SetPaused(true);
    EXPECT_EQ(Witness::TakeNotes(), "root.Paused child.Paused");

    Destroy(root);
    EXPECT_TRUE(IsBeingDestroyed(root->Child(0)));
    StepFrames();
    EXPECT_TRUE(Witness::TakeNotes().endsWith(
        "child.LateUpdate root.OnDisable root.OnDestroy off.OnDestroy child.OnDisable child.OnDestroy"));
    EXPECT_FALSE(root);
    EXPECT_THROW(root->Name(), EmptyReference);
}

TEST_F(LifeCycle, EachPhaseGoesOnForEveryBehaviourThatHasSomethingToDoInIt) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject { LateWitness {} Witness { label: "a" } })");
    const Ref<LateWitness> late = root->GetComponent<LateWitness>();
    Witness::TakeNotes();

    StepFrames(3);
    EXPECT_EQ(late->lateUpdates, 3);
    EXPECT_EQ(Witness::TakeNotes(),
              "a.Start a.Update a.LateUpdate a.Update a.LateUpdate a.Update a.LateUpdate");
}

TEST_F(LifeCycle, BehavioursStoppedRestartedOrDeletedInsideAPhaseKeepTheOrderAndTheirPhases) {
    const Ref<SceneObject> root = Instantiate(R"(
        SceneObject {
            Witness { label: "a" }
            LateWitness {}
            Witness { label: "b" }
            Item { Witness { label: "c" } }
        })");
    const Ref<Witness> first = root->GetComponent<Witness>();
    const Ref<LateWitness> late = root->GetComponent<LateWitness>();
    const Ref<Witness> last = root->Child(0)->GetComponent<Witness>();
    StepFrames();
    Witness::TakeNotes();
    bool once = false;
    // The late witness, whose update is the empty one, leaves and rejoins the running list, and "c" deletes
    // its own object outright, all while the update phase goes through the list.
    When(first, "Update", [&] {
        if (!std::exchange(once, true)) {
            late->SetEnabled(false);
            late->SetEnabled(true);
        }
    });
    When(last, "Update", [&] { delete last->Object()->Item(); });
    const int lateUpdates = late->lateUpdates;

    StepFrames(2);

    EXPECT_EQ(
        Witness::TakeNotes(),
        "a.Update b.Update c.Update a.LateUpdate b.LateUpdate a.Update b.Update a.LateUpdate b.LateUpdate");
    EXPECT_FALSE(last);
    EXPECT_EQ(late->lateUpdates, lateUpdates + 2);
}

/// The running list closes its gaps as the frame ends: a behaviour enabled late in the frame, behind a gap,
/// still starts at the next one, and only it does.
TEST_F(LifeCycle, ABehaviourEnabledBehindAGapStartsOnceAtTheNextFrame) {
    const Ref<SceneObject> root = Instantiate(R"(
        SceneObject {
            Witness { label: "a" }
            Witness { label: "b" }
            Witness { label: "c"; enabled: false }
        })");
    const QList<Ref<Witness>> witnesses = root->GetComponents<Witness>();
    ASSERT_EQ(witnesses.size(), 3);
    const Ref<Witness> first = witnesses[0];
    const Ref<Witness> late = witnesses[2];
    StepFrames();
    Witness::TakeNotes();
    bool once = false;
    When(witnesses[1], "LateUpdate", [&] {
        if (!std::exchange(once, true)) {
            first->SetEnabled(false);
            late->SetEnabled(true);
        }
    });

    StepFrames(2);

    EXPECT_EQ(Witness::TakeNotes(), "a.Update b.Update a.LateUpdate b.LateUpdate a.OnDisable c.OnEnable "
                                    "c.Start b.Update c.Update b.LateUpdate c.LateUpdate");
}

TEST_F(LifeCycle, AnInactiveParentDisablesChildrenAndStopsRoutinesButNotTasks) {
    MakeFamily();
    const Routine routine = child->Tick();
    const Routine detached = child->Tick().Detach();
    const Task<> task = child->Wait(Delay(1s));

    parent->SetActive(false);
    EXPECT_EQ(Witness::TakeNotes(), "a.OnDisable b.OnDisable");
    EXPECT_TRUE(child->IsActive());
    EXPECT_FALSE(child->IsActiveInTree());
    EXPECT_TRUE(routine.IsCancelled());

    StepTime(1s);
    EXPECT_EQ(Witness::TakeNotes(), "b.Resumed b.Guard");
    EXPECT_EQ(child->ticks, 60);

    child->Object()->SetParent({});
    EXPECT_EQ(Witness::TakeNotes(), "b.OnEnable");
}

TEST_F(LifeCycle, ARoutineThatShowsItsObjectAgainAsItStopsLeavesItsBehaviourRunning) {
    MakeFamily();
    const Routine routine = child->Tick();
    const Registration showAgain = routine.State()->Add([this] { parent->Object()->SetActive(true); });

    parent->SetActive(false);
    EXPECT_EQ(Witness::TakeNotes(), "a.OnDisable a.OnEnable");
    EXPECT_TRUE(routine.IsCancelled());
    EXPECT_TRUE(child->IsActiveAndEnabled());
    StepFrames();
    EXPECT_TRUE(Witness::TakeNotes().contains("b.Update"));
}

TEST_F(LifeCycle, RefreshesInsideRefreshesReachEachBehaviourOnceHoweverManyTheyGather) {
    // Each tree switches the next off from its first behaviour's turn, so that the refreshes under way
    // together gather more behaviours than any one tree has.
    constexpr int Trees = 4;
    constexpr int Parts = 32;
    QList<Ref<SceneObject>> trees;
    QStringList heads;
    QStringList parts[Trees];
    for (int tree = 0; tree < Trees; ++tree) {
        QString qml = QString(R"(SceneObject { Witness { label: "t%1" })").arg(tree);
        heads.append(QString("t%1.OnDisable").arg(tree));
        for (int part = 0; part < Parts; ++part) {
            qml += QString(R"( Item { Witness { label: "t%1p%2" } })").arg(tree).arg(part);
            parts[tree].append(QString("t%1p%2.OnDisable").arg(tree).arg(part));
        }
        trees.append(Instantiate(qml + " }"));
    }
    for (int tree = 0; tree + 1 < Trees; ++tree) {
        When(trees[tree]->GetComponent<Witness>(), "OnDisable",
             [next = trees[tree + 1]] { next->SetActive(false); });
    }
    StepFrames();
    Witness::TakeNotes();

    trees.front()->SetActive(false);
    QStringList expected = heads;
    for (int tree = Trees - 1; tree >= 0; --tree) {
        expected += parts[tree];
    }
    EXPECT_EQ(Witness::TakeNotes(), expected.join(' '));
}

TEST_F(LifeCycle,
       SwitchingAnObjectRefreshesItsTreeInsideTheCallAndWhatItsBindingsSwitchElsewhereAtTheNextPhase) {
    const Ref<SceneObject> root = Instantiate(R"(
        SceneObject {
            Item { id: shown; Witness { label: "a" } Item { Witness { label: "b" } } }
            Item { visible: shown.visible; Witness { label: "mirror" } }
        })");
    StepFrames();
    Witness::TakeNotes();
    const Ref<SceneObject> shown = root->Child(0);

    for (const bool active : {false, true}) {
        SCOPED_TRACE(active);
        const QString change = active ? "OnEnable" : "OnDisable";
        shown->SetActive(active);
        EXPECT_EQ(Witness::TakeNotes(), "a." + change + " b." + change);
        StepFrames();
        const QString later = Witness::TakeNotes();
        EXPECT_TRUE(later.contains("mirror." + change)) << later.toStdString();
        EXPECT_FALSE(later.contains("a." + change) || later.contains("b." + change)) << later.toStdString();
    }
}

/// What becomes of the behaviours around an object switched or moved while QML and other behaviours react to
/// it, once the call and then the next phase are over.
TEST_F(LifeCycle, SwitchingAnObjectLeavesEachBehaviourAsItsItemEndsUp) {
    using Act = std::function<void(const Ref<SceneObject>& root)>;
    const auto named = [](const Ref<SceneObject>& root, const QString& name) {
        return root->FindDescendant(name);
    };
    const auto setActive = [=](const QString& name, bool active) {
        return [=](const Ref<SceneObject>& root) { named(root, name)->SetActive(active); };
    };
    const auto showByQml = [=](const QString& name, bool shown) {
        return [=](const Ref<SceneObject>& root) { named(root, name)->Item()->setVisible(shown); };
    };
    const auto hideByQml = [=](const QString& name) { return showByQml(name, false); };
    const auto steps = [](std::initializer_list<Act> acts) {
        return [list = std::vector<Act>(acts)](const Ref<SceneObject>& root) {
            for (const Act& act : list) {
                act(root);
            }
        };
    };
    // Switches "switched" off, and does more as its behaviour turns off.
    const auto offWithinItsTurn = [=](const Act& act) {
        return [=](const Ref<SceneObject>& root) {
            named(root, "switched")->GetComponent<Witness>()->Noted.Add(root.Get(), [=](const QString& what) {
                if (what == "OnDisable") {
                    act(root);
                }
            });
            setActive("switched", false)(root);
        };
    };
    // Only the behaviours' turns on and off: the phases' own calls are the same in every case.
    const auto lifeNotes = [] {
        QStringList notes = Witness::TakeNotes().split(' ', Qt::SkipEmptyParts);
        notes.removeIf([](const QString& note) {
            return note.endsWith(".Start") || note.endsWith(".Update") || note.endsWith(".LateUpdate");
        });
        return notes.join(' ');
    };
    const QString family = R"(
        Item { objectName: "switched"; Witness { label: "a" } Item { objectName: "part"; Witness { label: "b" } } })";
    struct Case {
        const char* what;
        QString qml;
        Act act;
        QString inTheCall;
        QString atTheNextPhase;
    };
    const Case cases[] = {
        {"its tree", family, setActive("switched", false), "a.OnDisable b.OnDisable", ""},
        {"off and on in one frame", family,
         steps({setActive("switched", false), setActive("switched", true)}),
         "a.OnDisable b.OnDisable a.OnEnable b.OnEnable", ""},
        {"QML hides part of it after the call", family,
         steps({setActive("switched", false), setActive("switched", true), hideByQml("part")}),
         "a.OnDisable b.OnDisable a.OnEnable b.OnEnable", "b.OnDisable"},
        {"under an inactive parent",
         R"(Item { objectName: "shelf"; visible: false
                   Item { objectName: "switched"; visible: false; Witness { label: "c" } } })",
         steps({setActive("switched", true), hideByQml("switched")}), "", ""},
        {"a binding within its tree",
         R"(Item { objectName: "switched"; visible: false
                   Item { id: lamp; Witness { label: "lamp" } }
                   Item { visible: lamp.visible; Witness { label: "bound" } } })",
         setActive("switched", true), "lamp.Awake lamp.OnEnable bound.Awake bound.OnEnable", ""},
        {"a binding outside its tree",
         R"(Item { id: shown; objectName: "switched"; Witness { label: "a" } }
            Item { visible: !shown.visible; Witness { label: "spare" } })",
         setActive("switched", false), "a.OnDisable", "spare.Awake spare.OnEnable"},
        {"a binding that makes an object within its tree",
         R"(Item { objectName: "switched"; visible: false
                   Item { id: lamp }
                   Loader { active: lamp.visible; sourceComponent: Item { Witness { label: "made" } } } })",
         setActive("switched", true), "made.Awake made.OnEnable", ""},
        {"a binding that moves a part of it to a hidden place",
         R"(Item { id: shown; objectName: "switched"
                   Item { parent: shown.visible ? shown : shelf; Witness { label: "moved" } } }
            Item { id: shelf; visible: false })",
         setActive("switched", false), "", "moved.OnDisable"},
        {"another object switched on the way",
         R"(Item { objectName: "switched"; Witness { label: "a" } }
            Item { objectName: "other"; Witness { label: "o" } }
            Item { objectName: "third"; Witness { label: "t" } })",
         [=](const Ref<SceneObject>& root) {
             const Ref<SceneObject> other = named(root, "other");
             QObject::connect(named(root, "switched")->Item(), &QQuickItem::visibleChanged, other.Get(),
                              [other] { other->SetActive(false); });
             setActive("switched", false)(root);
             hideByQml("third")(root);
         },
         "o.OnDisable a.OnDisable", "t.OnDisable"},
        {"under a parent that QML hid, whose refresh still waits",
         R"(Item { objectName: "shelf"
                   Item { objectName: "switched"; Witness { label: "c" } } })",
         steps({hideByQml("shelf"), setActive("switched", false)}), "c.OnDisable", ""},
        {"a part of it under a hidden item, switched from a behaviour's turn",
         R"(Item { objectName: "switched"; Witness { label: "a" }
                   Item { objectName: "part"; Witness { label: "b" } } }
            Item { objectName: "other"; Witness { label: "o" } })",
         // The part is hidden with its parent: switching it off still refreshes what the call under way has
         // yet to reach.
         offWithinItsTurn(steps({setActive("part", false), setActive("other", false)})),
         "a.OnDisable b.OnDisable o.OnDisable", ""},
        {"another tree switched from a behaviour's turn, ahead of the rest of this one",
         R"(Item { objectName: "switched"; Witness { label: "a" }
                   Item { Witness { label: "b" } } Item { Witness { label: "c" } } }
            Item { objectName: "other"; Witness { label: "o" } Item { Witness { label: "p" } } })",
         offWithinItsTurn(setActive("other", false)),
         "a.OnDisable o.OnDisable p.OnDisable b.OnDisable c.OnDisable", ""},
        {"a part of it under a hidden item, switched from QML on the way",
         R"(Item { objectName: "switched"; Witness { label: "a" }
                   Item { objectName: "part"; Witness { label: "b" } } })",
         [=](const Ref<SceneObject>& root) {
             const Ref<SceneObject> part = named(root, "part");
             QObject::connect(named(root, "switched")->Item(), &QQuickItem::visibleChanged, part.Get(),
                              [part] { part->SetActive(false); });
             setActive("switched", false)(root);
         },
         "b.OnDisable a.OnDisable", ""},
        // Switched or moved where it stays hidden, and then shown: each behaviour follows its item.
        {"switched on under a hidden parent that QML then shows",
         R"(Item { objectName: "shelf"; visible: false
                   Item { objectName: "switched"; visible: false; Witness { label: "c" } } })",
         steps({setActive("switched", true), showByQml("shelf", true)}), "", "c.Awake c.OnEnable"},
        {"switched on under a hidden parent that is then switched on",
         R"(Item { objectName: "shelf"; visible: false
                   Item { objectName: "switched"; visible: false; Witness { label: "c" } } })",
         steps({setActive("switched", true), setActive("shelf", true)}), "c.Awake c.OnEnable", ""},
        {"switched off and on again under a hidden parent, which QML then shows",
         R"(Item { objectName: "shelf"
                   Item { objectName: "switched"; Witness { label: "c" } } })",
         steps({setActive("shelf", false), setActive("switched", false), setActive("switched", true),
                showByQml("shelf", true)}),
         "c.OnDisable", "c.OnEnable"},
        {"switched off under a hidden parent, which QML then shows",
         R"(Item { objectName: "shelf"
                   Item { objectName: "switched"; Witness { label: "c" } } })",
         steps({setActive("shelf", false), setActive("switched", false), showByQml("shelf", true)}),
         "c.OnDisable", ""},
        {"under a hidden parent, while a refresh elsewhere waits",
         R"(Item { objectName: "shelf"; visible: false
                   Item { objectName: "switched"; Witness { label: "c" } } }
            Item { objectName: "other"; Witness { label: "o" } })",
         steps({hideByQml("other"), setActive("switched", false)}), "", "o.OnDisable"},
        {"moved while hidden to a shown place, and then switched on",
         R"(Item { objectName: "switched"; visible: false; Witness { label: "c" } }
            Item { objectName: "box" })",
         [=](const Ref<SceneObject>& root) {
             named(root, "switched")->SetParent(named(root, "box"));
             setActive("switched", true)(root);
         },
         "c.Awake c.OnEnable", ""},
        {"moved while hidden, with a refresh that still waits",
         R"(Item { objectName: "switched"; Witness { label: "c" } }
            Item { objectName: "box"; visible: false })",
         [=](const Ref<SceneObject>& root) {
             hideByQml("switched")(root);
             named(root, "switched")->SetParent(named(root, "box"));
         },
         "c.OnDisable", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Ref<SceneObject> root = Instantiate("SceneObject { " + each.qml + " }");
        StepFrames();
        lifeNotes();
        each.act(root);
        EXPECT_EQ(lifeNotes(), each.inTheCall);
        StepFrames();
        EXPECT_EQ(lifeNotes(), each.atTheNextPhase);
        Destroy(root);
        StepFrames();
        Witness::TakeNotes();
    }
}

TEST_F(LifeCycle, FollowsWhatQmlShowsMakesAndDeletes) {
    const Ref<QQuickItem> root = Instantiate<QQuickItem>(R"(
        Item {
            id: root
            property int rows: 0
            Item { visible: root.rows > 0; Item { Witness { label: "bound" } } }
            Repeater { model: root.rows; WitnessItem { Witness { label: "row" } } }
        })");

    root->setProperty("rows", 1);
    EXPECT_EQ(Witness::TakeNotes(), "");
    StepFrames();
    EXPECT_TRUE(Witness::TakeNotes().startsWith("bound.Awake bound.OnEnable row.Awake row.OnEnable"));
    EXPECT_EQ(WitnessItem::living, 1);

    root->setProperty("rows", 0);
    StepFrames();
    EXPECT_EQ(Witness::TakeNotes(), "row.OnDisable row.OnDestroy bound.OnDisable");
    EXPECT_EQ(WitnessItem::living, 0);
}

TEST_F(LifeCycle, DestructionInTheMiddleOfAnAwaitRunsGuardsAndCancelsWaiters) {
    MakeFamily();
    const TaskCompletionSource<> answer;
    const Task<> waiting = child->Wait(answer.GetTask());
    const Task<bool> outsider = UnlessCancelled(waiting);
    const CancellationToken token = child->Object()->DestroyToken();

    Destroy(child->Object());
    StepFrames();
    answer.TrySetResult();

    EXPECT_TRUE(Witness::TakeNotes().endsWith("b.OnDisable b.OnDestroy b.Guard"));
    EXPECT_FALSE(outsider.Result());
    EXPECT_TRUE(token.IsCancelled());
}

TEST_F(LifeCycle, ObjectsCanBeDestroyedInsideTheirOwnAndTheirParentsCallbacks) {
    MakeFamily();
    When(child, "Update", [&] { Destroy(child); });
    When(parent, "LateUpdate", [&] { Destroy(child->Object()); });
    When(child, "OnDestroy", [&] { Destroy(parent->Object()); });
    When(parent, "OnDestroy", [&] { Destroy(parent->Object()); });

    StepFrames();

    EXPECT_EQ(Witness::TakeNotes(),
              "a.Update b.Update a.LateUpdate b.LateUpdate b.OnDisable b.OnDestroy a.OnDisable a.OnDestroy");
    EXPECT_FALSE(parent);
}

TEST_F(LifeCycle, AChildGivenBackToItsPoolInOnDestroySurvives) {
    MakeFamily();
    const Ref<SceneObject> pool = SceneObject::Create("Pool");
    When(parent, "OnDestroy", [&] { child->Object()->SetParent(pool); });

    Destroy(parent->Object());
    StepFrames();

    EXPECT_FALSE(parent);
    EXPECT_EQ(child->Object()->Parent(), pool);
    EXPECT_FALSE(child->DestroyToken().IsCancelled());
}

/// What a pool asks before it keeps an object: one that is going is still whole until the end of the frame,
/// one reached by the end of its life never wakes again, wherever it is moved, and one that Qt is deleting is
/// going whatever its parent's entry says.
TEST_F(LifeCycle, AnObjectWhoseLifeHasEndedIsToldApartFromOneThatIsOnlyGoing) {
    MakeFamily();
    const Ref<SceneObject> pool = SceneObject::Create("Pool");
    bool wholeInParentsOnDestroy = false;
    bool endedInItsOwn = false;
    When(parent, "OnDestroy", [&] { wholeInParentsOnDestroy = !HasEnded(child); });
    When(child, "OnDestroy", [&] {
        endedInItsOwn = HasEnded(child);
        child->Object()->SetParent(pool);
    });

    Destroy(parent->Object());
    EXPECT_TRUE(IsBeingDestroyed(child));
    EXPECT_FALSE(HasEnded(child));
    StepFrames();

    EXPECT_TRUE(wholeInParentsOnDestroy);
    EXPECT_TRUE(endedInItsOwn);
    ASSERT_TRUE(child) << "moved out of the tree as it went, it is not deleted";
    EXPECT_TRUE(HasEnded(child)) << "but it stays ended";
    EXPECT_TRUE(HasEnded(child->Object()));

    MakeFamily();
    bool goingWhileDeleted = false;
    bool endedWhileDeleted = false;
    QObject::connect(parent->Object()->Item(), &QObject::destroyed, [&] {
        goingWhileDeleted = IsBeingDestroyed(child);
        endedWhileDeleted = HasEnded(child);
    });
    Destroy(parent->Object());
    StepFrames();
    EXPECT_TRUE(goingWhileDeleted);
    EXPECT_TRUE(endedWhileDeleted);
}

TEST_F(LifeCycle, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    MakeFamily();
    When(parent, "Update", [&] { parent->partner->Label(); });

    ExpectProblem("The authored field \"partner\" is empty");
    StepFrames();

    EXPECT_EQ(Witness::TakeNotes(), "a.Update b.Update a.LateUpdate b.LateUpdate");
}

// In its own destructor Qt's item leaves its parent and its window, and says so, after the behaviour part of
// a scene item has gone. Qt's cast still takes such an item for a scene item when QML gave it fields of its
// own.
TEST_F(LifeCycle, AnItemThatIsBeingDeletedIsNotRefreshedOnceItsBehaviourHasGone) {
    const std::pair<const char*, std::function<void(QQuickItem*)>> ways[] = {
        {"destroyed at the frame's end",
         [&](QQuickItem* item) {
             Destroy(item);
             StepFrames();
         }},
        {"deleted at once", [](QQuickItem* item) { delete item; }},
    };
    for (const auto& [way, remove] : ways) {
        const Ref<SceneObject> root = Instantiate(R"(Item { WitnessItem { property int own: 1 } })");
        QQuickItem* const item = root->Item()->childItems().first();
        Behaviour* const part = qobject_cast<WitnessItem*>(item);
        ASSERT_TRUE(part) << way;
        // The item leaves its parent first: from then on a read of its behaviour part is caught.
        QObject::connect(root->Item(), &QQuickItem::childrenChanged,
                         [=] { ASAN_POISON_MEMORY_REGION(part, sizeof(Behaviour)); });
        QObject::connect(item, &QObject::destroyed,
                         [=] { ASAN_UNPOISON_MEMORY_REGION(part, sizeof(Behaviour)); });

        remove(item);
        StepFrames();
        EXPECT_TRUE(root->Item()->childItems().isEmpty()) << way;
    }
}

// A Loader hides and unparents the item it lets go, which then waits for a refresh, and deletes it later,
// outside the frame's phases. In Qt's part of the item's destructor its children leave it, and say so, after
// its behaviour part has gone: an object switched from there under a hidden parent searches the waiting list.
TEST_F(LifeCycle, AnItemThatALoaderDeletesWhileItWaitsForARefreshIsNotReadOnceItsBehaviourHasGone) {
    const Ref<SceneObject> root = Instantiate(R"(
        Item {
            Item { visible: false; Item { objectName: "switched"; Witness { label: "s" } } }
            Loader { objectName: "loader"; sourceComponent: WitnessItem { Item {} } }
        })");
    StepFrames();
    const Ref<SceneObject> switched = root->FindDescendant("switched");

    EXPECT_TRUE(LetGoOfTheLoadedItem(root, [=](const Ref<SceneObject>&) { switched->SetActive(false); }));
    EXPECT_FALSE(switched->IsActive());
}

// A refresh that gathers in Qt's part of an item's destructor passes over the item's behaviour part, which
// has gone while Qt's cast still takes the item for a scene item: until its children have all left it, the
// item still heads their tree, and switching the item's own object from there refreshes that tree, the item
// with it.
TEST_F(LifeCycle, ATreeRefreshedInsideAnItemsDeletionPassesOverTheItemsBehaviourPart) {
    const Ref<SceneObject> root = Instantiate(R"(
        Item {
            Loader {
                objectName: "loader"
                sourceComponent: WitnessItem { property int own: 1; Item {} Item { Witness { label: "c" } } }
            }
        })");
    StepFrames();

    EXPECT_TRUE(LetGoOfTheLoadedItem(root, [](const Ref<SceneObject>& item) { item->SetActive(true); }));
}

} // namespace
} // namespace Vexlin::Testing
