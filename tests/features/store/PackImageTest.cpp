#include "features/store/presentation/packs/Pack.h"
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
    pack->Show(&definition, Templates::TemplateSize::Normal);
    StepFrames(2);
    Screenshot("store/pack-image-empty");
}

} // namespace
} // namespace Vexlin::Testing
