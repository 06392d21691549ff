#include "core/assets/TextureManager.h"

#include "core/config/URLs.h"
#include "core/images/DiskCacheManager.h"
#include "core/images/MemoryCacheManager.h"
#include "core/images/TextureService.h"
#include "core/memory/MemoryManager.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/time/FrameLoop.h"
#include "platform/device/Device.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

struct TextureSlots : ServerTest {
    TextureSlots() {
        Device::Override().memoryMegabytes = 1900;
        Await(MemoryCacheManager::Create()->StartupAsync());
        Await(DiskCacheManager::Create()->StartupAsync());
        Await(TextureManager::Create()->StartupAsync());
    }

    ~TextureSlots() override { Device::Override().memoryMegabytes = 0; }

    static QString Url(const QString& name) { return URLs::GetNewsThumbnailImageSqrUrl(name); }
    static QString Download(const QString& name) { return "assets://images/news/" + name + "_t.jpg"; }
    std::size_t Asked(const QString& name) { return sandbox.Requests(Download(name)).size(); }
    /// The sandbox holds the answers to these pictures' downloads until it is told to let them go.
    void Hold(std::initializer_list<QString> names) {
        for (const QString& name : names) {
            sandbox.HoldNext(Download(name));
        }
    }
};

/// Asks for a picture, and for the next one as soon as that fetch ends, however it ends, as a card does when
/// its picture is taken away. Both fetches go into `fetches`.
Task<> FetchThenAskAgain(TextureManager* textures, QString url, QString next,
                         std::shared_ptr<QList<Task<TextureResult>>> fetches) {
    const Task<TextureResult> fetch = textures->FetchTextureAsync(url);
    fetches->append(fetch);
    try {
        co_await fetch;
    } catch (const OperationCancelled&) {
    }
    fetches->append(textures->FetchTextureAsync(next));
}

TEST_F(TextureSlots, ADeviceWithLittleMemoryFetchesTwoAtATime) {
    Hold({"first", "second"});
    TextureManager& textures = *TextureManager::Instance();
    const auto first = textures.FetchTextureAsync(Url("first"));
    const auto second = textures.FetchTextureAsync(Url("second"));
    const auto third = textures.FetchTextureAsync(Url("third"));
    StepUntilHeld(2);
    StepTime(1s);
    EXPECT_EQ(Asked("third"), 0u);
    EXPECT_TRUE(third.IsRunning());

    sandbox.ReleaseAnswers();
    EXPECT_TRUE(Await(third).Texture);
    EXPECT_TRUE(first.Result().Texture);
    EXPECT_TRUE(second.Result().Texture);
    EXPECT_EQ(Asked("third"), 1u);
}

TEST_F(TextureSlots, ASecondUseOfAPictureTakesNoSlot) {
    Hold({"first", "second"});
    TextureManager& textures = *TextureManager::Instance();
    const auto first = textures.FetchTextureAsync(Url("first"));
    const auto again = textures.FetchTextureAsync(Url("first"));
    const auto second = textures.FetchTextureAsync(Url("second"));
    // Both slots download: the repeat joined the first one's download instead of holding a slot.
    StepUntilHeld(2);
    EXPECT_EQ(Asked("first"), 1u);

    sandbox.ReleaseAnswers();
    const TexturePtr shown = Await(first).Texture;
    ASSERT_TRUE(shown);
    EXPECT_EQ(Await(again).Texture, shown);
    EXPECT_TRUE(Await(second).Texture);

    // While both slots wait on downloads of their own, a picture already held comes at once.
    Hold({"third", "fourth"});
    const auto third = textures.FetchTextureAsync(Url("third"));
    const auto fourth = textures.FetchTextureAsync(Url("fourth"));
    StepUntilHeld(2);
    const auto held = textures.FetchTextureAsync(Url("first"));
    EXPECT_EQ(Await(held).Texture, shown);
    EXPECT_TRUE(third.IsRunning());
    sandbox.ReleaseAnswers();
    EXPECT_TRUE(Await(third).Texture);
    EXPECT_TRUE(Await(fourth).Texture);
    EXPECT_EQ(Asked("first"), 1u);
}

// The slot is the download's: a use that started a download and is cancelled leaves its slot to the download
// while another use still waits for it, and gives it back at once when nobody does.
TEST_F(TextureSlots, ACancelledUseLeavesItsSlotToTheDownloadOthersWaitFor) {
    TextureManager& textures = *TextureManager::Instance();
    for (const bool otherUseStays : {true, false}) {
        SCOPED_TRACE(otherUseStays ? "the other use stays" : "the other use goes too");
        const QString name = otherUseStays ? "kept" : "dropped";
        const QString busyName = name + "_busy";
        Hold({name, busyName});
        const CancellationSource firstUse;
        const CancellationSource otherUse;
        const auto first = textures.FetchTextureAsync(Url(name), firstUse.Token());
        const auto again = textures.FetchTextureAsync(Url(name), otherUse.Token());
        const auto busy = textures.FetchTextureAsync(Url(busyName));
        StepUntilHeld(2);

        firstUse.Cancel();
        if (!otherUseStays) {
            otherUse.Cancel();
        }
        EXPECT_EQ(Await(first).Error, "Cancelled");
        const QString next = otherUseStays ? "waiting" : "welcome";
        const auto after = textures.FetchTextureAsync(Url(next));
        StepTime(1s);
        EXPECT_EQ(Asked(next), otherUseStays ? 0u : 1u);

        sandbox.ReleaseAnswers();
        EXPECT_EQ(bool(Await(again).Texture), otherUseStays);
        EXPECT_TRUE(Await(busy).Texture);
        EXPECT_TRUE(Await(after).Texture);
        EXPECT_EQ(Asked(next), 1u);
        EXPECT_EQ(Asked(name), 1u);
    }
}

