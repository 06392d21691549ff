/*
 * Exercises items built from pooled templates: their faces, touches, actions and turns, and what
 * must be forgotten when an item is destroyed or rebuilt in place. A test creates an item through
 * the probe factory, runs actions by id or presses it, and ends pending work by hand through a
 * face's loading task or the probe view's turn. Frames are stepped afterwards so that waiting code
 * can react before the state is read. Destroy followed by Create can return the same objects, and
 * Rebuild gives a standing item another model, so the tests compare identities and then look for
 * leftovers of the item before.
 */
#include "tests/cards/items/ItemProbes.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

/// An action that the test itself keeps.
template <class Function>
std::shared_ptr<DisplayableItems::DisplayableItemAction> TestAction(QString id, Function function) {
    using DisplayableItems::DisplayableItemAction;
    // The delegate is bound to a lifetime that does not end, so nothing detaches it when the
    // test's locals go. A function that captures locals by reference must not run after they are
    // gone.
    return std::make_shared<DisplayableItemAction>(
        std::move(id), DisplayableItemAction::ExecuteDelegate(Lifetime::Forever(), std::move(function)));
}

class DisplayableItemTest : public ToolkitTest {
protected:
    void SetUp() override {
        Show(R"(
            Item {
                anchors.fill: parent
                ItemProbeFactory {
                    defaultUiTemplateId: "probe"
                    commonTemplateGroup: TemplateGroup {
                        uiControllerRoot: "ItemProbeControllerTemplate"
                        uiTemplates: [Template { templateId: "probe"; normalView: "ItemProbeViewTemplate" }]
                        subTemplates: [
                            SubTemplateGroup { key: "UIFront"; templates: [Template { templateId: "0"; normalView: "ItemProbeFaceTemplate" }] },
                            SubTemplateGroup { key: "UIBack"; templates: [Template { templateId: "0"; normalView: "ItemProbeFaceTemplate" }] }
                        ]
                    }
                }
            })");
        // The factory is declared in the scene above, so its instance is read only after Show has
        // loaded that scene.
        factory = ItemProbeFactory::Instance();
    }

    void TearDown() override {
        // The hook is static and the tests give it lambdas that capture their locals by reference.
        // Left in place, it would be called by the next test's builds with dangling references.
        ItemProbeFace::onBuild = nullptr;
        ToolkitTest::TearDown();
    }

    // The edit runs on default data before the factory sees it. Frames are stepped before
    // returning, so a load with nothing left to wait for has ended by then, while one held up by a
    // face's task is still open.
    Ref<ItemProbeController> Create(const QString& id,
                                    const std::function<void(DisplayableItemCreationData&)>& edit = {},
                                    int owned = 1) {
        auto data = std::make_shared<DisplayableItemCreationData>();
        if (edit) {
            edit(*data);
        }
        const Ref<ItemProbeController> item =
            factory->Create(std::make_shared<ItemProbeModel>(id, owned), data, root);
        StepFrames();
        return item;
    }

    // Whether an action should happen at once is given to the constructor and is not one of the
    // keyed values.
    static ActionParamsPtr Params(std::initializer_list<std::pair<QString, Value>> values,
                                  bool immediate = false) {
        auto params = std::make_shared<DisplayableItemActionParams>(immediate);
        for (const auto& [key, value] : values) {
            params->SetParam(key, value);
        }
        return params;
    }

    // The search starts at the view's object. Parts that sit on the item itself, such as the
    // spinner, are looked up through the item's own object instead.
    static Ref<SceneObject> Part(const Ref<ItemProbeController>& item, const QString& name) {
        return item->GetView()->Object()->FindDescendant(name);
    }

    Ref<ItemProbeFactory> factory;
};

TEST_F(DisplayableItemTest, CreationDataComparesOnlyWhatChangesTheBuild) {
    const DisplayableItemCreationData fresh;
    EXPECT_EQ(fresh.Type, Templates::TemplateType::UITemplate);
    EXPECT_EQ(fresh.Size, Templates::TemplateSize::Small);
    EXPECT_EQ(fresh.EnabledInteractionLayers, QList<InteractionLayer>{InteractionLayer::Whole});
    EXPECT_TRUE(fresh.LayerTypes.isEmpty());
    EXPECT_TRUE(fresh.EnableSimulation);
    EXPECT_TRUE(fresh.ShouldCreateSubView("front"));
    // A null id is accepted, while "back" is refused because rotation is off by default.
    EXPECT_TRUE(fresh.ShouldCreateSubView({}));
    EXPECT_FALSE(fresh.ShouldCreateSubView("back"));

    struct Case {
        const char* what;
        std::function<void(DisplayableItemCreationData&)> edit;
        bool equal;
    };
    // Each edit is applied to a copy of the same baseline. Interaction layers compare as a set, so
    // swapping them keeps equality, while overlay layers compare in order, so swapping them breaks
    // it. A selection limit of 0 counts as a real limit and differs from the default.
    const QList<Case> cases{
        {"camera and refresh flags",
         [](auto& d) { d.GyroRefresh = d.CameraRefresh = d.SubViewsAlwaysVisible = true; }, true},
        {"interaction layers in another order",
         [](auto& d) { d.EnabledInteractionLayers = {InteractionLayer::Nested, InteractionLayer::Whole}; },
         true},
        {"overlay layers in another order",
         [](auto& d) { d.LayerTypes = {LayerType::Status, LayerType::Count}; }, false},
        {"rotation", [](auto& d) { d.AllowRotation = true; }, false},
        {"selection limit", [](auto& d) { d.SelectionInstanceLimit = 0; }, false},
        {"size", [](auto& d) { d.Size = Templates::TemplateSize::Normal; }, false},
    };
    for (const Case& test : cases) {
        DisplayableItemCreationData left;
        // Two entries in each list are needed for a change of order that leaves the content alone.
        left.EnabledInteractionLayers = {InteractionLayer::Whole, InteractionLayer::Nested};
        left.LayerTypes = {LayerType::Count, LayerType::Status};
        DisplayableItemCreationData right = left;
        test.edit(right);
        EXPECT_EQ(left.Equals(&right), test.equal) << test.what;
    }
    EXPECT_FALSE(fresh.Equals(nullptr));
}

