/*
 * Shares an owned card from its page and checks what is handed over: the picture, its text and the
 * file kept in the data folder. The fixture replaces the share sheet's Show with a callback that
 * keeps the request, so the test can inspect it before completing the share itself.
 */
#include "platform/device/Device.h"
#include "platform/sharing/LocalShareSheet.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

#include <QFile>
#include <QImage>

namespace Vexlin::Testing {
namespace {

struct ShareCard : Journey {
    void OpenFirstCard() {
        LaunchSignedIn();
        ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
        WaitFor(Locator("CollectibleThumbnail").Nth(0));
        StepTime(3s);
        Tap(Locator("CollectibleThumbnail").Nth(0));
        WaitFor("Mode");
        StepTime(2s);
        LocalShareSheet::picturesFolder = pictures.path();
        LocalShareSheet::Instance().Show = [this](const ShareRequest& request) { shown = request; };
    }

    QTemporaryDir pictures;
    // Empty until the callback has run, which is how the test knows that the share was requested.
    std::optional<ShareRequest> shown;
};

TEST_F(ShareCard, AnOwnedCardGoesToAnotherAppAsAPictureWithTheGenericText) {
    OpenFirstCard();
    Tap("Share");
    WaitFor("Other");
    StepTime(1s);
    Screenshot("sharing/shelf");

    Tap("CopyLink");
    EXPECT_EQ(Device::ClipboardText(), DataFolder::File("file.png"));

    Tap("Other");
    ASSERT_TRUE(StepUntil([&] { return shown.has_value(); }, 60s));
    EXPECT_EQ(shown->text, Term("Sharing/GENERIC_OWNED_TEXT"));
    // No app was singled out by choosing Other, which matches the empty share_platform in the
    // event at the end.
    EXPECT_TRUE(shown->targetPackage.isEmpty());
    ASSERT_EQ(shown->pictures.size(), 1);
    EXPECT_EQ(shown->pictures.front().fileName, "Image.png");
    EXPECT_EQ(shown->pictures.front().image.size(), QSize(1080, 1350));
    EXPECT_TRUE(QFile::exists(DataFolder::File("file.png")));
    EXPECT_EQ(QImage(DataFolder::File("file.png")).size(), QSize(1080, 1350));
    shown->pictures.front().image.save(pictures.filePath("rendered.png"));

    // Completes the share. The file checks have to come before this call, as the file is removed
    // afterwards.
    const QStringList sent = LocalShareSheet::Instance().Choose({});
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.front().endsWith("Image.png"));
    EXPECT_FALSE(QFile::exists(DataFolder::File("file.png"))) << "the share's files go once it is made";
    StepTime(1s);
    EXPECT_TRUE(Analytics().Metadata("collectible.share.confirmed").contains("'share_platform':''"));
}

} // namespace
} // namespace Vexlin::Testing
