/*
 * Covers a factory's whole work: picking a look and size, building controller and view, pooling,
 * rebuilding in place, sub-views, mesh items, edition groups and preloading. SetUp loads one scene
 * whose factory has a common template group and an extra group for the Ostrel edition. Items go
 * from Create to Destroy and on to a later Create, so many checks compare references to see
 * whether an object was reused. The edition and the onBuild hook are global state that TearDown
 * puts back.
 */
#include "engine/tasks/Tasks.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/ui/templates/Probes.h"

namespace Vexlin::Testing {
namespace {

// The looks differ on purpose. "card" has a small view while the other three have just a normal
// one, "broken" names a template that cannot serve as a view, and the Ostrel group gives "foil"
// the card's template. The group has a controller root for UI items but none for mesh items.
// "List" takes most test items, and the two cells hold items side by side for the screenshots.
constexpr auto FactoryQml = R"(
    SceneObject {
        ProbeFactory {
            defaultUiTemplateId: "card"
            defaultSubTemplates: [SubTemplatePair { typeKey: "Back"; templateId: "back" }]
            commonTemplateGroup: TemplateGroup {
                uiControllerRoot: "ProbeControllerTemplate"
                uiTemplates: [
                    Template { templateId: "card"; normalView: "ProbeCardTemplate"; smallView: "ProbeSmallTemplate" },
                    Template { templateId: "foil"; normalView: "ProbeFoilTemplate" },
                    Template { templateId: "broken"; normalView: "ProbeBrokenTemplate" },
                    Template { templateId: "art"; normalView: "ProbeArtTemplate" }
                ]
                subTemplates: [
                    SubTemplateGroup {
                        key: "Back"
                        templates: [Template { templateId: "back"; normalView: "ProbeBackTemplate" }]
                    }
                ]
            }
            appTemplateGroups: [
                AppTemplateGroup {
                    app: "Ostrel"
                    templateGroup: TemplateGroup {
                        uiTemplates: [Template { templateId: "foil"; normalView: "ProbeCardTemplate" }]
                    }
                }
            ]
        }
        Item { objectName: "List" }
        Row {
            x: 40; y: 40; spacing: 40
            Repeater { model: 2; Item { objectName: "Cell" + index; width: 500; height: 700 } }
        }
    })";

class TemplateFactoryTest : public EngineTest {
protected:
    void SetUp() override {
        // Set before the scene is made, so the factory starts under Quennel. FactoryQml has no
        // group for that edition, so "foil" means ProbeFoilTemplate until a test switches.
        UseSettings("[Application]\nEnvironment = Prod", "Quennel");
        root = Instantiate(FactoryQml);
        factory = root->GetComponent<ProbeFactory>();
        list = root->Find("List");
    }

    void TearDown() override {
        ProbeView::onBuild = nullptr;
        // The edition outlives the scene, so a test that switched to Ostrel would otherwise change
        // the looks of those after it.
        GameConfig::SetApp(GameConfig::DefaultApp());
        EngineTest::TearDown();
    }

    // An empty templateId leaves the choice to the factory, which takes its default, "card".
    Ref<ProbeController> Create(const QString& id, const QString& templateId = {},
                                TemplateSize size = TemplateSize::Normal) {
        auto creationData = std::make_shared<TemplateCreationData>();
        creationData->Size = size;
        return factory->Create(std::make_shared<ProbeModel>(id, templateId), creationData, list);
    }

    // The view object's name begins with the name of its QML template, which tells which look was
    // built.
    static QString ViewName(const Ref<ProbeController>& controller) {
        return controller->GetView()->Object()->Name();
    }

