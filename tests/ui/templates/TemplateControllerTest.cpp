/*
 * Follows an item's load from its tasks to its report: a view gathers loading and post-loading
 * tasks while it is built, and the controller waits for them, judges their outcomes and tells its
 * listeners. Load sets up the tasks through the static ProbeView::onBuild hook, creates the item
 * and records what the listener hears in reports. Tests hold task sources to decide when and in
 * which order tasks end. Failures are logged by the frame, so frames are stepped before the log is
 * checked.
 */
#include "engine/tasks/Tasks.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/ui/templates/Probes.h"

namespace Vexlin::Testing {
namespace {

// One factory with a single look, "card", which is also the default, so models without a template
// id get it.
class TemplateControllerTest : public EngineTest {
protected:
    void SetUp() override {
        const Ref<SceneObject> root = Instantiate(R"(
            SceneObject {
                ProbeFactory {
                    defaultUiTemplateId: "card"
                    commonTemplateGroup: TemplateGroup {
                        uiControllerRoot: "ProbeControllerTemplate"
                        uiTemplates: [Template { templateId: "card"; normalView: "ProbeCardTemplate" }]
                    }
                }
            })");
        factory = root->GetComponent<ProbeFactory>();
        parent = root;
    }

    void TearDown() override {
        // The hook is static and would otherwise run in the next test's views.
        ProbeView::onBuild = nullptr;
        EngineTest::TearDown();
    }

    /// An item whose view's loading and post-loading tasks are these.
    Ref<ProbeController> Load(const QString& id, QList<Task<TaskOutcome>> loading,
                              QList<Task<TaskOutcome>> postLoading = {}) {
        // Copies the lists, because the hook stays set after Load returns and may run again for a
        // later view.
        ProbeView::onBuild = [=](ProbeView& view) {
            view.AddLoadingTasks(loading);
            view.AddPostLoadingTasks(postLoading);
        };
        const Ref<ProbeController> controller = factory->Create(
            std::make_shared<ProbeModel>(id), std::make_shared<TemplateCreationData>(), parent);
        // Create may already have finished the load; a listener added afterwards is still told, so
        // reports gets its entry either way.
        controller->OnLoadComplete(Lifetime::Forever(), [this](bool success, Ref<TemplateControllerBase>) {
            reports.append(success);
        });
        return controller;
    }

    static Task<TaskOutcome> Done(bool success, const QString& error = {}) {
        return Task<TaskOutcome>::Completed({success, error});
    }

    static Task<TaskOutcome> Throws() {
        // The co_return below is not reached, but it makes the function a coroutine, so the
        // exception ends up in the task and not in the caller.
        throw std::runtime_error("texture decoder crashed");
        co_return {};
    }