TEST_F(DisplayableItemTest, AnItemThatMayTurnBuildsBothFacesAndTurnsOnlyWithRotation) {
    QList<TaskCompletionSource<TaskOutcome>> faces;
    // Each face adds a task that stays open until the test ends it, which holds the item in its
    // loading state. The sources are appended in build order, so faces[0] belongs to the front and
    // faces[1] to the back.
    ItemProbeFace::onBuild = [&](ItemProbeFace& face) {
        faces.append(TaskCompletionSource<TaskOutcome>());
        face.AddLoadingTasks(faces.last().GetTask());
    };
    const Ref<ItemProbeController> item = Create("1", [](auto& d) { d.AllowRotation = true; });
    ASSERT_TRUE(item);
    const Ref<ItemProbeView> view = item->GetView();
    ASSERT_EQ(view->SubViews().Keys(), QStringList({"front", "back"}));
    EXPECT_TRUE(Part(item, "FrontAttach")->IsActive());
    EXPECT_FALSE(Part(item, "BackAttach")->IsActive());
    EXPECT_TRUE(item->Object()->Find("Spinner")->IsActive());
    faces[0].TrySetResult(TaskOutcome::Success());
    StepFrames();
    // One finished face is not enough: the spinner has to stay until the back has loaded too.
    EXPECT_TRUE(item->Object()->Find("Spinner")->IsActive());
    faces[1].TrySetResult(TaskOutcome::Success());
    StepFrames();
    EXPECT_FALSE(item->Object()->Find("Spinner")->IsActive());
    EXPECT_TRUE(item->LoadedSuccessfully());

    // The turn takes 0.5 by default, and randomize widens that by its value in both directions, so
    // 0.2 allows 0.3 to 0.7.
    const Task<bool> toBack =
        item->ExecuteAction("rotate_180", Params({{"rotate_front", false}, {"randomize", 0.2F}}));
    ASSERT_EQ(view->flipTimes.size(), 1);
    EXPECT_GE(view->flipTimes[0], 0.3F);
    EXPECT_LE(view->flipTimes[0], 0.7F);
    // The probe view's turn stays pending until its source is set, so the test decides when the
    // animation ends. Only after that does the action's task have its result.
    view->turn->TrySetResult(true);
    StepFrames();
    EXPECT_TRUE(toBack.Result());
    EXPECT_FALSE(view->showingFront);
    // Without parameters it turns to the front; asked for at once, it needs no time.
    view->flipTimes.clear();
    const Task<bool> toFront = item->ExecuteAction("rotate_180");
    EXPECT_EQ(view->flipTimes, QList<float>{0.5F});
    view->turn->TrySetResult(true);
    StepFrames();
    EXPECT_TRUE(toFront.Result());
    // The result is read without setting a turn or stepping a frame, because an immediate turn is
    // complete when ExecuteAction returns.
    EXPECT_TRUE(item->ExecuteAction("rotate_180", Params({{"rotate_front", false}}, true)).Result());
    EXPECT_FALSE(view->showingFront);

    // A wide randomization can draw a time of 0 or less; such a turn happens at once instead of never
    // ending. About half of these draws fall there.
    view->flipTimes.clear();
    int immediate = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        // An unchanged number of flip times after the call means that the turn was immediate and
        // started no new source. Setting view->turn in that case would touch the source of an
        // earlier attempt.
        const qsizetype animated = view->flipTimes.size();
        // The view shows its back before the loop, so starting with the front and alternating
        // makes each attempt change the side. A turn that did nothing would fail the check below.
        const bool front = attempt % 2 == 0;
        const Task<bool> turned =
            item->ExecuteAction("rotate_180", Params({{"rotate_front", front}, {"randomize", 100.0F}}));
        if (view->flipTimes.size() == animated) {
            ++immediate;
        } else {
            view->turn->TrySetResult(true);
            StepFrames();
        }
        EXPECT_TRUE(turned.Result());
        EXPECT_EQ(view->showingFront, front);
    }
    // The draw spans -99.5 to 100.5, and 99.5 of those 200 units are not positive. Forty draws
    // without a single immediate turn are therefore practically impossible.
    EXPECT_GT(immediate, 0);
    EXPECT_TRUE(std::ranges::all_of(view->flipTimes, [](float time) { return time > 0; }));
    factory->Destroy(item);

    // The hook would give the next item loading tasks that nobody completes.
    ItemProbeFace::onBuild = nullptr;
    const Ref<ItemProbeController> flat = Create("2");
    EXPECT_EQ(flat->GetView()->SubViews().Keys(), QStringList({"front"}));
    EXPECT_FALSE(Part(flat, "BackAttach")->IsActive());
    // Without rotation the turn action is not registered, so running it by id just returns false.
    // Calling the view's method directly reports the problem as well.
    EXPECT_FALSE(flat->ExecuteAction("rotate_180").Result());
    ExpectProblem("attempting to Flip when AllowRotation is false");
    EXPECT_FALSE(flat->GetView()->Rotate180({}, {}).Result());
}

