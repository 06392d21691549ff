/*
 * Checks the controllers that turn design tokens into a sprite and size, a colour, an opacity, a
 * type style or an instantiated template. The first three tests show a small QML scene, find a
 * controller through the name of the object it belongs to, and feed it with SetData. The last test
 * covers which of the theme's pictures are read ahead for the chosen edition.
 */
#include "engine/rendering/PicturesAhead.h"
#include "engine/tasks/Workers.h"
#include "tests/ui/design/DesignTest.h"
#include "ui/design/theme/Icons.h"
#include "ui/design/theme/Theme.h"
#include "ui/design/tokens/AlphaTokenController.h"
#include "ui/design/tokens/ColorTokenController.h"
#include "ui/design/tokens/IconTokenController.h"
#include "ui/design/tokens/PrefabCustomElementController.h"
#include "ui/design/tokens/TypographyTokenController.h"

namespace Vexlin::Testing {
namespace {

using TokensTest = DesignTest;
using Size = ExtendedIconTokenData::Size;

TEST_F(TokensTest, AnIconKeepsTheSizeLastChosenAndItsLookWhenATokenNamesNothing) {
    Show(R"(Image {
        id: image; objectName: "Icon"
        LayoutElement { id: wishes }
        IconTokenController { image: image; rt: image; layout: wishes }
        TokenHolder { icon: Icons.gift }
    })");
    const auto icon = Named<IconTokenController>("Icon");
    const auto image = Named<Image>("Icon");

    icon->SetData(Named<TokenHolder>("Icon")->Icon());
    EXPECT_EQ(image->GetSprite(), Icons::SpriteOf("gift"));
    EXPECT_EQ(image->size(), QSizeF(48, 48));

    // The size outlives the tokens that do not state one. Lg gives 64, no token hides the image,
    // "star" comes without a size and "lock" leaves it unspecified, so the image is still 64 wide
    // and high and not back at 48.
    icon->SetData(ExtendedIconTokenData("icon", "mail", Size::Lg));
    icon->SetData(std::nullopt);
    EXPECT_FALSE(image->IsActive());
    icon->SetData(IconTokenData::Named("star"));
    icon->SetData(ExtendedIconTokenData("icon", "lock", Size::Unspecified));
    EXPECT_EQ(image->size(), QSizeF(64, 64));
    // The layout element follows the size, so a surrounding layout reserves the same height.
    EXPECT_EQ(Named<LayoutElement>("Icon")->MinHeight(), 64);

    ExpectProblem("!!! IconTokenController SET DATA FAILED !!!");
    // A name that resolves to nothing is reported and changes nothing: the image stays visible
    // with the sprite of "lock".
    icon->SetData(IconTokenData::Named("nonsense"));
    EXPECT_TRUE(image->IsActive());
    EXPECT_EQ(image->GetSprite(), Icons::SpriteOf("lock"));
}

TEST_F(TokensTest, ColourOpacityAndTypeEachChangeOnlyTheirOwnPart) {
    Show(R"(Label {
        id: label; objectName: "Label"
        CanvasGroup { id: group }
        ColorTokenController { graphic: label }
        AlphaTokenController { graphic: label; canvasGroup: group }
        TypographyTokenController { text: label }
        TokenHolder { tint.type: "theme"; tint.variant: "gold" }
    })");
    const auto label = Named<TextItem>("Label");

    // The three controllers share one label. The opacity is set before the colour, so the check
    // below fails if a new colour resets the alpha.
    Named<AlphaTokenController>("Label")->SetData(AlphaTokenData{{"theme", "disabledOpacity"}});
    Named<ColorTokenController>("Label")->SetData(Named<TokenHolder>("Label")->Tint());
    Named<TypographyTokenController>("Label")->SetData(TypographyTokenData{{"theme", "title"}});

    // The suffix 66 is hexadecimal for 102 of 255, an opacity of 0.4. It shows in the label's
    // colour, while the item's own opacity stays 1.
    EXPECT_EQ(label->GetColor().ToHtmlRgba(), Color(Theme::ColorOf("gold")).ToHtmlRgb() + "66");
    EXPECT_EQ(label->opacity(), 1);
    EXPECT_EQ(label->FontSize(), 64);
    EXPECT_EQ(label->FontSizeMin(), 48);
}

TEST_F(TokensTest, ATemplateReplacesTheOneBeforeIt) {
    Show(R"(Item { id: slot; objectName: "Slot"; PrefabCustomElementController { rt: slot } })");
    const auto controller = Named<PrefabCustomElementController>("Slot");

    controller->SetData(PrefabCustomElementData{{"element", "logo"}});
    const Ref<SceneObject> first = controller->Instance();
    controller->SetData(PrefabCustomElementData{{"element", "spinner"}});

    // The old copy has left the children as soon as SetData returns, but the object itself is
    // checked after the frames have run, when the reference to it has become empty.
    EXPECT_EQ(Named("Slot")->Children(), QList{controller->Instance()});
    StepFrames();
    EXPECT_FALSE(first);
}

TEST_F(TokensTest, TheThemesPicturesToReadAheadAreOnlyThoseThatItKeeps) {
    // The edition has to be chosen before the theme is built, because the theme's logo depends on
    // it.
    UseSettings("", "Brask");
    const Theme theme;
    PicturesAhead::Read(Theme::Pictures());
    // The workers are stopped before the results are taken, so that no reading is still going on
    // during the checks.
    Detail::StopWorkers();

    // The edition's logo replaces the common one, which nothing asks for.
    EXPECT_EQ(theme.value("logoImage").toUrl(), QUrl("qrc:/ui/design/images/logo-brask.png"));
    EXPECT_TRUE(Theme::Pictures().contains(theme.value("glowImage").toUrl()));
    EXPECT_FALSE(PicturesAhead::Take(QUrl("qrc:/ui/design/images/logo-brask.png")).isNull());
    // A picture that was not read ahead comes back as a null image.
    EXPECT_TRUE(PicturesAhead::Take(QUrl("qrc:/ui/design/images/logo.png")).isNull());
}

} // namespace
} // namespace Vexlin::Testing
