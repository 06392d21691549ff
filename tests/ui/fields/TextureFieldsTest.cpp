/*
 * Checks how texture fields fetch a picture, show it on their images and give it back to the
 * caches. The fixture starts the memory cache, the disk cache and the texture manager, and the
 * sandbox server can hold or fail an answer so that a test can act in the middle of a download.
 * Most tests end by checking what is still held, since a picture that is shown must be matched by
 * a release on cleanup, failure or replacement. The later tests cover the size a picture is
 * decoded at and when it has to be fetched again.
 */
#include "ui/fields/TextureFields.h"
#include "core/assets/TextureManager.h"
#include "core/config/URLs.h"
#include "core/images/DiskCacheManager.h"
#include "core/images/MemoryCacheManager.h"
#include "engine/controls/RawImage.h"
#include "engine/events/ScopeGuard.h"
#include "engine/objects/Engine.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
using namespace Fields;

namespace {

constexpr auto Images = "assets://images/news/opening_t.jpg";
constexpr auto Fallback = "qrc:/ui/design/images/card.png";

class TextureFieldsTest : public ServerTest {
protected:
    TextureFieldsTest() {
        Await(MemoryCacheManager::Create()->StartupAsync());
        Await(DiskCacheManager::Create()->StartupAsync());
        Await(TextureManager::Create()->StartupAsync());
    }

    // Both setters hang on one field, so a single fetch has to reach Front and Back. A second call
    // replaces `root`, so whatever the first scene shows must be checked before then.
    Ref<TextureFetchPropertyField> MakeField(bool withDefault) {
        root = Instantiate(QString(R"(
            SceneObject {
                objectName: "Art"
                TextureFetchPropertyField {
                    defaultTexture: "%1"
                    textureSetters: [TexturePropertyFieldSetter { rawImage: front }, TexturePropertyFieldSetter { rawImage: back }]
                }
                RawImage { id: front; objectName: "Front" }
                RawImage { id: back; objectName: "Back" }
            })")
                               .arg(withDefault ? Fallback : ""));
        return root->GetComponent<TextureFetchPropertyField>();
    }

    TexturePtr Shown(const QString& name) const {
        return root->Find(name)->GetComponent<RawImage>()->GetTexture();
    }

    // Counts the pictures in use in the first-level cache. It is zero only when each use that was
    // taken has been given back, so it finds a forgotten release that the images themselves would
    // not show.
    static bool NobodyHoldsIt() { return MemoryCacheManager::Instance()->L1Cache().ActiveCount() == 0; }

