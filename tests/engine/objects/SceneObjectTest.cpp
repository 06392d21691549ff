/*
 * Takes scene objects, made from QML text or by code, through lookup, ordering, waking and
 * destruction, and checks how authored fields resolve and what is logged when they are unset.
 * Witness components leave notes such as `a.Awake`; TakeNotes() returns them as one string and
 * empties the record, so tests can compare the order of calls and discard what came earlier. A
 * test that provokes a problem names it through ExpectProblem() before the step that causes it.
 */
#include "engine/objects/RequiredFields.h"
#include "tests/engine/objects/Witness.h"
#include "tests/support/engine/EngineTest.h"

#include <QtCore/private/qmetaobject_p.h>
#include <QtCore/private/qmetaobjectbuilder_p.h>
#include <gtest/gtest-spi.h>

#include <memory>

namespace Vexlin::Testing {
namespace {

using Objects = EngineTest;

// Joins the labels in list order without separators, so one short string checks both which entries
// were found and their order. Each entry is dereferenced, so the list must hold no empty
// reference.
template <class List>
QString Labels(const List& list) {
    QString labels;
    for (const auto& entry : list) {
        labels += entry->Label();
    }
    return labels;
}

QString ChildNames(const Ref<SceneObject>& parent) {
    QString names;
    for (const Ref<SceneObject>& child : parent->Children()) {
        names += child->Name();
    }
    return names;
}

TEST_F(Objects, AreFoundByPathTypeAndInterface) {
    const Ref<SceneObject> root = Instantiate(R"(
        Item {
            objectName: "Canvas"
            Witness { label: "a" }
            Column {
                Item { objectName: "Header"; visible: false
                    WitnessItem { objectName: "Title"; Witness { label: "b" } }
                }
            }
            Item { Witness { label: "c" } }
        })");
    // The Column between Canvas and Header has no objectName and takes no step in the path, either
    // here or in Path().
    const Ref<SceneObject> title = root->Find("Header/Title");

    EXPECT_EQ(title->Path(), "Canvas/Header/Title");
    EXPECT_EQ(root->FindDescendant("Title"), title);
    // Find() follows a path from the object's children, so a bare "Title" misses the grandchild
    // that FindDescendant() reaches.
    EXPECT_FALSE(root->Find("Title"));
    EXPECT_EQ(title->GetComponent<WitnessItem>().Get(), title->Item());
    // Header is invisible and so inactive, which leaves out the "b" beneath it unless inactive
    // objects are asked for.
    EXPECT_EQ(Labels(root->GetComponentsInChildren<ILabelled>()), "ac");
    EXPECT_EQ(Labels(root->GetComponentsInChildren<ILabelled>(Inactive::Include)), "abc");
    // The search starts at the object itself and goes upwards: "b" on Title, then "a" on Canvas.
    // The "c" sits in a sibling branch and is not met.
    EXPECT_EQ(Labels(title->GetComponentsInParent<Witness>()), "ba");
    EXPECT_FALSE(root->Parent());
}

TEST_F(Objects, KeepTheirOrderAndRefuseACycle) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    const Ref<SceneObject> a = SceneObject::Create("a", root);
    const Ref<SceneObject> b = SceneObject::Create("b", root);
    const Ref<SceneObject> c = SceneObject::Create("c", root);

    // From "abc", moving c first gives "cab". Index 1 then gives "acb", and moving a last gives
    // "cba", which leaves b at index 1.
    c->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(root), "cab");
    c->SetSiblingIndex(1);
    a->SetAsLastSibling();
    EXPECT_EQ(ChildNames(root), "cba");
    EXPECT_EQ(b->SiblingIndex(), 1);

    ExpectProblem("cannot become a child");
    // b is already a child of root, so this would close a loop. The call is refused with a logged
    // problem and the old parents stay, as b's root shows.
    root->SetParent(b);
    EXPECT_EQ(b->Root(), root);
}