TEST_F(DisplayableItemTest, ARestartedTurnIsJudgedByItsOwnRun) {
    const Ref<ItemProbeController> item = Create("1", [](auto& d) { d.AllowRotation = true; });
    const Ref<ItemProbeView> view = item->GetView();
    const Task<bool> first = item->ExecuteAction("rotate_180", Params({{"rotate_front", false}}));
    // The second run puts a new source into view->turn, so the first is copied beforehand. The
    // copy shares its state with the source that the first turn waits on.
    const TaskCompletionSource<bool> firstTurn = *view->turn;
    const Task<bool> second = item->ExecuteAction("rotate_180", Params({{"rotate_front", false}}));
    // Both turns are told that they succeeded. The first still has to return false, because
    // starting the second run under the same id cancelled it.
    firstTurn.TrySetResult(true);
    view->turn->TrySetResult(true);
    StepFrames();
    EXPECT_FALSE(first.Result());
    EXPECT_TRUE(second.Result());
    EXPECT_FALSE(view->showingFront);
}

TEST_F(DisplayableItemTest, PressingShowsThePressedLookAndTheTouchesReachTheHolder) {
    const Ref<ItemProbeController> item = Create("1");
    QStringList heard;
    item->OnTap = {Lifetime::Forever(), [&](Ref<DisplayableItemController> tapped) {
                       heard << (tapped == item ? "tap" : "other tap");
                   }};
    const Ref<SceneObject> pressed = Part(item, "Pressed");
    EXPECT_FALSE(pressed->IsActive());
    const Vector2 centre = Hands::CentreOf(item->GetView()->Object());
    hands.Press(centre);
    StepFrames(2);
    EXPECT_TRUE(pressed->IsActive());
    hands.Release();
    // The wait leaves time for the pressed look to be taken back and for the tap to be recognised.
    StepTime(0.5s);
    EXPECT_FALSE(pressed->IsActive());
    EXPECT_EQ(heard, QStringList{"tap"});

    // A face's tap is the item's.
    item->GetView()->GetSubView("front")->HandleClicked();
    EXPECT_EQ(heard, QStringList({"tap", "tap"}));

    // Adding the listener also switches on long press detection at the trigger, and removing the
    // only listener switches it off again, as checked below.
    const Subscription longPress = item->AddLongPressListener(
        Lifetime::Forever(), [&](Ref<DisplayableItemController>) { heard << "long"; });
    hands.Press(centre);
    // The press is held long enough to count as long. The list then grows by "long" alone, so
    // releasing a long press must not add a tap.
    StepTime(0.7s);
    hands.Release();
    StepTime(0.5s);
    EXPECT_EQ(heard, QStringList({"tap", "tap", "long"}));
    item->RemoveLongPressListener(longPress);
    EXPECT_FALSE(item->GetView()->Trigger()->property("longPress").toBool());

    // Switching off the whole-item layer has to silence both the tap and the pressed look.
    item->EnableInteraction(InteractionLayer::Whole, false);
    EXPECT_FALSE(item->GetInteractionLayerEnabled(InteractionLayer::Whole));
    hands.Tap(centre);
    StepTime(0.5s);
    EXPECT_FALSE(pressed->IsActive());
    EXPECT_EQ(heard, QStringList({"tap", "tap", "long"}));
}

TEST_F(DisplayableItemTest, LoadingSwitchesOnTheAskedLayersAndTheNotOwnedLook) {
    struct Case {
        bool showNotOwned;
        int owned;
        bool disabled;
    };
    // The look needs both conditions: the flag set and no copy owned. One owned copy or a cleared
    // flag is enough to keep it off.
    for (const Case test : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
        const Ref<ItemProbeController> item =
            Create("1", [&](auto& d) { d.ShowNotOwned = test.showNotOwned; }, test.owned);
        EXPECT_EQ(Part(item, "Disabled")->IsActive(), test.disabled) << test.showNotOwned << test.owned;
        // The default data asks for the Whole layer only, so Nested has to remain off after
        // loading.
        EXPECT_TRUE(item->GetInteractionLayerEnabled(InteractionLayer::Whole));
        EXPECT_FALSE(item->GetInteractionLayerEnabled(InteractionLayer::Nested));
        // The object can be reused for the next case, which then also shows that the disabled look
        // of the first case does not stay behind.
        factory->Destroy(item);
    }
}