    Ref<SceneObject> root;
    Ref<ProbeFactory> factory;
    Ref<SceneObject> list;
};

// Drives one load by hand through a pending task, so the state before and after its end can both
// be seen.
TEST_F(TemplateFactoryTest, ShowsTheIndicatorUntilTheViewHasLoadedAndReportsOnce) {
    TaskCompletionSource<TaskOutcome> art;
    ProbeView::onBuild = [&](ProbeView& view) { view.AddLoadingTasks(art.GetTask()); };
    const Ref<ProbeController> card = Create("7");
    ASSERT_TRUE(card);
    EXPECT_EQ(ProbeFactory::Instance(), factory);
    EXPECT_EQ(card->GetView()->shownName, "Card 7");
    EXPECT_TRUE(card->Object()->Find("Spinner")->IsActive());
    EXPECT_FALSE(card->FinishedLoading());

    QList<bool> reports;
    card->OnLoadComplete(Lifetime::Forever(),
                         [&](bool success, Ref<TemplateControllerBase>) { reports.append(success); });
    // Ending the task runs the completion at once: the report and the hidden spinner are checked
    // without stepping a frame.
    art.TrySetResult(TaskOutcome::Success());
    EXPECT_EQ(reports, QList<bool>{true});
    EXPECT_TRUE(card->LoadedSuccessfully());
    EXPECT_FALSE(card->Object()->Find("Spinner")->IsActive());
    EXPECT_EQ(card->LoadingTask().Result(), (PhaseOutcome{true, {}}));

    // A listener that comes late is told at once.
    card->OnLoadComplete(Lifetime::Forever(),
                         [&](bool success, Ref<TemplateControllerBase>) { reports.append(success); });
    EXPECT_EQ(reports, (QList<bool>{true, true}));
    EXPECT_TRUE(card->GetView()->Object()->IsChildOf(card->ViewRoot()));
    // The view comes first among its siblings, ahead of whatever else the view root holds.
    EXPECT_EQ(card->GetView()->Object()->SiblingIndex(), 0);
}

TEST_F(TemplateFactoryTest, ReusesObjectsAndCancelsTheLoadOfARecycledItem) {
    TaskCompletionSource<TaskOutcome> art;
    ProbeView::onBuild = [&](ProbeView& view) { view.AddLoadingTasks(art.GetTask()); };
    const Ref<ProbeController> first = Create("1");
    const Ref<ProbeView> firstView = first->GetView();
    // The task is taken before Destroy so that its end can still be read once the item is
    // recycled.
    const Task<PhaseOutcome> firstLoad = first->LoadingTask();
    factory->Destroy(first);
    EXPECT_EQ(firstLoad.Result(), PhaseOutcome::Cancelled());
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(firstView->shownName.isEmpty());
    // Destroying an item that was already taken back is tried on purpose; the Create below must
    // still hand out the same controller with a working view.
    factory->Destroy(first);

    // Without this the next view would wait for the same unfinished art and could not count as
    // loaded.
    ProbeView::onBuild = nullptr;
    const Ref<ProbeController> second = Create("2");
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->GetView(), firstView);
    EXPECT_EQ(firstView->shownName, "Card 2");
    EXPECT_TRUE(second->LoadedSuccessfully());

    // The old download ending changes nothing.
    art.TrySetResult(TaskOutcome::Failure("late"));
    EXPECT_TRUE(second->LoadedSuccessfully());

    // Another look shares the controller but not the view.
    factory->Destroy(second);
    // Controllers are shared between looks, while parked views are kept by look. A foil item
    // therefore takes the old controller but must not get the card view.
    const Ref<ProbeController> foil = Create("3", "foil");
    EXPECT_EQ(foil, first);
    EXPECT_NE(foil->GetView(), firstView);
}