    Ref<SceneObject> root;
    const QString url = URLs::GetNewsThumbnailImageSqrUrl("opening");
};

TEST_F(TextureFieldsTest, ShowsTheDownloadAndTakesItAwayWhenCleanedUp) {
    const Ref<TextureFetchPropertyField> field = MakeField(false);
    EXPECT_EQ(Await(field->SetValue(url)), TaskOutcome::Success());
    ASSERT_TRUE(Shown("Front"));
    // Textures compare by pointer, so this asks for the very same texture and not merely an equal
    // picture.
    EXPECT_EQ(Shown("Back"), Shown("Front"));

    // A failed next download must not leave this card's art behind.
    sandbox.FailNext(Images, 404);
    // The query makes this a different address, which the picture fetched before cannot answer
    // from a cache, while the request still matches the path told to fail.
    const TaskOutcome failed = Await(field->SetValue(url + "?v=2"));
    EXPECT_FALSE(failed.success);
    // Only the start of the message is compared, because the rest is the error text of the
    // download itself.
    EXPECT_TRUE(failed.error.startsWith("Failed to fetch texture at URL [" + url +
                                        "?v=2] and no default specified, error: '"))
        << failed.error.toStdString();
    EXPECT_FALSE(Shown("Front"));
    EXPECT_TRUE(NobodyHoldsIt());
}

TEST_F(TextureFieldsTest, FallsBackToTheDefaultPicture) {
    const Ref<TextureFetchPropertyField> field = MakeField(true);
    // Falling back counts as success, but the outcome still carries the reason, so a caller can
    // tell the default from the picture it asked for.
    EXPECT_EQ(Await(field->SetValue(Value())),
              (TaskOutcome{true, "Invalid texture URL [], using default texture"}));
    EXPECT_EQ(Shown("Front"), Texture::Load(QUrl(Fallback)));
    EXPECT_EQ(Await(MakeField(false)->SetValue("")),
              TaskOutcome::Failure("Invalid texture URL [] and no default specified"));
}

TEST_F(TextureFieldsTest, ASupersededDownloadTouchesNothingAndIsGivenBack) {
    const Ref<TextureFetchPropertyField> field = MakeField(false);
    sandbox.HoldNext(Images);
    const Task<TaskOutcome> first = field->SetValue(url);
    // The first request must have reached the server before the second value is given. Otherwise
    // there would be no download under way to supersede.
    StepUntilHeld();
    const Task<TaskOutcome> second = field->SetValue(url + "?v=2");
    sandbox.ReleaseAnswers();
    // The superseded call ends as a failure without a message, which sets it apart from a download
    // that went wrong.
    EXPECT_EQ(Await(first), TaskOutcome::Failure());
    EXPECT_EQ(Await(second), TaskOutcome::Success());
    EXPECT_TRUE(Shown("Front"));
    field->Cleanup();
    EXPECT_FALSE(Shown("Front"));
    // The second picture was released by the cleanup, so a count above zero here would mean that
    // the first download's picture was kept.
    EXPECT_TRUE(NobodyHoldsIt());
}

// A card's cover and its face ask for one picture; a card flung past lets go of both before it comes.
TEST_F(TextureFieldsTest, AUseLetGoBeforeThePictureComesShowsNothingAndMayAskAgain) {
    root = Instantiate(R"(
        SceneObject {
            SceneObject {
                objectName: "Cover"
                TextureFetchPropertyField { textureSetters: [TexturePropertyFieldSetter { rawImage: cover }] }
                RawImage { id: cover; objectName: "Image" }
            }
            SceneObject {
                objectName: "Face"
                TextureFetchPropertyField { textureSetters: [TexturePropertyFieldSetter { rawImage: face }] }
                RawImage { id: face; objectName: "Image" }
            }
        })");
    const Ref<TextureFetchPropertyField> cover =
        root->Find("Cover")->GetComponent<TextureFetchPropertyField>();
    const Ref<TextureFetchPropertyField> face = root->Find("Face")->GetComponent<TextureFetchPropertyField>();
    const auto downloads = [this] { return sandbox.Requests(Images).size(); };

    // Both orders are tried, because the field that asked first and the one that joined it might
    // be treated differently when they let go.
    for (const bool coverFirst : {true, false}) {
        SCOPED_TRACE(coverFirst ? "the cover let go first" : "the face let go first");
        const qsizetype before = downloads();
        sandbox.HoldNext(Images);
        const Task<TaskOutcome> coverFetch = cover->SetValue(url);
        const Task<TaskOutcome> faceFetch = face->SetValue(url);
        StepUntilHeld();
        (coverFirst ? cover : face)->Cleanup();
        // The result is read without stepping a frame, so Cleanup itself has to end the waiting
        // task.
        EXPECT_EQ((coverFirst ? coverFetch : faceFetch).Result(), TaskOutcome::Failure());
        // One user letting go must not end the shared download for the other, which is still
        // waiting.
        EXPECT_TRUE((coverFirst ? faceFetch : coverFetch).IsRunning());
        (coverFirst ? face : cover)->Cleanup();
        EXPECT_EQ((coverFirst ? faceFetch : coverFetch).Result(), TaskOutcome::Failure());
        sandbox.ReleaseAnswers();
        // The answer arrives after both have let go. The frames give it time to do harm: to show
        // on an image or to stay held in the cache.
        StepFrames(2);
        EXPECT_FALSE(Shown("Cover/Image"));
        EXPECT_FALSE(Shown("Face/Image"));
        EXPECT_TRUE(NobodyHoldsIt());

        // Asked again, the picture comes to both, from one download.
        const Task<TaskOutcome> again = cover->SetValue(url);
        EXPECT_EQ(Await(face->SetValue(url)), TaskOutcome::Success());
        EXPECT_EQ(Await(again), TaskOutcome::Success());
        ASSERT_TRUE(Shown("Cover/Image"));
        EXPECT_EQ(Shown("Face/Image"), Shown("Cover/Image"));
        // Four values were given in this round, but only two requests went out: the one that was
        // held and the one asked again. Each served both fields.
        EXPECT_EQ(downloads(), before + 2);
        cover->Cleanup();
        face->Cleanup();
        EXPECT_TRUE(NobodyHoldsIt());
        // Gone from memory and disk, so that the next round downloads it again.
        MemoryCacheManager::Instance()->Clear(1);
        StepFrames(2);
        Await(DiskCacheManager::Instance()->TextureDiskCache().Empty());
    }
}

// Shown by plain images alone, the picture is asked for at the largest size they show it at, and decoded no
// smaller than that; shown larger afterwards, it is fetched again at the new size, the smaller showing until
// the larger comes and given back then. Shown through a material, whose shader may read its texels, it is
// whole.
TEST_F(TextureFieldsTest, APictureShownLargerThanItCameIsFetchedAgainAtItsNewSize) {
    root = Instantiate(R"(
        SceneObject {
            SceneObject {
                objectName: "Plain"
                TextureFetchPropertyField {
                    textureSetters: [TexturePropertyFieldSetter { rawImage: small }, TexturePropertyFieldSetter { rawImage: smaller }]
                }
                RawImage { id: small; objectName: "Image"; width: 24; height: 24 }
                RawImage { id: smaller; objectName: "Smaller"; width: 12; height: 12 }
            }
            SceneObject {
                objectName: "Shaded"
                TextureFetchPropertyField { textureSetters: [TexturePropertyFieldSetter { rawImage: shaded }] }
                RawImage { id: shaded; objectName: "Image"; width: 24; height: 24; material: Material { shader: "Unlit" } }
            }
            SceneObject {
                objectName: "Face"
                TextureFetchPropertyField { textureSetters: [TexturePropertyFieldSetter { rawImage: face }] }
                Canvas { offscreen: true; width: 100; height: 100; RawImage { id: face; width: 24; height: 24 } }
            }
        })");
    const Ref<TextureFetchPropertyField> plain =
        root->Find("Plain")->GetComponent<TextureFetchPropertyField>();
    const Ref<TextureFetchPropertyField> shaded =
        root->Find("Shaded")->GetComponent<TextureFetchPropertyField>();
    // ShownAt gives the size the picture is needed at, and an empty size means the whole picture.
    // The material makes it empty, and so does the offscreen canvas around the face.
    ASSERT_FALSE(plain->ShownAt().isEmpty());
    EXPECT_TRUE(shaded->ShownAt().isEmpty());
    EXPECT_TRUE(root->Find("Face")->GetComponent<TextureFetchPropertyField>()->ShownAt().isEmpty());

    EXPECT_EQ(Await(shaded->SetValue(url)), TaskOutcome::Success());
    ASSERT_TRUE(Shown("Shaded/Image"));
    // The whole picture is fetched first, only to learn its width for the comparison below.
    const int wholeWidth = Shown("Shaded/Image")->Width();
    shaded->Cleanup();
    // Drops the whole picture from the first-level cache, so that the plain field's fetch has to
    // decode its own and is not handed the large one.
    MemoryCacheManager::Instance()->ClearL1(1);

    EXPECT_EQ(Await(plain->SetValue(url)), TaskOutcome::Success());
    const TexturePtr small = Shown("Plain/Image");
    ASSERT_TRUE(small);
    // The images are 24 and 12 wide, yet they share one texture. It is decoded for the larger,
    // which is enough for the smaller too.
    EXPECT_EQ(Shown("Plain/Smaller"), small);
    EXPECT_LT(small->Width(), wholeWidth);
    EXPECT_TRUE(small->Serves(plain->ShownAt()));

    // The new size is taken from the texture and not from the layout, so it is sure to outgrow it:
    // a picture decoded 24 wide would now be laid out 72 wide.
    root->Find("Plain/Image")
        ->GetComponent<RawImage>()
        ->setSize({small->Width() * 3.0, small->Height() * 3.0});
    EXPECT_EQ(Shown("Plain/Image"), small) << "until the larger comes";
    ASSERT_TRUE(StepUntil([&] { return Shown("Plain/Image") != small; }));
    const TexturePtr larger = Shown("Plain/Image");
    EXPECT_TRUE(larger->Serves(plain->ShownAt()));
    EXPECT_GT(larger->Width(), small->Width());
    // This image did not change its size, but it moves to the new texture as well, so the field
    // does not hold two pictures.
    EXPECT_EQ(Shown("Plain/Smaller"), larger);
    // One of the two references is this test's `small`. Had an image or the field kept the old
    // texture, the count would be higher.
    EXPECT_EQ(small.use_count(), 2) << "given back, to the memory cache alone";
    plain->Cleanup();
    // The cache now answers this address with the larger picture. The pointer returned here is
    // gone at the end of the statement, so it does not add to the count on the next line.
    EXPECT_EQ(MemoryCacheManager::Instance()->FetchDecoded(url), larger);
    EXPECT_EQ(larger.use_count(), 2) << "the memory cache's and this test's";
}

// The stage scaled up, as a larger window scales it, shows the picture larger: it is fetched again at that
// size.
TEST_F(TextureFieldsTest, APictureIsFetchedAgainAsTheStageIsScaledUp) {
    root = Instantiate(R"(
        SceneObject {
            TextureFetchPropertyField { textureSetters: [TexturePropertyFieldSetter { rawImage: image }] }
            RawImage { id: image; objectName: "Image"; width: 24; height: 24 }
        })");
    const Ref<TextureFetchPropertyField> field = root->GetComponent<TextureFetchPropertyField>();
    EXPECT_EQ(Await(field->SetValue(url)), TaskOutcome::Success());
    const TexturePtr small = Shown("Image");
    ASSERT_TRUE(small);
    // An empty size asks for the whole picture, so this makes sure there is something larger left
    // to fetch.
    ASSERT_FALSE(small->Serves({})) << "decoded smaller than its file";

    QQuickItem* const stage = Engine::Stage();
    const qreal scale = stage->scale();
    // The stage belongs to the engine and not to this scene. The guard puts its scale back even
    // when an ASSERT below leaves the test early.
    const ScopeGuard unscaled([stage, scale] { stage->setScale(scale); });
    // Brings the shown width to exactly twice the texture's width. With a texture 48 wide shown at
    // 24, the factor is 2 * 48 / 24 = 4, which gives 96. Merely doubling the scale would give 48,
    // which the texture could still serve.
    stage->setScale(scale * 2 * small->Width() / field->ShownAt().width());
    ASSERT_FALSE(small->Serves(field->ShownAt()));
    ASSERT_TRUE(StepUntil([&] { return Shown("Image") != small; }));
    EXPECT_TRUE(Shown("Image")->Serves(field->ShownAt()));
    EXPECT_GT(Shown("Image")->Width(), small->Width());
    field->Cleanup();
}

TEST_F(TextureFieldsTest, TheFetchComponentKindCopiesThePictureToItsOtherTargets) {
    root = Instantiate(QString(R"(
        SceneObject {
            objectName: "Logo"
            TextureFetchAsyncPropertyField {
                rawImage: main; textureFetchAsync: fetch; additionalRawImages: [copy]
                defaultTexture: "%1"
            }
            RawImage { id: main; objectName: "Main"; TextureFetchAsync { id: fetch } }
            RawImage { id: copy; objectName: "Copy" }
        })")
                           .arg(Fallback));
    const Ref<TextureFetchAsyncPropertyField> field = root->GetComponent<TextureFetchAsyncPropertyField>();
    // The address arrives as the first item of a list. The fetch component belongs to Main, and
    // the field passes the finished texture on to Copy.
    EXPECT_EQ(Await(field->SetValue(ValueList{url, false})), TaskOutcome::Success());
    ASSERT_TRUE(Shown("Main"));
    EXPECT_EQ(Shown("Copy"), Shown("Main"));

    // A value that is no address shows the default everywhere.
    EXPECT_EQ(Await(field->SetValue(42)), TaskOutcome::Success());
    EXPECT_EQ(Shown("Main"), Texture::Load(QUrl(Fallback)));
    EXPECT_EQ(Shown("Copy"), Texture::Load(QUrl(Fallback)));
}

} // namespace
} // namespace Vexlin::Testing