TEST_F(DisplayableItemTest, ALoadTakenOverByANewerItemLeavesItsLayersAlone) {
    TaskCompletionSource<TaskOutcome> slowFace;
    // The face's task keeps the first load open past Destroy, so it can finish while the object
    // already belongs to another item.
    ItemProbeFace::onBuild = [&](ItemProbeFace& face) { face.AddLoadingTasks(slowFace.GetTask()); };
    const Ref<ItemProbeController> item =
        Create("1", [](auto& d) { d.EnabledInteractionLayers = {InteractionLayer::Vfx}; });
    factory->Destroy(item);
    // The second item must load without waiting, so that its own layers are in place before the
    // old load finishes.
    ItemProbeFace::onBuild = nullptr;
    const Ref<ItemProbeController> next = Create("2");
    // The test depends on getting the same object back. With a different one, the late load could
    // not reach the new item's layers.
    ASSERT_EQ(next, item);
    // The old load now completes and would switch on Vfx, the layer its own data asked for. The
    // newer item asked for Whole and must keep exactly that.
    slowFace.TrySetResult(TaskOutcome::Success());
    StepFrames();
    EXPECT_TRUE(next->GetInteractionLayerEnabled(InteractionLayer::Whole));
    EXPECT_FALSE(next->GetInteractionLayerEnabled(InteractionLayer::Vfx));
}

TEST_F(DisplayableItemTest, ActionsUnderOneIdRunTogetherAndUnknownOnesFail) {
    const Ref<ItemProbeController> item = Create("1");
    const Ref<ItemProbeView> view = item->GetView();
    int ran = 0;
    const auto action = [&](bool result) {
        return TestAction("sort", [&ran, result](ActionParamsPtr, CancellationToken) {
            ++ran;
            return Task<bool>::Completed(result);
        });
    };
    view->RegisterAction(action(true));
    EXPECT_TRUE(item->ExecuteAction("sort").Result());
    // The second action joins the first instead of replacing it. The next run calls both, which
    // makes 1 + 2 = 3 calls, and a single false result makes the joint result false.
    view->RegisterAction(action(false));
    EXPECT_FALSE(item->ExecuteAction("sort").Result());
    EXPECT_EQ(ran, 3);
    EXPECT_FALSE(item->ExecuteAction("never_registered").Result());
    ExpectProblem("Attempting to add an action that is null");
    view->RegisterAction(nullptr);
    // The face's template action runs under its own id.
    EXPECT_TRUE(view->GetSubView("front")->ExecuteAction("focus").Result());
}

TEST_F(DisplayableItemTest, ParametersOfTheWrongTypeReadAsAbsent) {
    const ActionParamsPtr params = Params({{"rotate_front", "yes"}, {"depth", 3}});
    bool front = false;
    ExpectProblem(
        "DisplayableItemActionParams.GetParam : key=rotate_front is not of type=Boolean! It is type=String");
    // A value of the wrong type is reported, then handled like a missing one: the call returns
    // false and the output takes the given default of true.
    EXPECT_FALSE(params->TryGetParam("rotate_front", front, true));
    EXPECT_TRUE(front);
    EXPECT_EQ(params->GetParam<int>("depth"), 3);
    // The key is missing and no default is given, so the output is overwritten with false although
    // it held true from the call before.
    EXPECT_FALSE(params->TryGetParam("show", front));
    EXPECT_FALSE(front);
}

TEST_F(DisplayableItemTest, APooledItemKeepsNothingOfTheOneBefore) {
    const Ref<ItemProbeController> first = Create("1", [](auto& d) { d.AllowRotation = true; });
    const Ref<ItemProbeView> view = first->GetView();
    const Ref<DisplayableItemViewBase> front = view->GetSubView("front");
    int taps = 0;
    first->OnTap = {Lifetime::Forever(), [&](auto) { ++taps; }};
    first->AddDoubleTapListener(Lifetime::Forever(), [&](auto) { ++taps; });
    view->RegisterAction(
        TestAction("sort", [](ActionParamsPtr, CancellationToken) { return Task<bool>::Completed(true); }));
    const Task<bool> turning = first->ExecuteAction("rotate_180");
    // The source is copied while it is still reachable through the view, so the old turn can be
    // ended after the item has gone.
    const TaskCompletionSource<bool> oldTurn = *view->turn;
    // Alpha is looked up while the property is set, and the property is then put back. Alpha
    // reported for the next item could thus come only from a finding that was kept.
    front.As<ItemProbeFace>()->setProperty("alwaysHasAlpha", true);
    EXPECT_TRUE(view->HasAlpha());
    front.As<ItemProbeFace>()->setProperty("alwaysHasAlpha", false);
    factory->Destroy(first);
    // The turn under way ends with its item.
    oldTurn.TrySetResult(true);
    StepFrames();
    // The turn was told that it succeeded, but destroying the item cancelled it, so its task
    // reports false.
    EXPECT_FALSE(turning.Result());

    const Ref<ItemProbeController> second = Create("2");
    // These identities give the checks below their meaning, since leftovers can only show on
    // reused objects.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->GetView(), view);
    EXPECT_EQ(view->GetSubView("front"), front);
    EXPECT_FALSE(front.As<ItemProbeFace>()->FoundAlpha());
    EXPECT_FALSE(view->HasAlpha());
    EXPECT_FALSE(second->OnTap);
    EXPECT_FALSE(view->HasAction("sort"));
    // The second item does not allow rotation, so even the view's own turn action must be gone.
    EXPECT_FALSE(view->HasAction("rotate_180"));
    EXPECT_FALSE(view->Trigger()->property("doubleClick").toBool());
    // The handlers are called directly, past the trigger's settings, so a listener that was left
    // over would be heard even with double click detection off.
    front->HandleClicked();
    view->HandleDoubleClicked();
    EXPECT_EQ(taps, 0);
}