TEST_F(TemplateFactoryTest, RebuildsAnItemInPlaceOnlyForTheSameLook) {
    TaskCompletionSource<TaskOutcome> art;
    ProbeView::onBuild = [&](ProbeView& view) { view.AddLoadingTasks(art.GetTask()); };
    const Ref<SceneObject> cell = root->Find("Cell0");
    auto creationData = std::make_shared<TemplateCreationData>();
    creationData->Size = TemplateSize::Normal;
    const Ref<ProbeController> card = factory->Create(std::make_shared<ProbeModel>("1"), creationData, cell);
    const Ref<ProbeView> view = card->GetView();
    const Task<PhaseOutcome> firstLoad = card->LoadingTask();

    ProbeView::onBuild = nullptr;
    // Same look and same size, so the item keeps its controller, view and place in the cell and
    // changes just its model. The first load has to be cancelled, or its late end would be taken
    // for the new card's.
    ASSERT_TRUE(factory->Rebuild(card, std::make_shared<ProbeModel>("2"), creationData));
    EXPECT_EQ(firstLoad.Result(), PhaseOutcome::Cancelled()) << "the card before stops loading";
    EXPECT_EQ(card->GetView(), view);
    EXPECT_EQ(view->shownName, "Card 2");
    EXPECT_EQ(card->GetModel()->Id(), "2");
    EXPECT_TRUE(card->LoadedSuccessfully());
    EXPECT_TRUE(card->Object()->IsChildOf(cell));
    EXPECT_TRUE(card->IsActive());
    art.TrySetResult(TaskOutcome::Failure("late"));
    EXPECT_TRUE(card->LoadedSuccessfully()) << "the old picture ending changes nothing";

    // Another look, a size with another view, or an item the factory took back are not rebuilt.
    EXPECT_FALSE(factory->Rebuild(card, std::make_shared<ProbeModel>("3", "foil"), creationData));
    // "card" has a separate small view, so the size change would need another view object.
    auto small = std::make_shared<TemplateCreationData>();
    small->Size = TemplateSize::Small;
    EXPECT_FALSE(factory->Rebuild(card, std::make_shared<ProbeModel>("4"), small));
    // A refused rebuild leaves the item as it was, so the caller can still show it or destroy it.
    EXPECT_EQ(view->shownName, "Card 2");
    factory->Destroy(card);
    // The model and look would fit, but the item is back in the pool. Its view was emptied by
    // Destroy and has to stay empty.
    EXPECT_FALSE(factory->Rebuild(card, std::make_shared<ProbeModel>("5"), creationData));
    EXPECT_TRUE(view->shownName.isEmpty());

    // A sub-view stands alone, with no controller. It is identified by its sub-template key as
    // well as its template id.
    const Ref<ProbeView> back =
        factory->GetOrCreateView("Back", "back", std::make_shared<ProbeModel>("6"), creationData, cell);
    ASSERT_TRUE(factory->RebuildView(back, "Back", "back", std::make_shared<ProbeModel>("7"), creationData));
    EXPECT_EQ(back->shownName, "Card 7");
    // The template id matches and the key does not, which is enough to refuse; the view goes on
    // showing "Card 7".
    EXPECT_FALSE(factory->RebuildView(back, "Face", "back", std::make_shared<ProbeModel>("8"), creationData));
    EXPECT_EQ(back->shownName, "Card 7");
}

TEST_F(TemplateFactoryTest, FallsBackToTheDefaultLookAndTheNormalView) {
    ExpectProblem("unable to locate template and fallback used instead! templateId='gold', defaultId='card'");
    // An unknown id falls back with a logged problem, while an empty id, as in the next check,
    // takes the default as its normal course.
    EXPECT_TRUE(ViewName(Create("1", "gold")).startsWith("ProbeCard"));
    EXPECT_TRUE(ViewName(Create("2")).startsWith("ProbeCard"));
    EXPECT_TRUE(ViewName(Create("3", "card", TemplateSize::Small)).startsWith("ProbeSmall"));
    // "foil" has no small view, so its normal one is used. The look is kept and the size gives
    // way.
    EXPECT_TRUE(ViewName(Create("4", "foil", TemplateSize::Small)).startsWith("ProbeFoil"));
}

TEST_F(TemplateFactoryTest, RefusesWhatItCannotBuildAndParksTheController) {
    ExpectProblem("failed to generate template, model is null!");
    // Both arguments are null here, and the model is the one reported.
    EXPECT_FALSE(factory->Create(nullptr, nullptr, list));
    ExpectProblem("failed to generate template, creationData is null!");
    EXPECT_FALSE(factory->Create(std::make_shared<ProbeModel>("1"), nullptr, list));
    auto otherType = std::make_shared<TemplateCreationData>();
    otherType->Type = TemplateType(2);
    EXPECT_FALSE(factory->Create(std::make_shared<ProbeModel>("1"), otherType, list));

    ExpectProblem("could not use 'NotAView");
    // By the time the view turns out to be unusable a controller has been taken, so the failure
    // has to give it back.
    EXPECT_FALSE(Create("1", "broken"));
    // The controller that was taken for it went back to the pool, and serves the next item.
    const Ref<ProbeController> card = Create("2");
    ASSERT_TRUE(card);
    // One child means that the failed attempt left nothing behind in the list.
    EXPECT_EQ(list->ChildCount(), 1);

    // FactoryQml sets uiControllerRoot alone, so a mesh item has no controller to start from.
    auto mesh = std::make_shared<TemplateCreationData>();
    mesh->Type = TemplateType::MeshTemplate;
    ExpectProblem("has no controller template");
    EXPECT_FALSE(factory->Create(std::make_shared<ProbeModel>("1"), mesh, list));
}