// A fling gives up far more waiters than there are slots: each ends as it is given up, and the slot that a
// download leaves goes past all of them to the next waiter still wanted, which asks for its picture alone.
TEST_F(TextureSlots, WaitersGivenUpEndAtOnceAndArePassedOver) {
    Hold({"first", "second"});
    TextureManager& textures = *TextureManager::Instance();
    const auto first = textures.FetchTextureAsync(Url("first"));
    const auto second = textures.FetchTextureAsync(Url("second"));
    StepUntilHeld(2);
    const CancellationSource flungPast;
    QList<Task<TextureResult>> givenUp;
    for (int card = 0; card < 12; ++card) {
        givenUp.append(textures.FetchTextureAsync(Url(QString("passed%1").arg(card)), flungPast.Token()));
    }
    const auto wanted = textures.FetchTextureAsync(Url("wanted"));
    flungPast.Cancel();
    for (const Task<TextureResult>& waiter : givenUp) {
        ASSERT_FALSE(waiter.IsRunning());
        EXPECT_FALSE(waiter.Result().Texture);
    }
    EXPECT_TRUE(wanted.IsRunning());

    sandbox.ReleaseAnswers();
    EXPECT_TRUE(Await(wanted).Texture);
    EXPECT_TRUE(Await(first).Texture);
    EXPECT_TRUE(Await(second).Texture);
    for (int card = 0; card < 12; ++card) {
        EXPECT_EQ(Asked(QString("passed%1").arg(card)), 0u);
    }
}

// A card that goes, outside a frame, with one picture downloading and another waiting: the slot that the
// first gives back as the card goes passes over the second, given up by the same call, to a waiter still
// wanted. While the memory is being cleaned up, what that frees goes first, and the slot is handed on once
// the clean-up is done.
TEST_F(TextureSlots, ASlotGivenBackAsACardGoesPassesOverItsOtherWaiter) {
    TextureManager& textures = *TextureManager::Instance();
    for (const bool cleaningUp : {false, true}) {
        SCOPED_TRACE(cleaningUp ? "while the memory is cleaned up" : "with nothing else under way");
        const QString of = cleaningUp ? "_later" : "";
        Hold({"shown" + of, "busy" + of});
        const CancellationSource card;
        const auto shown = textures.FetchTextureAsync(Url("shown" + of), card.Token());
        const auto busy = textures.FetchTextureAsync(Url("busy" + of));
        StepUntilHeld(2);
        const auto hidden = textures.FetchTextureAsync(Url("hidden" + of), card.Token());
        const auto wanted = textures.FetchTextureAsync(Url("wanted" + of));
        if (cleaningUp) {
            Await(MemoryManager::Create()->StartupAsync());
            ExpectProblem("Memory usage increased to high-dangerous level #1!");
            SystemMemory::UsageChanged.Raise(MemoryUsage::High);
            ASSERT_TRUE(MemoryManager::CleaningUp());
        }

        card.Cancel();
        if (cleaningUp) {
            StepFrames(2);
            EXPECT_FALSE(MemoryManager::CleaningUp());
            EXPECT_EQ(Asked("wanted" + of), 0u);
        }
        EXPECT_TRUE(StepUntil([&] { return Asked("wanted" + of) == 1u; }));
        EXPECT_EQ(Asked("hidden" + of), 0u);
        EXPECT_EQ(Await(shown).Error, "Cancelled");
        EXPECT_FALSE(Await(hidden).Texture);
        EXPECT_TRUE(Await(wanted).Texture);
        sandbox.ReleaseAnswers();
        EXPECT_TRUE(Await(busy).Texture);
    }
}