TEST_F(DisplayableItemTest, AnItemRebuiltForAnotherModelForgetsATapThatWaitedForItsSecond) {
    const Ref<ItemProbeController> item = Create("1");
    QStringList heard;
    // A rebuild drops the holder's listeners, so this runs again after it. With a double tap
    // listener present, a single tap is held back until no second tap can follow.
    const auto listen = [&] {
        item->OnTap = {Lifetime::Forever(), [&](auto) { heard << "tap " + item->GetModel()->Id(); }};
        item->AddDoubleTapListener(Lifetime::Forever(), [&](auto) { heard << "double"; });
    };
    listen();
    ASSERT_TRUE(item->GetView()->Trigger()->property("doubleClick").toBool());
    const Vector2 centre = Hands::CentreOf(item->GetView()->Object());
    hands.Tap(centre);
    // One frame delivers the tap but is too short for the wait to end, so the rebuild falls
    // between the tap and its report.
    StepFrames(1);
    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("2", 1),
                                 std::make_shared<DisplayableItemCreationData>()));
    listen();
    // This outlasts the wait for a second tap. A waiting tap that survived the rebuild would be
    // heard here under the new model's id.
    StepTime(0.5s);
    EXPECT_TRUE(heard.isEmpty()) << qPrintable(heard.join(", "));

    hands.Tap(centre);
    StepTime(0.5s);
    EXPECT_EQ(heard, QStringList{"tap 2"});
}

/// What a rebuild in place is given: whether the item may turn.
std::shared_ptr<DisplayableItemCreationData> Turning(bool allow) {
    auto data = std::make_shared<DisplayableItemCreationData>();
    data->AllowRotation = allow;
    return data;
}

TEST_F(DisplayableItemTest, AnItemRebuiltWhereItStandsHearsEachTapOnceAndNoneOfAFaceItLetGo) {
    const Ref<ItemProbeController> item = Create("1", [](auto& d) { d.AllowRotation = true; });
    const Ref<ItemProbeView> view = item->GetView();
    // The test keeps its own reference, so it can still click this face after the view has given
    // it up.
    const Ref<DisplayableItemViewBase> back = view->GetSubView("back");
    ASSERT_TRUE(back);
    QStringList heard;
    const auto listen = [&] {
        // The id is read when the tap arrives, so the text names the model that the item has at
        // that moment.
        item->OnTap = {Lifetime::Forever(), [&](auto) { heard << "tap " + item->GetModel()->Id(); }};
    };
    const auto tapEach = [&] {
        view->GetSubView("front")->HandleClicked();
        back->HandleClicked();
        view->HandleClicked();
    };
    // Each round reuses the same faces, so a connection left behind by a rebuild would add extra
    // taps to the expected three.
    for (const QString id : {"2", "3"}) {
        ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>(id, 1), Turning(true)))
            << qPrintable(id);
        ASSERT_EQ(view->GetSubView("back"), back) << qPrintable(id);
        listen();
        tapEach();
        EXPECT_EQ(heard, QStringList(3, "tap " + id)) << qPrintable(id);
        heard.clear();
    }

    // Its back given up at a rebuild, the face speaks for the item no longer.
    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("4", 1), Turning(false)));
    ASSERT_FALSE(view->GetSubView("back"));
    listen();
    tapEach();
    // Only the front and the view itself report. The back was clicked too but no longer belongs to
    // the item.
    EXPECT_EQ(heard, QStringList(2, "tap 4"));
    heard.clear();

    // Bound for the pool, the item hears nothing; taken out again, it hears each tap once.
    const Ref<DisplayableItemViewBase> front = view->GetSubView("front");
    factory->Destroy(item);
    StepFrames();
    front->HandleClicked();
    view->HandleClicked();
    EXPECT_TRUE(heard.isEmpty()) << qPrintable(heard.join(", "));
    const Ref<ItemProbeController> again = Create("5");
    ASSERT_EQ(again, item);
    listen();
    view->GetSubView("front")->HandleClicked();
    view->HandleClicked();
    EXPECT_EQ(heard, QStringList(2, "tap 5"));
    // The face before, back in the pool or on this item again, passes its taps on only in the second case.
    heard.clear();
    front->HandleClicked();
    // The pool may hand out either face, so the expected count depends on which one the item has
    // now.
    EXPECT_EQ(heard.size(), view->GetSubView("front") == front ? 1 : 0);
}

