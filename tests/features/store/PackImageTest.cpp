/*
 * Checks how a pack picture is loaded, both directly through the pack view and through a property
 * field bound to it. Results come back as values, a pair from the view and a TaskOutcome from the
 * field, so the tests compare them whole; the screenshots record what was drawn.
 */
#include "core/config/URLs.h"
#include "features/store/presentation/packs/Pack.h"
#include "features/store/presentation/packs/PackImagePropertyField.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using PackImage = Journey;

TEST_F(PackImage, AnEmptyAddressIsNoFailureAndAPackWithoutOpeningArtShowsNothing) {
    const Ref<SceneObject> canvas = Show("PackImageTemplate { anchors.centerIn: parent }");
    const Ref<Store::Pack> pack = canvas->GetComponentInChildren<Store::Pack>();
    ASSERT_TRUE(pack);
    EXPECT_EQ(Await(pack->Show(QString(), std::nullopt, true)), Store::Pack::Shown(true, QString()));

    const auto definition = Packs::PackDefinitionModel{};
    // The model is passed by address, so it has to stay alive while the frames below are stepped.
    pack->Show(&definition, Templates::TemplateSize::Normal);
    StepFrames(2);
    Screenshot("store/pack-image-empty");
}

TEST_F(PackImage, AFieldShowsAnAddressOrTheArtsAreaOfThePackAndSaysWhenItHasNoPackView) {
    LaunchSignedIn();
    WaitFor("Seasoned Collector");
    const Ref<SceneObject> canvas = Show(R"(
        Item {
            anchors.fill: parent
            Backdrop {}
            SceneObject {
                objectName: "Shown"
                width: 300; height: 424; anchors.centerIn: parent
                PackImageTemplate { id: picture; anchors.fill: parent }
                PackImagePropertyField { pack: picture.controller }
            }
            SceneObject { objectName: "Viewless"; PackImagePropertyField {} }
        })");
    // Looks the field up by the objectName given in the scene above. The result of Find is used
    // unchecked, so the names here and in the scene must match.
    const auto field = [&](const char* name) {
        return canvas->Find(name)->GetComponent<Store::PackImagePropertyField>();
    };
    const QString opening = URLs::GetOpeningCelebrationImageUrl("pack-elite");
    const ValueMap area{{"x", 0.0}, {"y", 0.283}, {"width", 0.504}, {"height", 0.718}};
    // A list carries the address and then the area; the call further down passes a bare address,
    // and both forms must succeed.
    EXPECT_EQ(Await(field("Shown")->SetValue(ValueList{opening, area})), TaskOutcome::Success());
    StepFrames(2);
    Screenshot("store/pack-image-field-area");
    EXPECT_EQ(Await(field("Shown")->SetValue(URLs::GetFullSizePackImageUrl("pack-elite"))),
              TaskOutcome::Success());

    EXPECT_EQ(
        Await(field("Viewless")->SetValue(opening)),
        TaskOutcome::Failure("'Viewless' PackImagePropertyField error - Failed to display package image "
                             "because 'pack' property is null"));
}

} // namespace
} // namespace Vexlin::Testing