TEST_F(Objects, TakeComponentsAtRunTime) {
    const Ref<SceneObject> object = SceneObject::Create("Host");
    const Ref<Witness> added = object->AddComponent<Witness>();
    // The component has no label, so nothing stands before the dot in its notes. Both calls have
    // been made by the time AddComponent() returns, with no frame stepped.
    EXPECT_EQ(Witness::TakeNotes(), ".Awake .OnEnable");
    EXPECT_EQ(object->GetOrAddComponent<Witness>(), added);
    EXPECT_NE(added->InstanceId(), object->InstanceId());

    // Keyed while the component is alive: after the delayed destruction the object no longer has
    // the component, yet the old reference must still find its entry.
    const QHash<Ref<Witness>, int> byReference{{added, 1}};
    Destroy(added, 1s);
    StepTime(1s);

    EXPECT_FALSE(object->GetComponent<Witness>());
    EXPECT_TRUE(byReference.contains(added));
}

TEST_F(Objects, AuthoredFieldsResolveToWhatTheirTypeAsksFor) {
    const Ref<Witness> witness = Instantiate<Witness>(R"(
        Item {
            width: main.score * main.speed
            Witness {
                id: main
                speed: 2
                partner: box
                panel: inBox
                others: [inBox, box]
                rowTemplate: Item { width: parent.width; Witness { label: main.label + "row" } }
            }
            Rectangle { id: box; objectName: "Box"; width: 70; Witness { id: inBox; label: "b"; partner: bare } }
            Item { id: bare }
        })");

    // `partner` was given the item `box` but is a Witness field, so it resolves to the Witness on
    // that item. `panel` goes the other way, from the component `inBox` to the object "Box" that
    // carries it.
    EXPECT_EQ(witness->partner->Label(), "b");
    EXPECT_EQ(witness->panel->Name(), "Box");
    // One entry names the component and the other its item, and both resolve to the same Witness,
    // hence "b" twice. Index 2 is past the two authored entries and reads as an empty reference.
    EXPECT_EQ(Labels(witness->others), "bb");
    EXPECT_FALSE(witness->others[2]);
    witness->SetScore(5);
    // The root's width is bound to score * speed, here 5 * 2, so setting the score from C++ must
    // also notify QML.
    EXPECT_EQ(witness->Item()->width(), 10);

    // The row is made beneath "Box", so `parent.width` gives 70. Its label is the outer Witness's
    // empty label plus "row", which shows that a template still sees the ids around it.
    const Ref<Witness> row = witness->rowTemplate.Instantiate<Witness>(witness->panel);
    EXPECT_EQ(row->Label(), "row");
    EXPECT_EQ(row->Item()->width(), 70);

    // Drops the notes left so far, so that the empty string below speaks for the next row alone.
    // That row is given `visible: false` at its making and must not wake even briefly.
    Witness::TakeNotes();
    witness->rowTemplate.Instantiate(witness, {{"visible", false}});
    EXPECT_EQ(Witness::TakeNotes(), "");

    ExpectProblem("The authored field \"partner\" needs a Vexlin::Testing::Witness");
    // `bare` is an Item without a Witness, so the field cannot resolve: it reads as empty and the
    // mismatch is logged.
    EXPECT_FALSE(witness->partner->partner);
}