TEST_F(DisplayableItemTest, AnItemRebuiltWhereItStandsKeepsItsOwnActionsOnceAndItsBackHidden) {
    const Ref<ItemProbeController> item = Create("1", [](auto& d) { d.AllowRotation = true; });
    const Ref<ItemProbeView> view = item->GetView();
    const Ref<SceneObject> back = Part(item, "BackAttach");
    int backShownOrHidden = 0;
    // Counting changes catches a back that is shown and hidden again within one rebuild, which a
    // look at the final state would miss.
    QObject::connect(back->Item(), &QQuickItem::visibleChanged, [&] { ++backShownOrHidden; });
    view->RegisterAction(
        TestAction("sort", [](ActionParamsPtr, CancellationToken) { return Task<bool>::Completed(true); }));

    // Each rebuild runs the item's own actions once, its turn among them while it may turn, and none that a
    // holder registered for the item before; a hidden back that the item before had too is built again
    // without being shown.
    bool turnedBefore = true;
    // The sequence keeps the back, keeps it again, drops it and brings it back, so each change of
    // the rotation setting is covered.
    for (const auto& [id, allow] : {std::pair{"2", true}, {"3", true}, {"4", false}, {"5", true}}) {
        backShownOrHidden = 0;
        ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>(id, 1), Turning(allow))) << id;
        StepFrames();
        EXPECT_EQ(view->SubViews().Keys(), allow ? QStringList({"front", "back"}) : QStringList({"front"}))
            << id;
        // The back may change visibility when it is newly gained or dropped, so this holds only if
        // both items have one.
        if (turnedBefore && allow) {
            EXPECT_EQ(backShownOrHidden, 0) << id;
        }
        turnedBefore = allow;
        EXPECT_FALSE(view->HasAction("sort")) << id;
        EXPECT_EQ(view->HasAction("rotate_180"), allow) << id;
        EXPECT_FALSE(back->IsActive()) << id;
        EXPECT_TRUE(Part(item, "FrontAttach")->IsActive()) << id;
        view->flipTimes.clear();
        const Task<bool> turned = item->ExecuteAction("rotate_180");
        // Two flips would mean that the turn action was registered again on top of the one kept
        // from the build before.
        EXPECT_EQ(view->flipTimes.size(), allow ? 1 : 0) << id;
        // A source exists only if a turn was started. Clearing it afterwards keeps a round without
        // rotation from settling the turn of an earlier round.
        if (view->turn) {
            view->turn->TrySetResult(true);
            view->turn.reset();
        }
        StepFrames();
        EXPECT_EQ(turned.Result(), allow) << id;
        view->HandlePressedStateChanged(true);
        EXPECT_TRUE(Part(item, "Pressed")->IsActive()) << id;
        view->HandlePressedStateChanged(false);
        EXPECT_FALSE(Part(item, "Pressed")->IsActive()) << id;
        for (const auto& [face, entry] : view->SubViews()) {
            EXPECT_TRUE(entry.view->ExecuteAction("focus").Result()) << id << " " << qPrintable(face);
        }
    }
}

TEST_F(DisplayableItemTest, ACleanUpCancelsTheLatestRunOfEachIdEvenOneThatEndedAtOnce) {
    const Ref<ItemProbeController> item = Create("1");
    const Ref<ItemProbeView> view = item->GetView();
    // Each ends at once but keeps its token, as an action that starts some work of its own would.
    QList<std::pair<QString, CancellationToken>> runs;
    // The third id is registered but not run, so the clean-up also meets an action that has no
    // token.
    for (const QString id : {"sort", "glow", "never_run"}) {
        view->RegisterAction(TestAction(id, [&runs, id](ActionParamsPtr, CancellationToken token) {
            runs.append({id, token});
            return Task<bool>::Completed(true);
        }));
    }
    // This order gives runs[0] and runs[2] to "sort" and runs[1] to "glow", which shows that a new
    // run cancels only its own id.
    for (const char* id : {"sort", "glow", "sort"}) {
        EXPECT_TRUE(item->ExecuteAction(id).Result());
    }
    ASSERT_EQ(runs.size(), 3);
    // A second run of an id cancels the first.
    EXPECT_TRUE(runs[0].second.IsCancelled());
    EXPECT_FALSE(runs[1].second.IsCancelled());
    EXPECT_FALSE(runs[2].second.IsCancelled());

    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("2", 1), Turning(false)));
    // Each run had already returned its result, yet its token must be cancelled, because work
    // started by the action may still be watching it.
    for (const auto& [id, token] : runs) {
        EXPECT_TRUE(token.IsCancelled()) << qPrintable(id);
    }
    EXPECT_FALSE(view->HasAction("glow"));
}