TEST_F(TemplateFactoryTest, AnEditionSwitchRestylesNewItemsAndKeepsThoseOnScreen) {
    // Built while "foil" still means ProbeFoilTemplate, and kept alive across the switch.
    const Ref<ProbeController> onScreen = Create("1", "foil");
    // Parks a card item, so the pool is not empty when the templates are set up again.
    factory->Destroy(Create("2", "card"));

    ASSERT_TRUE(GameConfig::SetApp(GameConfig::AppName::Ostrel));
    // The Ostrel group redefines "foil" from the common group, and the later definition wins with
    // a logged problem.
    ExpectProblem("found duplicate templates! Overwriting... TemplateType=UITemplate id='foil'");
    // The test asks for the new templates itself after changing the edition. Items already built
    // keep their views, while "foil" items made from now on use the card's template.
    factory->InitializeTemplates();
    EXPECT_TRUE(ViewName(onScreen).startsWith("ProbeFoil"));
    EXPECT_TRUE(onScreen->IsActive());
    EXPECT_TRUE(ViewName(Create("3", "foil")).startsWith("ProbeCard"));
    // An item made before the switch must still be accepted back after it.
    factory->Destroy(onScreen);
}

TEST_F(TemplateFactoryTest, TrimsParkedViewsOldestFirst) {
    QList<Ref<ProbeController>> cards;
    // All four are created before any is destroyed. Taking turns would reuse one parked item, and
    // the pool would hold a single view.
    for (int index = 0; index < 4; ++index) {
        cards.append(Create(QString::number(index)));
    }
    for (const Ref<ProbeController>& card : cards) {
        factory->Destroy(card);
    }
    ExpectProblem("ProbeFactory controller pool count is 4");
    // The argument is the share of parked views to drop: half of 4 is 2, and then all of the
    // remaining 2. The result is the number dropped.
    EXPECT_EQ(factory->ClearViewPool(0.5F), 2);
    StepFrames();
    EXPECT_EQ(factory->ClearViewPool(1), 2);
}

TEST_F(TemplateFactoryTest, ForgetsItemsDestroyedBehindItsBack) {
    const Ref<ProbeController> card = Create("9");
    const Ref<ProbeView> view = card->GetView();
    // The expected text needs both names, so it is put together while the objects still exist.
    ExpectProblem("automatically removed from the pool unexpectedly destroyed '" + view->Object()->Name() +
                  " view and its controller='" + card->Object()->Name() + "', modelId='9'");
    // Destroys the view's object directly instead of going through factory->Destroy. The factory
    // has to notice, and the controller goes with the view.
    Destroy(view->Object());
    StepFrames(2);
    // A Ref reads as false once its object is gone, so both checks show real destruction and not
    // parking.
    EXPECT_FALSE(card);
    EXPECT_FALSE(view);
    // Nothing destroyed is handed out again.
    const Ref<ProbeController> next = Create("10");
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->LoadedSuccessfully());

    // The other way round: this time the controller's object is destroyed, and the message names
    // the controller alone.
    ExpectProblem("automatically removed from the pool unexpectedly destroyed '" + next->Object()->Name() +
                  "' controller");
    Destroy(next->Object());
    StepFrames(2);
    EXPECT_FALSE(next);
}

