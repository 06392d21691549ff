/*
 * Runs a PropertyFieldEvaluatorGroup against probe models and checks what reaches the fields of a
 * scene, then does the same for the map, swap and nested-group fields. The fixture builds one
 * scene and one card. A test first shapes a probe's reply through members such as succeed, throws
 * or pending, then calls Evaluate and reads what the probe recorded. Evaluate returns a task,
 * whose outcome is separate from the group's own FinishedLoading flag, and Cleanup takes that flag
 * back. Reported problems have to be announced with ExpectProblem before the call that causes
 * them.
 */
#include "engine/tasks/Tasks.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/ui/fields/FieldProbes.h"

namespace Vexlin::Testing {
namespace {

// The scene reaches its fields in different ways: "Rarity" through a listed evaluator, "Whole"
// through modelPropertyFields and "Title" by its own key. "Stamp" is disabled and "Back" belongs
// to a nested group, so neither may be called by the outer one.
class EvaluatorGroupTest : public EngineTest {
protected:
    void SetUp() override {
        root = Instantiate(R"(
            SceneObject {
                PropertyFieldEvaluatorGroup {
                    evaluators: [PropertyFieldEvaluator { key: "Rarity"; propertyField: rarity }]
                    modelPropertyFields: [whole]
                }
                Item { objectName: "Rarity"; ProbeField { id: rarity } }
                Item { objectName: "Whole"; ProbeField { id: whole } }
                Item { objectName: "Title"; ProbeField { key: "Name" } }
                Item { objectName: "Stamp"; ProbeField { key: "IsGraded"; enabled: false } }
                Item {
                    objectName: "Back"
                    PropertyFieldEvaluatorGroup {}
                    ProbeField { key: "Points" }
                }
            })");
        // This is the outer group on the root object, not the one inside "Back".
        group = root->GetComponent<PropertyFieldEvaluatorGroup>();
        card->values.Set("Name", "Aria Vance");
        card->values.Set("Rarity", "Epic");
    }

    // The path must lead to an item with a ProbeField, because the result of Find is used
    // unchecked.
    Ref<ProbeField> Field(const QString& path) const { return root->Find(path)->GetComponent<ProbeField>(); }