TEST_F(Objects, AnOwnerWhoseRequiredFieldIsUnsetIsReportedOnceAndNeverWakes) {
    WitnessItem::living = 0;
    const Ref<SceneObject> card = Instantiate(R"(
        Item {
            objectName: "Card"
            visible: false
            Item { objectName: "Face"; NeedyWitness { label: "whole"; needed: words } Text { id: words } }
            Item { objectName: "Back"; NeedyWitness { label: "lacking" } }
            NeedyItem { objectName: "Stand"; needed: words }
            NeedyItem { objectName: "Easel" }
        })");
    const QString lacking =
        R"(The required field "needed" of the Vexlin::Testing::NeedyWitness on "Card/Back" )"
        R"(in the scene "Persistent" is not set, so it does nothing.)";
    const QString easel = R"(The required field "needed" of the Vexlin::Testing::NeedyItem on "Card/Easel")";
    // Nothing is checked while Card is inactive. The two reports come only when the owners would
    // wake.
    EXPECT_FALSE(WasLogged("required field"));

    ExpectProblem(lacking);
    ExpectProblem(easel);
    card->SetActive(true);
    StepFrames(1);
    // A second activation must not repeat the reports, which is why exactly two lines are counted
    // further down.
    card->SetActive(false);
    card->SetActive(true);
    StepFrames(1);
    // Of the two NeedyItems only Stand counts as living, because Easel was never given `needed`.
    // After Card is destroyed the count has to be back at 0.
    EXPECT_EQ(WitnessItem::living, 1);
    Destroy(card);
    StepFrames(1);

    EXPECT_EQ(LogLines().filter("required field").size(), 2);
    const QString notes = Witness::TakeNotes();
    EXPECT_TRUE(notes.startsWith("whole.Awake whole.OnEnable whole.Start whole.Update"))
        << notes.toStdString();
    EXPECT_TRUE(notes.endsWith("whole.OnDisable whole.OnDestroy")) << notes.toStdString();
    EXPECT_FALSE(notes.contains("lacking")) << notes.toStdString();
    EXPECT_EQ(WitnessItem::living, 0);
}

TEST_F(Objects, AnOwnerThatLacksAnExpectedFieldIsWarnedOfOnceAndWakesAllTheSame) {
    const Ref<SceneObject> card = Instantiate(R"(
        Item {
            objectName: "Card"
            visible: false
            Text { id: words }
            Item { objectName: "Face"
                ExpectingWitness {
                    label: "whole"; wanted: words; wantedMarks: [words]; wantedRow: Component { Item {} }
                }
            }
            Item { objectName: "Back"; ExpectingWitness { label: "bare" } }
            Item { objectName: "Edge"; ExpectingWitness { label: "gapped"; wanted: words; wantedMarks: [words, null] } }
        })");
    EXPECT_FALSE(WasLogged("has invalid"));

    const QString where = R"(: it is not given to the Vexlin::Testing::ExpectingWitness on "Card/%1" )"
                          R"(in the scene "Persistent", which goes on without it.)";
    // Back is given none of the three fields and gets a warning for each. Edge gets two: its
    // `wantedMarks` holds a null, which counts as not given, and its `wantedRow` is absent. That
    // makes the five lines counted below, with none for Face.
    for (const QString field : {"wanted", "wantedMarks", "wantedRow"}) {
        ExpectProblem(QString("ExpectingWitness has invalid '%1' value").arg(field) + where.arg("Back"));
    }
    ExpectProblem("ExpectingWitness has invalid 'wantedMarks' value" + where.arg("Edge"));
    ExpectProblem("ExpectingWitness has invalid 'wantedRow' value" + where.arg("Edge"));
    card->SetActive(true);
    StepFrames(1);
    card->SetActive(false);
    card->SetActive(true);
    StepFrames(1);

    EXPECT_EQ(LogLines().filter("has invalid").size(), 5);
    EXPECT_FALSE(LogLines().join('\n').contains(where.arg("Face")));
    const QString notes = Witness::TakeNotes();
    // Unlike an owner with an unset required field, all three wake, whatever they lack.
    for (const QString label : {"whole", "bare", "gapped"}) {
        EXPECT_TRUE(notes.contains(label + ".Awake " + label + ".OnEnable")) << notes.toStdString();
    }
    Destroy(card);
}

/// An object of a type that QML makes for it alone, as it does for one that declares properties of its own,
/// at an address that the type of the next such object takes once this one has gone.
template <class Base>
class OwnTyped : public Base {
public:
    // Keeps only the pointer, so the type must outlive the object. The test passes the address of
    // a variable whose contents it changes between objects.
    explicit OwnTyped(const QMetaObject* type) : type(type) {}
    const QMetaObject* metaObject() const override { return type; }

private:
    const QMetaObject* type;
};