TEST_F(TemplateFactoryTest, BuildsSubViewsByKeyWithTheirDefaults) {
    const auto model = std::make_shared<ProbeModel>("1");
    const auto creationData = std::make_shared<TemplateCreationData>();
    const Ref<ProbeView> back = factory->GetOrCreateView("Back", "back", model, creationData, list);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->shownName, "Card 1");
    // Parks the sub-view, so the next request can show whether it is reused.
    factory->DestroyView(back);
    ExpectProblem("fallback used instead! templateId='other', defaultId='back'");
    // "other" is unknown under "Back", so the default from defaultSubTemplates, "back", is used.
    // The parked view has that template and is handed out again.
    EXPECT_EQ(factory->GetOrCreateView("Back", "other", model, creationData, list), back);
    ExpectProblem("unable to locate sub-template! subTemplateKey=Face");
    // Fallback works for the template id and not for the key: an unknown or empty key gives no
    // view at all.
    EXPECT_FALSE(factory->GetOrCreateView("Face", "back", model, creationData, list));
    ExpectProblem("no subTemplate key given!");
    EXPECT_FALSE(factory->GetOrCreateView("", "back", model, creationData, list));
}

TEST_F(TemplateFactoryTest, BuildsMeshItemsFromTheirOwnRootAndTakesEditionGroupsOnce) {
    // Announced before the scene is loaded, since it is the two "Back" defaults in that scene that
    // cause it.
    ExpectProblem("ProbeFactory found multiple default sub-templates for [Back]!");
    const Ref<SceneObject> meshRoot = Instantiate(R"(
        SceneObject {
            ProbeFactory {
                defaultMeshTemplateId: "card"
                defaultSubTemplates: [SubTemplatePair { typeKey: "Back"; templateId: "a" }, SubTemplatePair { typeKey: "Back"; templateId: "b" }]
                commonTemplateGroup: TemplateGroup {
                    meshControllerRoot: "ProbeControllerTemplate"
                    meshTemplates: [Template { templateId: "card"; normalView: "ProbeFoilTemplate" }]
                }
            }
        })",
                                                  list);
    const Ref<ProbeFactory> meshFactory = meshRoot->GetComponent<ProbeFactory>();
    auto mesh = std::make_shared<TemplateCreationData>();
    mesh->Type = TemplateType::MeshTemplate;
    // "card" is looked up among the mesh templates here, and in this scene it points to
    // ProbeFoilTemplate. The view's name thus proves that the mesh list was used.
    const Ref<ProbeController> item = meshFactory->Create(std::make_shared<ProbeModel>("1"), mesh, list);
    ASSERT_TRUE(item);
    EXPECT_TRUE(ViewName(item).startsWith("ProbeFoil"));

    // Any group will do, as the checks are about how many edition groups are registered and not
    // about what they hold.
    const Ref<TemplateGroup> extra = factory->findChild<TemplateGroup*>();
    ExpectProblem(
        "attempting to add app template for app=Ostrel but it has already been added! Only add 1 per app");
    factory->ConfigAddAppTemplate(GameConfig::AppName::Ostrel, extra);
    // Vesk has no group yet, so this one is taken. Loading then covers the common group, Ostrel
    // and Vesk, which makes 3; had the second Ostrel group been accepted, it would be 4.
    factory->ConfigAddAppTemplate(GameConfig::AppName::Vesk, extra);
    Await(factory->LoadTemplatesAsync({}));
    EXPECT_TRUE(WasLogged("[Addressables] Starting LoadTemplatesAsync(ProbeFactory), count=3"));
}

TEST_F(TemplateFactoryTest, PreloadsEveryEditionsGroups) {
    // Two looks have no small view, which counts as a failed load; their items still work.
    EXPECT_FALSE(Await(factory->LoadTemplatesAsync({})));
    // The two are the common group and the Ostrel group. The latter is loaded even though the
    // current edition is Quennel, so a later switch finds it ready.
    EXPECT_TRUE(WasLogged("[Addressables] Starting LoadTemplatesAsync(ProbeFactory), count=2"));
    // The common group: four looks, of which three have no small view, and a sub-template group of one.
    EXPECT_TRUE(WasLogged("ProbeFactory>commonTemplateGroup LoadTemplatesAsync(TemplateGroup), count=9"));
    // One template gives a count of 2, for its normal and its small view, whether or not the small
    // one is set. The common group's 9 adds up likewise: 4 looks with 2 views each make 8, plus 1
    // sub-template group.
    EXPECT_TRUE(WasLogged("[Addressables] Awaiting ProbeFactory>commonTemplateGroup>subTemplates[Back] "
                          "SubTemplateGroup.LoadTemplates, count=2"));
    CancellationSource cancelled;
    // Cancelled before the load begins, so the result has to be false whatever the templates would
    // have given.
    cancelled.Cancel();
    EXPECT_FALSE(Await(factory->LoadTemplatesAsync(cancelled.Token())));
}