TEST_F(DisplayableItemTest, ANewRunCancelsWhatTheRunBeforeKeptAndTheLatestRunIsCancelledAtTheCleanUp) {
    // A view's own runs, as its build makes them (an item's run cancels the one before in any case). What the
    // first run of an id keeps of its token, and whether it was cancelled before the second run.
    struct Case {
        const char* what;
        bool keepsToken;
        bool keepsCallback;
        bool cancelledFirst;
    };
    // The cases vary what still refers to the first run's token when the second run begins.
    // Neither a kept token nor a callback may change what the second run sees.
    const QList<Case> cases{
        {"nothing", false, false, false},
        {"its token", true, false, false},
        {"a callback on its token", false, true, false},
        {"its token and a callback", true, true, false},
        {"nothing, and it was cancelled", false, false, true},
        {"its token, and it was cancelled", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<ItemProbeController> item = Create("1");
        const Ref<ItemProbeView> view = item->GetView();
        QList<CancellationToken> kept;
        std::vector<Registration> watches;
        int heard = 0;
        QList<bool> cancelledAtStart;
        int run = 0;
        view->RegisterAction(TestAction("sort", [&](ActionParamsPtr, CancellationToken token) {
            cancelledAtStart.append(token.IsCancelled());
            // Only the first run follows the case's settings. The second one keeps its token each
            // time, so the clean-up can be checked at the end.
            if (run++ == 0) {
                if (c.keepsToken) {
                    kept.append(token);
                }
                if (c.keepsCallback) {
                    watches.push_back(token.Register([&heard] { ++heard; }));
                }
            } else {
                kept.append(token);
            }
            return Task<bool>::Completed(true);
        }));
        EXPECT_TRUE(view->ExecuteAction("sort").Result());
        if (c.cancelledFirst) {
            view->CancelAction("sort");
        }
        // A callback is heard at this point only if the run was cancelled explicitly; ending
        // normally does not call it.
        EXPECT_EQ(heard, c.keepsCallback && c.cancelledFirst ? 1 : 0);
        EXPECT_TRUE(view->ExecuteAction("sort").Result());
        // The second run starts uncancelled, and whatever the first kept has heard of its end once.
        EXPECT_EQ(cancelledAtStart, (QList<bool>{false, false}));
        EXPECT_EQ(heard, c.keepsCallback ? 1 : 0);
        // The second run adds one token, and the first adds another only if its case keeps it. The
        // last entry is therefore the second run's token in each case.
        ASSERT_EQ(kept.size(), c.keepsToken ? 2 : 1);
        if (c.keepsToken) {
            EXPECT_TRUE(kept.front().IsCancelled());
        }
        EXPECT_FALSE(kept.back().IsCancelled());

        ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("2", 1), Turning(false)));
        EXPECT_TRUE(kept.back().IsCancelled());
        // The rebuild cancels the second run only. The first run's callback was already called and
        // must not be called again.
        EXPECT_EQ(heard, c.keepsCallback ? 1 : 0);
    }
}

TEST_F(DisplayableItemTest, ATurnAfterACleanUpThatLeftItsIdAloneStillEndsWithTheNextBuild) {
    // The view's own turn, kept from build to build. One made at once keeps nothing of its token, so the
    // clean-up has nothing to cancel; the next, which waits on its token, must end with the build after it
    // and leave the next item facing front.
    const Ref<ItemProbeController> item = Create("1", [](auto& d) { d.AllowRotation = true; });
    const Ref<ItemProbeView> view = item->GetView();
    // The turn is run on the view, not through the item, because an item's run would cancel the
    // one before by itself.
    EXPECT_TRUE(view->ExecuteAction("rotate_180", Params({{"rotate_front", false}}, true)).Result());
    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("2", 1), Turning(true)));
    StepFrames();

    const Task<bool> turning = view->ExecuteAction("rotate_180", Params({{"rotate_front", false}}));
    ASSERT_TRUE(view->turn);
    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("3", 1), Turning(true)));
    StepFrames();
    // Taking the source out of the view before setting it leaves no finished turn behind. The turn
    // is told that it succeeded, but the rebuild has already cancelled it.
    std::exchange(view->turn, std::nullopt)->TrySetResult(true);
    StepFrames();

    EXPECT_FALSE(turning.Result());
    EXPECT_TRUE(view->showingFront);
}

TEST_F(DisplayableItemTest, ARunThatRunsItsOwnIdAgainIsCancelledByTheRunItStarted) {
    const Ref<ItemProbeController> item = Create("1");
    const Ref<ItemProbeView> view = item->GetView();
    QList<CancellationToken> tokens;
    view->RegisterAction(TestAction("sort", [&](ActionParamsPtr, CancellationToken token) {
        tokens.append(token);
        // Only the first run starts another, otherwise the action would call itself without end.
        if (tokens.size() == 1) {
            EXPECT_TRUE(view->ExecuteAction("sort").Result());
        }
        // The token is read after the nested run has returned. By then the outer token is
        // cancelled, so the outer run gives false while the nested one gave true.
        return Task<bool>::Completed(!token.IsCancelled());
    }));

    EXPECT_FALSE(item->ExecuteAction("sort").Result());
    ASSERT_EQ(tokens.size(), 2);
    EXPECT_TRUE(tokens[0].IsCancelled());
    EXPECT_FALSE(tokens[1].IsCancelled());
    // The outer run ends last, but the nested run is the latest to have started. Cancelling the id
    // must therefore reach tokens[1].
    view->CancelAction("sort");
    EXPECT_TRUE(tokens[1].IsCancelled());
}