TEST_F(Objects, RequiredFieldsAreThoseOfTheClassWhateverTypeQmlGaveTheObject) {
    // An object's own type is flagged dynamic; a template file's type is not, and has no static call table.
    for (const MetaObjectFlags flags : {MetaObjectFlags(DynamicMetaObject), MetaObjectFlags()}) {
        const auto typeOver = [&](const QMetaObject& base) {
            QMetaObjectBuilder builder;
            builder.setClassName("Own");
            builder.setSuperClass(&base);
            builder.setFlags(flags);
            // The builder returns a block allocated with malloc, so it has to be released with
            // free rather than delete.
            return std::unique_ptr<QMetaObject, decltype(&free)>(builder.toMetaObject(), &free);
        };
        const auto needy = typeOver(NeedyWitness::staticMetaObject);
        const auto plain = typeOver(Witness::staticMetaObject);
        const auto expecting = typeOver(ExpectingWitness::staticMetaObject);
        // One variable takes on the three types in turn, so they all appear at the same address,
        // and an answer remembered by address alone would be wrong for the next type. The copies
        // are shallow: `needy`, `plain` and `expecting` must stay alive while it is used.
        QMetaObject reused = *needy;

        // `needed` is unset here, so the answer is false. Witness asks for no field, so the next
        // answer, at the same address, must be true.
        EXPECT_FALSE(Detail::HasRequiredFields(OwnTyped<NeedyWitness>(&reused))) << int(flags);
        reused = *plain;
        EXPECT_TRUE(Detail::HasRequiredFields(OwnTyped<Witness>(&reused))) << int(flags);
        // A warning names the class, not the type made for the object.
        reused = *expecting;
        ExpectProblem("ExpectingWitness has invalid 'wanted' value: it is not given to the "
                      "Vexlin::Testing::ExpectingWitness outside any scene");
        Detail::CheckExpectedFields(OwnTyped<ExpectingWitness>(&reused));
    }
    EXPECT_FALSE(LogLines().join('\n').contains("the Own")) << LogLines().join('\n').toStdString();
}

TEST_F(Objects, AnUnsetRequiredFieldFailsEvenATestThatLetsTheAppsErrorLinesPass) {
    // Lets ordinary error lines pass, as the first one does. A line that starts with the
    // required-field report still fails the test, and the macro turns that expected failure into a
    // pass.
    AllowErrorLines();
    EngineLog::Error("A refused answer is reported where it arrives.");
    EXPECT_NONFATAL_FAILURE(EngineLog::Error(QString(Detail::UnsetRequiredFieldReport) +
                                             R"("needed" of the Vexlin::Testing::NeedyItem)"),
                            "Unexpected problem: The required field");
}

TEST_F(Objects, AnOptionalFieldsVerbsPassOverItsGap) {
    const Ref<SceneObject> root = Instantiate(R"(
        Item {
            Item { objectName: "Full"; Caption { title: words; frame: words; badge: star; note: words
                                                 picture: face; action: press; marks: [star, face] } }
            Item { objectName: "Bare"; Caption { title: words; frame: words } }
            Text { id: words }
            Item { id: star }
            Image { id: face }
            Button { id: press }
        })");
    const Sprite sprite{Texture::FromImage(QImage(4, 4, QImage::Format_RGBA8888))};
    // The same calls run on both captions. Bare has only its title and frame, so there each verb
    // must do nothing, without a crash or a logged problem.
    for (const QString& name : {"Full", "Bare"}) {
        const Ref<Caption> caption = root->Find(name)->GetComponent<Caption>();
        caption->badge.SetActive(false);
        caption->note.SetText("Noted");
        caption->picture.SetSprite(sprite);
        caption->action.SetInteractable(false);
        caption->marks.SetActive(false);
    }

    const Ref<Caption> full = root->Find("Full")->GetComponent<Caption>();
    EXPECT_FALSE(full->badge->IsActive());
    // `note` and `title` are the same Text, so the text set through the optional field shows up
    // here.
    EXPECT_EQ(full->title->Text(), "Noted");
    EXPECT_EQ(full->picture->GetTexture(), sprite.texture);
    EXPECT_FALSE(full->action->Interactable());
    // `face` is hidden only through the `marks` list, whereas `star` is also the badge, so this
    // line is the one that proves the list's verb.
    EXPECT_FALSE(full->picture->Object()->IsActive());
}