TEST_F(TemplateFactoryTest, WithoutACommonGroupTheEditionsGroupsServeAlone) {
    // The missing common group is reported while the scene loads, yet the factory stays usable.
    ExpectProblem("ProbeFactory invalid template in TemplateFactory!");
    // The group is for Quennel, the edition chosen in SetUp, so it applies at once. It brings its
    // own controller root, as there is no common one to borrow.
    const Ref<SceneObject> editionRoot = Instantiate(R"(
        SceneObject {
            ProbeFactory {
                defaultUiTemplateId: "card"
                appTemplateGroups: [
                    AppTemplateGroup {
                        app: "Quennel"
                        templateGroup: TemplateGroup {
                            uiControllerRoot: "ProbeControllerTemplate"
                            uiTemplates: [Template { templateId: "card"; normalView: "ProbeFoilTemplate" }]
                        }
                    }
                ]
            }
        })",
                                                     list);
    const Ref<ProbeFactory> editionFactory = editionRoot->GetComponent<ProbeFactory>();
    ASSERT_TRUE(editionFactory);
    const Ref<ProbeController> item = editionFactory->Create(std::make_shared<ProbeModel>("1"),
                                                             std::make_shared<TemplateCreationData>(), list);
    ASSERT_TRUE(item);
    EXPECT_TRUE(ViewName(item).startsWith("ProbeFoil"));

    // With no group at all there is nothing to load, and nothing is started.
    editionFactory->ClearAppTemplates();
    // Loading nothing counts as success, unlike the preload above, where absent small views make
    // the result false.
    EXPECT_TRUE(Await(editionFactory->LoadTemplatesAsync({})));
    EXPECT_FALSE(WasLogged("[Addressables] Starting LoadTemplatesAsync(ProbeFactory)"));
}

// Shows two items with opposite values and then reuses the first, to catch field state left over
// from its earlier model.
TEST_F(TemplateFactoryTest, AnItemShowsItsModelThroughItsFieldsAndForgetsItWhenRecycled) {
    StepFrames();
    // The name serves as the id too. The keys under values match the ProbeProperty names, as that
    // is how the model looks them up, and Art is given an empty Value.
    const auto Card = [&](const QString& name, const QString& cell, const QString& rarity, bool foil) {
        auto model = std::make_shared<ProbeModel>(name, "art");
        model->name = name;
        model->values.Set("Rarity", rarity);
        model->values.Set("IsFoil", foil);
        model->values.Set("Art", Value());
        auto creationData = std::make_shared<TemplateCreationData>();
        creationData->Size = TemplateSize::Normal;
        return factory->Create(model, creationData, root->FindDescendant(cell));
    };
    const Ref<ProbeController> epic = Card("Aria Vance", "Cell0", "epic", true);
    const Ref<ProbeController> plain = Card("Jon Okafor", "Cell1", "", false);
    EXPECT_TRUE(epic->LoadedSuccessfully());
    EXPECT_TRUE(plain->LoadedSuccessfully());
    EXPECT_TRUE(epic->GetView()->Object()->Find("Foil")->IsActive());
    Screenshot("templates/items");

    factory->Destroy(epic);
    // The recycled view had its foil shown for Aria Vance. The new model has IsFoil false, so the
    // foil has to go off again; a field that was not evaluated afresh would leave it on.
    const Ref<ProbeController> reused = Card("Mila Brandt", "Cell0", "rare", false);
    // Confirms that the controller really was reused; with a new one the foil check below would
    // prove nothing about recycling.
    EXPECT_EQ(reused, epic);
    EXPECT_FALSE(reused->GetView()->Object()->Find("Foil")->IsActive());
    Screenshot("templates/items-recycled");
}

} // namespace
} // namespace Vexlin::Testing
