/*
 * Checks that a view given a parallel's model writes the name into its label and paints its swatch
 * in the parallel's colour at half opacity, and that a null model given later leaves the name as
 * it was.
 */
#include "cards/grids/ParallelView.h"

#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using ParallelViewTest = EngineTest;

TEST_F(ParallelViewTest, ShowsTheNameAndAHalfSeeThroughSwatch) {
    const Ref<SceneObject> view = Instantiate("ParallelViewTemplate {}");
    StepFrames();
    Collectibles::ParallelDTO ruby;
    ruby.Name = "Ruby";
    ruby.Color = 0xFF0000;
    view->GetComponent<Collectibles::ParallelView>()->Init(
        std::make_shared<Collectibles::ParallelModel>(ruby, 0));
    EXPECT_EQ(view->FindDescendant("ParallelName")->GetComponent<TextItem>()->Text(), "Ruby");
    const Color swatch = view->GetComponentInChildren<Image>()->GetColor();
    // 0xFF0000 has its red byte full and its green byte empty, hence 1 and 0.
    EXPECT_FLOAT_EQ(swatch.r, 1);
    EXPECT_FLOAT_EQ(swatch.g, 0);
    EXPECT_FLOAT_EQ(swatch.a, 0.5F);

    view->GetComponent<Collectibles::ParallelView>()->Init(nullptr);
    EXPECT_EQ(view->FindDescendant("ParallelName")->GetComponent<TextItem>()->Text(), "Ruby");
}

} // namespace
} // namespace Vexlin::Testing