TEST_F(Objects, AComponentDeclaredInAFieldBelongsToTheSameObject) {
    const Ref<Witness> outer = Instantiate<Witness>(
        R"(Item { Witness { label: "a"; others: [Witness { label: "b" }, Witness { label: "c" }] } })");

    // Components declared inside a list field count among those of the outer object. They follow
    // the component that holds them, in declaration order, both in the lookup and in waking.
    EXPECT_EQ(Labels(outer->GetComponents<Witness>()), "abc");
    EXPECT_EQ(Witness::TakeNotes(), "a.Awake a.OnEnable b.Awake b.OnEnable c.Awake c.OnEnable");
}

// An item is an object of its own wherever it is declared: its components are not those of the object whose
// component holds it.
TEST_F(Objects, AnItemHeldByAComponentKeepsItsOwnComponents) {
    const Ref<SceneObject> root = Instantiate(R"(
        Item {
            Witness { label: "a"; panel: Item { Witness { label: "b" } } }
            Witness { label: "c" }
        })");
    const Ref<SceneObject> held = root->GetComponent<Witness>()->panel;

    EXPECT_EQ(Labels(root->GetComponents<Witness>()), "ac");
    ASSERT_TRUE(held);
    EXPECT_EQ(Labels(held->GetComponents<Witness>()), "b");
}

TEST_F(Objects, TheStageIsScaledToTheWindow) {
    Instantiate(R"(Rectangle { anchors.fill: parent; color: "red"
                               Rectangle { x: 1000; width: 125; height: 125; color: "blue" } })");

    const QImage picture = Screenshot("engine/stage");
    EXPECT_EQ(picture.size(), PhoneWindow::DefaultSize);
    // The blue square starts at stage x 1000, which a scale of 0.4 puts at pixel 400. The two
    // samples lie 2 pixels to either side of that edge.
    EXPECT_EQ(picture.pixelColor(398, 10), QColor("red"));
    EXPECT_EQ(picture.pixelColor(402, 10), QColor("blue"));
    EXPECT_EQ(picture.pixelColor(10, 973), QColor("red"));

    Engine::Window()->SetSize({1000, 800});
    // The stage keeps its own size and is scaled to fit: 800 / 2000 gives 0.4, so it is 450 pixels
    // wide and centred at (1000 - 450) / 2 = 275.
    EXPECT_EQ(Engine::Stage()->size(), QSizeF(1125, 2000));
    EXPECT_EQ(Engine::Stage()->x(), 275);
}

TEST(References, ToAnObjectThatWentAreNotThoseToALaterOneAtItsAddress) {
    alignas(QObject) std::byte place[sizeof(QObject)];
    auto* const first = new (place) QObject;
    const Ref<QObject> toFirst = first;
    const Ref<QObject> againToFirst = first;
    first->~QObject();
    auto* const second = new (place) QObject;
    const Ref<QObject> toSecond = second;
    EXPECT_EQ(toFirst, againToFirst);
    EXPECT_NE(toFirst, toSecond);
    second->~QObject();
    EXPECT_NE(toFirst, toSecond) << "both are gone, and still two";

    // A hash that held both must be able to grow.
    QSet<Ref<QObject>> set{toFirst, toSecond};
    // Growing rehashes the entries, so both hashes must still be obtainable, and the keys still
    // unequal, with neither object alive.
    set.reserve(1000);
    EXPECT_EQ(set.size(), 2);
}

} // namespace
} // namespace Vexlin::Testing
