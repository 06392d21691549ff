/*
 * Checks that a font table built from QML restyles a text by key, reports an unknown key without
 * touching the text, and works again after a reset.
 */
#include "cards/effects/states/TextMeshProFontSelector.h"

#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using Collectibles::TextMeshFontGroup;
using Collectibles::TextMeshFontGroups;
using FontGroupsTest = EngineTest;

TEST_F(FontGroupsTest, RestyleByKeyLeavesUnknownKeysAloneAndRebuildsAfterAReset) {
    QObject owner;
    const Ref<TextMeshFontGroups> groups =
        TemplateFrom(
            R"(TextMeshFontGroups { groups: [TextMeshFontGroup { key: "big"; font.pixelSize: 90 }] })")
            .CreateAsset<TextMeshFontGroups>(&owner);
    ASSERT_TRUE(groups);
    const Ref<TextItem> label = Instantiate<TextItem>(R"(Text { text: "Hello"; font.pixelSize: 40 })");
    groups->SetTextFont(*label, "big");
    EXPECT_EQ(label->Font().pixelSize(), 90);

    // Undoes the 90 set by "big", so that a size of 40 after the failed look-up shows that nothing
    // was written.
    QFont small;
    small.setPixelSize(40);
    label->SetFont(small);
    ExpectProblem("No Font found with key small");
    groups->SetTextFont(*label, "small");
    EXPECT_EQ(label->Font().pixelSize(), 40);

    groups->Reset();
    // Filled by the look-up, so it is read only after that has succeeded.
    Ref<TextMeshFontGroup> found;
    EXPECT_TRUE(groups->TryGetFontData("big", found)) << "a look-up after a reset builds the table again";
    EXPECT_EQ(found->font.pixelSize(), 90);
}

} // namespace
} // namespace Vexlin::Testing