TEST_F(DisplayableItemTest, ABuildLeavesTheNormalLookToEachFaceAndAReleaseReachesThemAll) {
    // Registered once each face has ended its build, in its normal look: it hears only the item's own runs.
    int faceRuns = 0;
    ItemProbeFace::onBuild = [&](ItemProbeFace& face) {
        face.RegisterAction(
            TestAction(DisplayableItemAction::INTERACTION_NORMAL, [&](ActionParamsPtr, CancellationToken) {
                ++faceRuns;
                return Task<bool>::Completed(true);
            }));
    };
    const Ref<ItemProbeController> item = Create("1", [](auto& d) { d.AllowRotation = true; });
    const Ref<ItemProbeView> view = item->GetView();
    EXPECT_EQ(faceRuns, 0);
    const auto facesPressed = [&] {
        QList<bool> pressed;
        for (const auto& [id, face] : view->SubViews()) {
            pressed << face.view->Object()->FindDescendant("FacePressed")->IsActive();
        }
        return pressed;
    };

    // Rebuilt in the middle of a press, each face ends unpressed by its own build.
    view->HandlePressedStateChanged(true);
    EXPECT_EQ(facesPressed(), QList<bool>({true, true}));
    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("2", 1), Turning(true)));
    StepFrames();
    EXPECT_EQ(faceRuns, 0);
    EXPECT_FALSE(Part(item, "Pressed")->IsActive());
    EXPECT_EQ(facesPressed(), QList<bool>({false, false}));

    view->HandlePressedStateChanged(true);
    EXPECT_TRUE(Part(item, "Pressed")->IsActive());
    EXPECT_EQ(facesPressed(), QList<bool>({true, true}));
    view->HandlePressedStateChanged(false);
    EXPECT_FALSE(Part(item, "Pressed")->IsActive());
    EXPECT_EQ(facesPressed(), QList<bool>({false, false}));
    // The release runs the normal action once on each of the two faces. Registrations left from
    // the first build would have made it 4.
    EXPECT_EQ(faceRuns, 2);
}

TEST_F(DisplayableItemTest, AnItemRebuiltWhereItStandsMidTurnActsForTheNextItemAlone) {
    const Ref<ItemProbeController> item = Create("1", [](auto& d) { d.AllowRotation = true; });
    const Ref<ItemProbeView> view = item->GetView();
    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("2", 1), Turning(true)));
    StepFrames();

    // The item shown is turning, shows its back, and a holder added an action for it alone.
    const Task<bool> running = item->ExecuteAction("rotate_180");
    ASSERT_TRUE(view->turn);
    // The pending turn has not changed the sides, so they are switched by hand to give the rebuild
    // a visible back to undo.
    Part(item, "FrontAttach")->SetActive(false);
    Part(item, "BackAttach")->SetActive(true);
    int heard = 0;
    view->RegisterAction(TestAction("sort", [&](ActionParamsPtr, CancellationToken) {
        ++heard;
        return Task<bool>::Completed(true);
    }));
    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("3", 1), Turning(true)));
    StepFrames();
    // The old turn finishes after the new item has been built. It must neither report success nor
    // turn the new item to its back.
    std::exchange(view->turn, std::nullopt)->TrySetResult(true);
    StepFrames();

    EXPECT_FALSE(running.Result());
    EXPECT_FALSE(view->HasAction("sort"));
    EXPECT_FALSE(item->ExecuteAction("sort").Result());
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(Part(item, "FrontAttach")->IsActive());
    EXPECT_FALSE(Part(item, "BackAttach")->IsActive());
    EXPECT_TRUE(view->showingFront);
    view->flipTimes.clear();
    const Task<bool> next = item->ExecuteAction("rotate_180");
    // A single flip shows that the new item can turn again and that its turn action is registered
    // once.
    ASSERT_EQ(view->flipTimes.size(), 1);
    std::exchange(view->turn, std::nullopt)->TrySetResult(true);
    StepFrames();
    EXPECT_TRUE(next.Result());
}

TEST_F(DisplayableItemTest, ASecondFaceUnderOneIdReplacesTheFirstCleanly) {
    const Ref<ItemProbeController> item = Create("1");
    const Ref<ItemProbeView> view = item->GetView();
    const Ref<SceneObject> attach = Part(item, "FrontAttach");
    ExpectProblem("Duplicate sub view keys found!");
    // The same id, template and data are used as for the existing front, so the new face collides
    // with it. The view reports the duplicate and keeps the later face.
    const Ref<DisplayableItemViewBase> later = view->CreateSubView(
        "front", "UIFront", "0", item->GetModel(), item->ItemCreationData(), view->GetSubViewData("front"));
    ASSERT_TRUE(later);
    EXPECT_EQ(view->GetSubView("front"), later);
    // The earlier face went back to the pool, and the later one (the same object, reused) listens once.
    EXPECT_EQ(attach->ChildCount(), 1);
    int taps = 0;
    item->OnTap = {Lifetime::Forever(), [&](auto) { ++taps; }};
    later->HandleClicked();
    // The reused face must have lost its earlier connection to the item, or this one click would
    // count twice.
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace Vexlin::Testing