// A row of cards rebuilt in a frame gives up the fetches of its old cards there, one card after another, and
// asks for its new ones: the slot that the first old card gives up goes to a new card of the row, not to the
// waiter of another old card of the row, which is given up a moment later, nor to an older waiter.
TEST_F(TextureSlots, FetchesGivenUpInAFrameLeaveTheirSlotsToTheFetchesAskedInIt) {
    Hold({"shown", "busy", "new"});
    TextureManager& textures = *TextureManager::Instance();
    CancellationSource oldCard;
    CancellationSource oldNeighbour;
    const auto shown = textures.FetchTextureAsync(Url("shown"), oldCard.Token());
    const auto busy = textures.FetchTextureAsync(Url("busy"));
    StepUntilHeld(2);
    const auto neighbour = textures.FetchTextureAsync(Url("neighbour"), oldNeighbour.Token());
    const auto older = textures.FetchTextureAsync(Url("older"));

    std::optional<Task<TextureResult>> newCard;
    QObject row;
    FrameLoop::Updating.Add(&row, [&] {
        if (!newCard) {
            oldCard.Cancel();
            oldNeighbour.Cancel();
            newCard = textures.FetchTextureAsync(Url("new"));
        }
    });
    EXPECT_TRUE(StepUntil([&] { return Asked("new") == 1u; }));
    // Its answer drawn and kept back: the old card's answer, kept back too, still holds its connection, which
    // is read to the end, so the frames do not wait for this one's.
    EXPECT_TRUE(StepUntil([&] {
        const std::vector<SandboxRequest> asked = sandbox.Requests(Download("new"));
        return !asked.empty() && asked.front().status != 0;
    }));
    StepTime(1s);
    EXPECT_EQ(Asked("neighbour"), 0u);
    EXPECT_EQ(Asked("older"), 0u);
    EXPECT_EQ(Await(shown).Error, "Cancelled");

    // A waiter given up ends as it is given up, with neither a picture nor an error, while no slot is free.
    ASSERT_FALSE(neighbour.IsRunning());
    EXPECT_FALSE(neighbour.Result().Texture);
    EXPECT_EQ(neighbour.Result().Error, "");
    sandbox.ReleaseAnswers();
    EXPECT_TRUE(Await(*newCard).Texture);
    EXPECT_TRUE(Await(busy).Texture);
    EXPECT_TRUE(Await(older).Texture);
}

// A manager that goes ends its fetches while it is still whole, those in a slot and those waiting for one,
// before its queue goes: their callers, woken as they end, may ask it for more. Those asks end too, and the
// slots that the ended fetches free start no download, which would reach nobody.
TEST_F(TextureSlots, AManagerThatGoesEndsItsFetchesBeforeItsQueueAndStartsNoOthers) {
    Hold({"first", "second"});
    auto textures = std::make_unique<TextureManager>();
    Await(textures->StartupAsync());
    const auto fetches = std::make_shared<QList<Task<TextureResult>>>();
    const auto card = [&](const QString& name) {
        return FetchThenAskAgain(textures.get(), Url(name), Url(name + "Next"), fetches);
    };
    // Two cards download in the slots, and a fling's worth waits for one.
    QStringList names{"first", "second"};
    QList<Task<>> cards{card("first"), card("second")};
    StepUntilHeld(2);
    for (int waiting = 0; waiting < 100; ++waiting) {
        names.append(QString("waiting%1").arg(waiting));
        cards.append(card(names.last()));
    }

    textures.reset();
    for (const Task<>& each : cards) {
        EXPECT_TRUE(each.IsSucceeded());
    }
    ASSERT_EQ(fetches->size(), 2 * cards.size());
    for (const Task<TextureResult>& fetch : *fetches) {
        EXPECT_TRUE(fetch.IsCancelled());
    }
    sandbox.ReleaseAnswers();
    StepTime(1s);
    EXPECT_EQ(Asked("waiting0"), 0u);
    for (const QString& name : names) {
        EXPECT_EQ(Asked(name + "Next"), 0u) << qPrintable(name);
    }
}

// What the picture service does for a manager's fetches ends with the manager: the downloads in its slots are
// given up there, and an ask that comes as it goes, for a picture on its way or one that someone holds, holds
// nothing there, so that the holder who gives that picture back leaves it to the memory cache.
TEST_F(TextureSlots, AManagerThatGoesLeavesNoDownloadAndNoHoldAtThePictureService) {
    Hold({"first", "second"});
    auto textures = std::make_unique<TextureManager>();
    Await(textures->StartupAsync());
    const TexturePtr held = Await(textures->FetchTextureAsync(Url("held"))).Texture;
    ASSERT_TRUE(held);
    const auto fetches = std::make_shared<QList<Task<TextureResult>>>();
    const QList<Task<>> cards{
        FetchThenAskAgain(textures.get(), Url("first"), Url("held"), fetches),
        FetchThenAskAgain(textures.get(), Url("second"), Url("second"), fetches),
    };
    StepUntilHeld(2);

    textures.reset();
    for (const Task<>& card : cards) {
        EXPECT_TRUE(card.IsSucceeded());
    }
    ASSERT_EQ(fetches->size(), 4);
    for (const Task<TextureResult>& fetch : *fetches) {
        EXPECT_TRUE(fetch.IsCancelled());
    }
    TextureService& service = *TextureService::Instance();
    EXPECT_FALSE(service.SharesFetch(Url("first"), true));
    EXPECT_FALSE(service.SharesFetch(Url("second"), true));
    service.FreeTexture(Url("held"), held, true);
    EXPECT_EQ(MemoryCacheManager::Instance()->FetchDecoded(Url("held")), held);
    sandbox.ReleaseAnswers();
    StepTime(1s);
    EXPECT_TRUE(MemoryCacheManager::Instance()->FetchEncoded(Url("first")).isEmpty());
    EXPECT_TRUE(MemoryCacheManager::Instance()->FetchEncoded(Url("second")).isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