    Ref<SceneObject> root;
    Ref<PropertyFieldEvaluatorGroup> group;
    // The pointer is kept so that a test can check that a field received this very model.
    std::shared_ptr<ProbeCardModel> card = std::make_shared<ProbeCardModel>();
};

TEST_F(EvaluatorGroupTest, HandsEachBindingItsValueAndTheWholeModelToDirectFields) {
    const Task<TaskOutcome> evaluation = group->Evaluate(card);
    EXPECT_EQ(evaluation.Result(), TaskOutcome::Success());
    EXPECT_TRUE(group->FinishedLoading());
    EXPECT_EQ(Field("Rarity")->shown, Value("Epic"));
    EXPECT_EQ(Field("Title")->shown, Value("Aria Vance"));
    EXPECT_EQ(Field("Title")->metaSeen, "card 7 Name");
    // Compares pointers: the field gets the model itself, not one of its values.
    EXPECT_EQ(Field("Whole")->shown.AsObject<ProbeCardModel>(), card);
    // A disabled field is skipped, and a nested group keeps its own fields.
    EXPECT_EQ(Field("Stamp")->calls, 0);
    EXPECT_EQ(Field("Back")->calls, 0);

    // Cleanup undoes both traces of an evaluation, the finished flag and the meta text left on a
    // field.
    group->Cleanup();
    EXPECT_FALSE(group->FinishedLoading());
    EXPECT_TRUE(Field("Title")->GetMeta().isNull());
}

/// A model of another kind, whose keys stand for other numbers than the card's.
enum class OtherKey { Rarity, Name };

class ProbeOtherModel : public PropertyFieldModel<OtherKey> {
public:
    // Each value spells out its own key. Here Rarity is 0 and Name is 1, so a key number taken
    // from another model's table could not produce the expected text.
    Value GetPropertyFieldValue(OtherKey key) const override { return EnumName(key) + " of the other"; }
    QString PropertyFieldMeta(OtherKey key) const override { return EnumName(key); }
};

TEST_F(EvaluatorGroupTest, EachKindOfModelHasItsKeysReadInItsOwnTable) {
    const auto other = std::make_shared<ProbeOtherModel>();
    // The order is card, other, card, other. The second round checks that a key looked up for one
    // kind of model is still right after the other kind has been read.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(group->Evaluate(card).Result(), TaskOutcome::Success());
        EXPECT_EQ(Field("Rarity")->shown, Value("Epic"));
        EXPECT_EQ(Field("Title")->shown, Value("Aria Vance"));
        group->Cleanup();
        EXPECT_EQ(group->Evaluate(other).Result(), TaskOutcome::Success());
        EXPECT_EQ(Field("Rarity")->shown, Value("Rarity of the other"));
        EXPECT_EQ(Field("Title")->shown, Value("Name of the other"));
        group->Cleanup();
    }
}

TEST_F(EvaluatorGroupTest, JoinsTheTextsOfFailedBindingsInOrder) {
    Field("Rarity")->succeed = false;
    Field("Rarity")->error = "no rarity";
    Field("Whole")->succeed = false;
    Field("Title")->succeed = false;
    Field("Title")->error = "no name";
    // The order is the direct field, then the listed evaluator, then the field with its own key.
    // "Whole" was given no error text, so the joined text starts with its empty part and a
    // separator.
    EXPECT_EQ(group->Evaluate(card).Result(), TaskOutcome::Failure(", no rarity, no name"));

    ExpectProblem(
        "Rarity Vexlin::Fields::PropertyFieldEvaluator could not setup property field because model is null");
    ExpectProblem(
        "Vexlin::Fields::PropertyFieldEvaluator could not setup property field because model is null");
    // "Whole" has to succeed again, so that the failure below comes from the null model alone. The
    // two keyed bindings each report it, which makes the count 2, while the direct field takes an
    // empty value.
    Field("Whole")->succeed = true;
    const TaskOutcome nullModel = group->Evaluate(nullptr).Result();
    EXPECT_FALSE(nullModel.success);
    EXPECT_EQ(nullModel.error.count("because model is null"), 2);
    EXPECT_EQ(Field("Whole")->shown, Value());
}

TEST_F(EvaluatorGroupTest, AFieldThatThrowsFailsTheEvaluationOnceTheOthersAreSet) {
    Field("Rarity")->throws = true;
    const Task<TaskOutcome> evaluation = group->Evaluate(card);
    EXPECT_EQ(Field("Title")->shown, Value("Aria Vance"));
    // The exception does not leave Evaluate. The task keeps it and throws it when the result is
    // read, which is why "Title" can be checked first.
    EXPECT_THROW(evaluation.Result(), std::runtime_error);
}

TEST_F(EvaluatorGroupTest, OnlyTheCurrentEvaluationFinishesTheGroup) {
    // An unanswered reply keeps the evaluation running until the test completes it.
    Field("Title")->pending.emplace();
    const Task<TaskOutcome> first = group->Evaluate(card);
    EXPECT_FALSE(group->FinishedLoading());
    // Cleanup does not end the running task, it makes its answer outdated. When "Title" then
    // succeeds, the evaluation ends with a Cancelled outcome and leaves the group unfinished.
    group->Cleanup();
    EXPECT_TRUE(first.IsRunning());
    Field("Title")->pending->TrySetResult(TaskOutcome::Success());
    EXPECT_EQ(first.Result(), TaskOutcome::Cancelled());
    EXPECT_FALSE(group->FinishedLoading());

    // Without a pending reply "Title" answers at once again, so the next evaluation can finish the
    // group.
    Field("Title")->pending.reset();
    EXPECT_EQ(group->Evaluate(card).Result(), TaskOutcome::Success());
    EXPECT_TRUE(group->FinishedLoading());
}

TEST_F(EvaluatorGroupTest, AnEvaluationStopsWithItsGroupsLifeWhetherOrNotItWaits) {
    // Every field answers at once, so the evaluation has nothing to wait for: it still stops with its group.
    Field("Title")->onSet = [this] { Lifetime::End(group.Get()); };
    const Task<TaskOutcome> evaluation = group->Evaluate(card);
    // The task itself is cancelled here. That differs from a Cleanup during the wait, where the
    // task completes and carries a Cancelled outcome.
    EXPECT_TRUE(evaluation.IsCancelled());
    EXPECT_FALSE(group->FinishedLoading());
}

TEST_F(EvaluatorGroupTest, AnEvaluationStoppedWhileAFieldLoadsIsNotWokenByItsAnswer) {
    Field("Title")->pending.emplace();
    // Copied out of the field, so that the late answer can be given directly through the source.
    const TaskCompletionSource<TaskOutcome> title = *Field("Title")->pending;
    const Task<TaskOutcome> evaluation = group->Evaluate(card);
    EXPECT_TRUE(evaluation.IsRunning());
    Lifetime::End(group.Get());
    EXPECT_TRUE(evaluation.IsCancelled());
    // The field answers after its evaluation has gone: nothing of that wait is left to wake.
    title.TrySetResult(TaskOutcome::Success());
    EXPECT_TRUE(evaluation.IsCancelled());
    EXPECT_FALSE(group->FinishedLoading());
}

TEST_F(EvaluatorGroupTest, ABindingWithoutAFieldOrWithAWrongKeyFailsAlone) {
    // The first evaluator has a key but no field, the second a field but a key that the card does
    // not know. "Nmae" must keep this spelling, since the expected problem quotes it.
    const Ref<PropertyFieldEvaluatorGroup> loose = Instantiate<PropertyFieldEvaluatorGroup>(R"(
        Item {
            PropertyFieldEvaluatorGroup {
                evaluators: [PropertyFieldEvaluator { key: "Name" }, PropertyFieldEvaluator { key: "Nmae"; propertyField: title }]
            }
            ProbeField { id: title; key: "Rarity" }
        })");
    ExpectProblem("[Name] has no property field");
    ExpectProblem("could not find key [Nmae] in ProbeCardModel");
    const TaskOutcome outcome = loose->Evaluate(card).Result();
    EXPECT_FALSE(outcome.success);
    // The field that an evaluator binds is not bound by its own key as well.
    EXPECT_EQ(loose->GetComponent<ProbeField>()->calls, 0);
}

TEST_F(EvaluatorGroupTest, MapsKeepTheFirstPairAndRebuildAfterCleanup) {
    const Ref<ProbeMapField> map = Instantiate<ProbeMapField>("Item { ProbeMapField {} }");
    map->pairs = {{"gold", "Gold"}, {"gold", "Golden"}};
    ExpectProblem("Multiple keys found: gold");
    // The first use builds the lookup from the pairs and reports the duplicate, keeping "Gold".
    // ObjectToggleMapPropertyField does the opposite and keeps the later pair.
    map->SetValue("gold");
    EXPECT_EQ(map->shown, "Gold");
    map->pairs = {{"gold", "Shiny"}};
    // The lookup is already built, so the changed pairs have no effect until Cleanup drops it.
    map->SetValue("gold");
    EXPECT_EQ(map->shown, "Gold");
    map->Cleanup();
    map->SetValue("gold");
    EXPECT_EQ(map->shown, "Shiny");
}

TEST_F(EvaluatorGroupTest, AnOrderedSwapShowsTheFirstGroupWhoseFlagsHold) {
    const Ref<ProbeSwapField> swap = Instantiate<ProbeSwapField>(R"(
        Item {
            ProbeSwapField {}
            OrderedSwapKeyComparison { objectName: "foil"; key: "IsFoil" }
            OrderedSwapKeyComparison { objectName: "notGraded"; key: "IsGraded"; invert: true }
        })");
    const auto comparison = [&](const char* name) {
        return Ref(swap->Object()->Item()->findChild<OrderedSwapKeyComparison*>(name));
    };
    // Order matters: "foil" is tried before "raw". "raw" uses the inverted comparison, so it holds
    // when IsGraded is false.
    swap->groups = {{"foil", {comparison("foil")}}, {"raw", {comparison("notGraded")}}};
    struct Case {
        Value foil;
        Value graded;
        QString shown;
        bool succeeds;
    };
    // With foil false and graded false, "foil" fails and the inverted flag holds, giving "raw".
    // With graded true neither holds, and "plain" is the fallback. The text "yes" is not a flag,
    // so the last case fails without trying "raw".
    for (const Case& test : QList<Case>{{true, Value(), "foil", true},
                                        {false, false, "raw", true},
                                        {false, true, "plain", true},
                                        {"yes", false, "", false}}) {
        card->values.Set("IsFoil", test.foil);
        card->values.Set("IsGraded", test.graded);
        // Without this the failing case would still show "plain" from the case before it.
        swap->shown.clear();
        EXPECT_EQ(swap->SetValue(card).Result().success, test.succeeds);
        EXPECT_EQ(swap->shown, test.shown);
    }
    swap->groups = {};
    // With no groups there is nothing to compare, so even an empty value succeeds and shows the
    // fallback.
    EXPECT_TRUE(swap->SetValue(Value()).Result().success);
    EXPECT_EQ(swap->shown, "plain");
}

/// A value that carries the card's back as a model of its own.
class BackWrapper : public IPropertyFieldWrapper {
public:
    explicit BackWrapper(PropertyFieldModelPtr back) : back(std::move(back)) {}
    QString Key() const override { return "Back"; }
    PropertyFieldModelPtr GetProperyFieldModel() const override { return back; }
    PropertyFieldModelPtr back;
};

TEST_F(EvaluatorGroupTest, NestedGroupsEvaluateTheNestedModel) {
    // Both the setter and the wrapper field lead to the same inner group, "back", whose ProbeField
    // is checked after each route.
    const Ref<SceneObject> nested = Instantiate(R"(
        SceneObject {
            PropertyFieldEvaluatorGroup {}
            PropertyFieldEvaluatorGroupSetter { key: "Back"; evaluator: back }
            EvaluatorGroupWrapperPropertyField { propertyEvaluator: back }
            Item { PropertyFieldEvaluatorGroup { id: back } ProbeField { key: "Name" } }
        })");
    const auto backCard = std::make_shared<ProbeCardModel>();
    backCard->values.Set("Name", "Back side");
    card->values.Set("Back", backCard);
    const Ref<ProbeField> backName = nested->Child(0)->GetComponent<ProbeField>();

    // The outer group reads "Back" from the card, the setter passes that nested model to the inner
    // group, and the inner group gives its "Name" to the probe.
    EXPECT_TRUE(nested->GetComponent<PropertyFieldEvaluatorGroup>()->Evaluate(card).Result().success);
    EXPECT_EQ(backName->shown, Value("Back side"));

    const Ref<EvaluatorGroupWrapperPropertyField> wrapper =
        nested->GetComponent<EvaluatorGroupWrapperPropertyField>();
    // A new text shows that the second route really evaluates again and does not leave "Back side"
    // standing.
    backCard->values.Set("Name", "Wrapped");
    EXPECT_TRUE(wrapper->SetValue(std::make_shared<BackWrapper>(backCard)).Result().success);
    EXPECT_EQ(backName->shown, Value("Wrapped"));
    EXPECT_EQ(wrapper->SetValue("text").Result(),
              TaskOutcome::Failure("Invalid EvaluatorGroupWrapperPropertyField data"));
}

} // namespace
} // namespace Vexlin::Testing