    Ref<ProbeFactory> factory;
    Ref<SceneObject> parent;
    QList<bool> reports;
};

TEST_F(TemplateControllerTest, JudgesEachPhaseByItsFlagsAndTexts) {
    // The field loaded is what the listener hears about the whole item, while loadingTask is the
    // outcome of the first phase alone. The two can differ: with a failed post-loading task,
    // loadingTask is still {true, {}}.
    struct Case {
        QList<Task<TaskOutcome>> loading;
        QList<Task<TaskOutcome>> postLoading;
        bool loaded;
        PhaseOutcome loadingTask;
        QString logged;
    };
    // An error text fails the item even when its flag says success: "stale art" comes with true,
    // the phase keeps the true flag, and the item still counts as not loaded. A false flag without
    // a text is reported as an unknown error.
    const QList<Case> cases{
        {{}, {}, true, {true, {}}, {}},
        {{Done(true, "stale art")}, {}, false, {true, {"stale art"}}, "view because of the following errors"},
        {{Done(false), Done(true)}, {}, false, {false, {}}, "view because of an unknown error"},
        {{Done(true)}, {Done(false, "no foil")}, false, {true, {}}, "failed postLoading"},
        {{Throws()}, {}, false, {false, {"texture decoder crashed"}}, "texture decoder crashed"},
    };
    for (const Case& test : cases) {
        reports.clear();
        if (!test.logged.isEmpty()) {
            ExpectProblem(test.logged);
        }
        const Ref<ProbeController> item = Load("5", test.loading, test.postLoading);
        // Lets the frame end, as the failure text is held back until then.
        StepFrames();
        EXPECT_EQ(reports, QList<bool>{test.loaded}) << test.logged.toStdString();
        EXPECT_EQ(item->LoadingTask().Result(), test.loadingTask) << test.logged.toStdString();
        EXPECT_FALSE(item->Object()->Find("Spinner")->IsActive());
        factory->Destroy(item);
    }
}

TEST_F(TemplateControllerTest, APhaseEndsWithItsLastTaskAndGivesTheirOutcomesInTheOrderTheyWereAdded) {
    // They end in the reverse order: a cancelled one, one that throws, a failure, and a success last.
    const TaskCompletionSource<TaskOutcome> art;
    const TaskCompletionSource<TaskOutcome> name;
    const TaskCompletionSource<TaskOutcome> foil;
    const TaskCompletionSource<TaskOutcome> stamp;
    ExpectProblem("view because of the following errors");
    const Ref<ProbeController> item =
        Load("5", {art.GetTask(), name.GetTask(), foil.GetTask(), stamp.GetTask()});
    // Three of the four tasks end here, two of them badly, yet the phase must go on waiting for
    // art.
    stamp.TrySetCancelled();
    foil.TrySetException(std::make_exception_ptr(std::runtime_error("texture decoder crashed")));
    name.TrySetResult(TaskOutcome::Failure("no name"));
    EXPECT_TRUE(item->LoadingTask().IsRunning());
    EXPECT_TRUE(reports.isEmpty());
    // The last task ends the phase within this call; no frame is stepped before the checks. Errors
    // follow the order of adding: art, name, foil, stamp, although stamp ended first.
    art.TrySetResult(TaskOutcome{true, "stale art"});
    EXPECT_EQ(item->LoadingTask().Result(),
              (PhaseOutcome{false, {"stale art", "no name", "texture decoder crashed", "Cancelled"}}));
    EXPECT_EQ(reports, QList<bool>{false});
    StepFrames();
    factory->Destroy(item);
}

TEST_F(TemplateControllerTest, ALoadAbandonedByANewOneReportsNothing) {
    TaskCompletionSource<TaskOutcome> first;
    const Ref<ProbeController> item = Load("1", {first.GetTask()});
    // Kept aside because LoadingTask gives the new load's task once the item is initialized again.
    const Task<PhaseOutcome> firstLoad = item->LoadingTask();
    const Ref<ProbeView> view = item->GetView();
    ProbeView::onBuild = nullptr;
    // Runs a second build by hand on the same view, with the hook cleared so that it adds no
    // tasks. Initialize then starts a load while the first one is still waiting for its task.
    view->PreBuild(item->GetModel());
    view->Build(item->GetModel(), item->GetCreationData());
    view->PostBuild();
    item->Initialize(view, std::make_shared<ProbeModel>("2"), item->GetCreationData());
    EXPECT_EQ(firstLoad.Result(), PhaseOutcome::Cancelled());
    PhaseOutcome noted = PhaseOutcome::Cancelled();
    // Changes one cancelled outcome to prove that the next call to Cancelled() does not return the
    // same, altered one.
    noted.errors << "noted";
    EXPECT_EQ(PhaseOutcome::Cancelled(), (PhaseOutcome{false, {"Cancelled"}}))
        << "each give-up's outcome is its own";
    // Only the second load reports, at once since its view had nothing to wait for.
    EXPECT_EQ(reports, QList<bool>{true});
    // The abandoned task now fails, which must neither add a report nor undo the second load's
    // success.
    first.TrySetResult(TaskOutcome::Failure("late"));
    StepFrames();
    EXPECT_EQ(reports, QList<bool>{true});
    EXPECT_TRUE(item->LoadedSuccessfully());
}

TEST_F(TemplateControllerTest, ARecycledViewStartsItsNextBuildWithNoOldTasks) {
    TaskCompletionSource<TaskOutcome> art;
    TaskCompletionSource<TaskOutcome> foil;
    // Neither task is ever completed, so one left over in the view would keep the next load from
    // finishing.
    const Ref<ProbeController> first = Load("1", {art.GetTask()}, {foil.GetTask()});
    const Ref<ProbeView> view = first->GetView();
    factory->Destroy(first);
    EXPECT_TRUE(view->PostLoadingTasks().isEmpty());

    const Ref<ProbeController> second = Load("2", {});
    // The check counts only if the same view came back from the pool.
    EXPECT_EQ(second->GetView(), view);
    EXPECT_TRUE(second->LoadedSuccessfully());
}

TEST_F(TemplateControllerTest, LogsTheFailuresOfOneFrameAsOneError) {
    ExpectProblem("1 : 'Card 1' error: \n\t");
    Load("1", {Done(false, "no art")});
    Load("2", {Done(false, "no name")});
    // The text runs from the end of the first item's failure into the start of the second's, so it
    // can match only when both stand in one message.
    const QString joined = "view because of the following errors: \n\t-'no art'; \n\n2 : 'Card 2' error:";
    EXPECT_FALSE(WasLogged(joined));
    StepFrames();
    EXPECT_TRUE(WasLogged(joined));
}

TEST_F(TemplateControllerTest, WarnsAboutAnItemDestroyedWithoutItsCleanup) {
    // Builds the controller and its view without the factory, so nothing calls Cleanup for them.
    // The raw pointer keeps no hold on the object.
    auto* loose = Instantiate<ProbeController>("Item { ProbeController {} }").Get();
    const Ref<ProbeView> view = Instantiate<ProbeView>("Item { ProbeView {} }", loose->Object());
    loose->Initialize(view, std::make_shared<ProbeModel>("3"), nullptr);
    ExpectProblem("Looks like you missed an explicit ProbeController.Cleanup() method call for");
    ExpectProblem("modelId=3");
    Destroy(loose->Object());
    StepFrames();

    // One that was never initialised is quiet, and still says that it goes.
    const Ref<ProbeController> quiet = Instantiate<ProbeController>("Item { ProbeController {} }");
    bool heard = false;
    // The listener captures a local by reference, so the object has to be gone before the test
    // ends.
    quiet->Destroyed.Add(Lifetime::Forever(), [&] { heard = true; });
    Destroy(quiet->Object());
    StepFrames();
    EXPECT_TRUE(heard);
}

} // namespace
} // namespace Vexlin::Testing
