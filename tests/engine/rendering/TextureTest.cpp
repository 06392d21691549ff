#include "engine/controls/Image.h"
#include "engine/rendering/DrawingThread.h"
#include "engine/rendering/PicturesAhead.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/SpriteSheet.h"
#include "engine/tasks/Workers.h"
#include "tests/support/engine/Pixels.h"
#include "tests/support/engine/ToolkitTest.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QQuickWindow>
#include <QSGDynamicTexture>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <private/qquickwindow_p.h>

#include <sanitizer/allocator_interface.h>

#include <pthread.h>

#include <atomic>
#include <memory>

namespace Vexlin::Testing {
namespace {

using TextureTest = EngineTest;

/// Red and green in the top row, blue and white below.
QByteArray FourPixelPng() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::green);
    image.setPixelColor(0, 1, Qt::blue);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

TEST_F(TextureTest, DecodesOnAWorkerAndReadsPixelsFromTheBottomLeft) {
    const TexturePtr texture = Await(Texture::DecodeAsync(FourPixelPng()));

    EXPECT_EQ(texture->ByteCost(), 16);
    EXPECT_THAT(texture->GetPixel(0, 0), LooksLike("blue"));
    EXPECT_THAT(texture->GetPixel(0, 1), LooksLike("red"));
    EXPECT_THAT(texture->GetPixel(-3, 0), LooksLike("blue"));
    texture->SetWrapMode(TextureWrapMode::Repeat, TextureWrapMode::Mirror);
    EXPECT_THAT(texture->GetPixel(-1, 0), LooksLike("white"));
    EXPECT_THAT(texture->GetPixel(0, 2), LooksLike("red"));
}

// Halved no smaller than it is shown, rounded down as mipmaps are, and at most to an eighth; only the whole
// picture serves one who asks for the whole, or for more than was decoded.
TEST_F(TextureTest, APictureShownSmallIsDecodedHalvedNoSmallerThanItIsShown) {
    QImage picture(368, 512, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer jpeg;
    picture.save(&jpeg, "JPEG");
    QBuffer png;
    picture.save(&png, "PNG");
    struct Case {
        QSize shownAt;
        QSize decoded;
    };
    for (const QBuffer* file : {&jpeg, &png}) {
        for (const auto& [shownAt, decoded] : {
                 Case{{}, {368, 512}},
                 Case{{136, 189}, {184, 256}},
                 Case{{184, 257}, {368, 512}},
                 Case{{185, 10}, {368, 512}},
                 Case{{40, 60}, {46, 64}},
                 Case{{1, 1}, {46, 64}},
                 Case{{400, 600}, {368, 512}},
             }) {
            SCOPED_TRACE(QString("%1 shown at %2x%3")
                             .arg(file == &jpeg ? "JPEG" : "PNG")
                             .arg(shownAt.width())
                             .arg(shownAt.height())
                             .toStdString());
            const TexturePtr texture = Texture::FromDecoded(
                Await(Texture::DecodeOnWorker(file->data(), std::make_shared<DecodeSize>(shownAt))));
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->Size(), decoded);
            const bool whole = decoded == picture.size();
            EXPECT_TRUE(texture->Serves(shownAt));
            EXPECT_EQ(texture->Serves({}), whole) << "the whole picture";
            EXPECT_EQ(texture->Serves(decoded + QSize(1, 0)), whole);
            EXPECT_EQ(texture->Serves(decoded + QSize(0, 1)), whole);
            EXPECT_THAT(texture->GetPixel(3, 3), LooksLike("darkcyan"));
        }
    }
}

// Those who join a fetch grow the size that it decodes for until its worker begins; then it stays.
TEST_F(TextureTest, ADecodeSizeGrowsUntilItsWorkerTakesIt) {
    DecodeSize size({100, 100});
    EXPECT_TRUE(size.Grow({50, 150}));
    EXPECT_EQ(size.Asked(), QSize(100, 150));
    EXPECT_EQ(size.Take(), QSize(100, 150));
    EXPECT_TRUE(size.Grow({90, 150}));
    EXPECT_FALSE(size.MayCover({101, 150}));
    EXPECT_FALSE(size.Grow({101, 150}));
    EXPECT_FALSE(size.Grow({}));
    EXPECT_EQ(size.Asked(), QSize(100, 150));

    DecodeSize whole({100, 100});
    EXPECT_TRUE(whole.Grow({}));
    whole.Take();
    EXPECT_TRUE(whole.Grow({5000, 5000}));
}

TEST_F(TextureTest, BrokenPicturesGiveNothingOrThePlaceholder) {
    EXPECT_EQ(Await(Texture::DecodeAsync("<html>Not found</html>")), nullptr);
    EXPECT_EQ(Texture::Decode({}), nullptr);

    ExpectProblem("Cannot load the texture qrc:/missing.png");
    EXPECT_EQ(Texture::Load(QUrl("qrc:/missing.png")), Texture::Placeholder());
}

/// The thread that frees the block last allocated of one size, which only the pixels of a case's picture
/// take, as the allocator tells it.
struct PixelBlock {
    static void Watch(std::size_t bytes) {
        [[maybe_unused]] static const int hooked =
            __sanitizer_install_malloc_and_free_hooks(Allocated, Freed);
        mainThread = pthread_self();
        freedOnMain = freedElsewhere = 0;
        size = bytes;
    }
    static bool IsFreed() { return freedOnMain + freedElsewhere > 0; }

    static void Allocated(const volatile void* memory, std::size_t bytes) {
        if (const std::size_t watched = size.load(std::memory_order_relaxed);
            watched != 0 && bytes == watched) {
            block = memory;
        }
    }
    static void Freed(const volatile void* memory) {
        const volatile void* watched = memory;
        if (memory && block.compare_exchange_strong(watched, nullptr)) {
            ++(pthread_equal(pthread_self(), mainThread) ? freedOnMain : freedElsewhere);
        }
    }

    static inline std::atomic<std::size_t> size = 0;
    static inline std::atomic<const volatile void*> block = nullptr;
    static inline std::atomic<int> freedOnMain = 0;
    static inline std::atomic<int> freedElsewhere = 0;
    static inline pthread_t mainThread;
};

// A decoded picture's pixels are freed on a worker, as a texture's are, whoever lets them go last: the
// texture that took them while the decoding's task is still held (the worker's hand-back holds it until its
// waiters have run), or the task, when no texture took them because the fetch that waited for it stopped.
TEST_F(TextureTest, DecodedPixelsAreFreedOnAWorkerWhoeverLetsThemGoLast) {
    QImage picture(333, 211, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "PNG");
    const std::size_t pixelBytes = picture.sizeInBytes();
    picture = {};

    struct Fetch : LifetimeOwner {
        Task<> Run(QByteArray bytes) {
            texture = Texture::FromDecoded(co_await Texture::DecodeOnWorker(bytes));
        }
        TexturePtr texture;
    };
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "taken by a texture" : "left by a stopped fetch");
        PixelBlock::Watch(pixelBytes);
        if (taken) {
            const auto decoding = Texture::DecodeOnWorker(png.data());
            TexturePtr texture = Texture::FromDecoded(Await(decoding));
            ASSERT_TRUE(texture);
            texture.reset();
            EXPECT_TRUE(StepUntilInRealTime(PixelBlock::IsFreed, 10s, 5ms)) << "held by the task";
        } else {
            auto fetch = std::make_unique<Fetch>();
            fetch->Run(png.data());
            fetch.reset();
        }
        ASSERT_TRUE(StepUntilInRealTime(PixelBlock::IsFreed, 10s, 5ms));
        EXPECT_EQ(PixelBlock::freedOnMain, 0);
        EXPECT_EQ(PixelBlock::freedElsewhere, 1);
    }
    PixelBlock::Watch(0);
}

TEST_F(TextureTest, LoadTakesThePicturesThatAWorkerReadAhead) {
    const QTemporaryDir folder;
    const auto fileWith = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(file.fileName());
    };
    const QUrl ahead = fileWith("ahead.png", FourPixelPng());
    const QUrl broken = fileWith("broken.png", "<html>Not found</html>");
    // Too large for the page of small pictures, which would keep it, it ends as it is let go.
    QBuffer large;
    QImage(256, 256, QImage::Format_RGB32).save(&large, "PNG");
    const QUrl asked = fileWith("asked.png", large.data());
    Texture::Load(asked);

    Await(PicturesAhead::Read({ahead, broken, asked}));
    // Gone from the disk, the pictures can only come from what the worker read.
    for (const QUrl& address : {ahead, broken, asked}) {
        QFile::remove(address.toLocalFile());
    }

    const TexturePtr texture = Texture::Load(ahead);
    EXPECT_THAT(texture->GetPixel(0, 1), LooksLike("red"));
    EXPECT_EQ(Texture::Load(ahead), texture);
    // A broken picture is the main thread's to log, and the worker keeps no copy of one asked for before.
    ExpectProblem("Cannot load the texture " + broken.toString());
    EXPECT_EQ(Texture::Load(broken), Texture::Placeholder());
    ExpectProblem("Cannot load the texture " + asked.toString());
    EXPECT_EQ(Texture::Load(asked), Texture::Placeholder());
}

// A program may end while the worker still reads what it was given: it ends cleanly all the same.
TEST(PicturesAheadDeathTest, TheProgramEndsWhileTheWorkerReads) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QTemporaryDir folder;
    QList<QUrl> pictures;
    QImage large(1024, 1024, QImage::Format_ARGB32);
    large.fill(Qt::red);
    for (int index = 0; index < 24; ++index) {
        const QString file = folder.filePath(QString("%1.png").arg(index));
        large.save(file);
        pictures.append(QUrl::fromLocalFile(file));
    }
    EXPECT_EXIT(
        {
            // Makes the pool, before what the worker reads into.
            SetWorkerPriority(GetWorkerPriority());
            PicturesAhead::Read(pictures);
            QThread::msleep(30);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(TextureTest, AnItemIsReadBackUprightAndReturnsToTheScreen) {
    const Ref<SceneObject> flag = Instantiate(R"(Rectangle {
        width: 400; height: 400; color: "blue"
        Rectangle { width: 200; height: 200; color: "red" }
    })");

    const QImage picture = RenderTexture::Capture(flag->Item(), {40, 40});

    EXPECT_THAT(picture.pixelColor(5, 5), LooksLike("red"));
    EXPECT_THAT(picture.pixelColor(5, 35), LooksLike("blue"));
    EXPECT_THAT(picture.pixelColor(35, 5), LooksLike("blue"));
    EXPECT_THAT(ColorAt(Grab(), {100, 100}), LooksLike("red"));
}

TEST_F(TextureTest, APooledTextureComesBackBlankEvenIfItsSourceDied) {
    const Ref<SceneObject> source = Instantiate(R"(Rectangle { width: 100; height: 100; color: "red" })");
    const RenderTexturePtr texture = RenderTexture::GetTemporary(16, 16);
    texture->SetSource(source->Item());
    EXPECT_THAT(ColorAt(Grab(), {50, 50}), LooksLike("black"));
    EXPECT_THAT(texture->GetPixel(8, 8), LooksLike("red"));

    Destroy(source);
    StepFrames();
    Grab();
    RenderTexture::ReleaseTemporary(texture);
    RenderTexture::ReleaseTemporary(texture);

    EXPECT_NE(RenderTexture::GetTemporary(16, 32), texture);
    EXPECT_EQ(RenderTexture::GetTemporary(16, 16), texture);
    EXPECT_NE(RenderTexture::GetTemporary(16, 16), texture);
    EXPECT_EQ(texture->GetPixel(8, 8).a, 0);
}

using DrawnTextureTest = ToolkitTest;

QImage Filled(QSize size, Qt::GlobalColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// New pixels that come while a frame draws (a video's next picture, under the threaded loop) wait for the
// next frame: what the frame drew before, a layer or another batch, still reads the copy on the device that
// it had, and a copy with mipmaps, or one of another size, is a new one.
TEST_F(DrawnTextureTest, PixelsThatComeWhileAFrameDrawsReachTheNextFrame) {
    struct Case {
        bool mipmaps;
        QSize newSize;
    };
    Show(R"(Image { objectName: "picture"; width: 400; height: 400 })");
    for (const Case& change : {Case{true, {64, 64}}, Case{false, {32, 48}}}) {
        const TexturePtr picture = Texture::FromImage(Filled({64, 64}, Qt::red));
        picture->SetMipmaps(change.mipmaps);
        Named<Image>("picture")->SetTexture(picture);
        EXPECT_EQ(ColorAt(Grab(), At(200, 200)).name(), "#ff0000");

        QQuickWindow* const window = Engine::Window();
        QSGTexture* drawnFirst = nullptr;
        QSGTexture* drawnLater = nullptr;
        // Only in the frame grabbed: handling events, as showing the window does, may draw one before it when
        // other windows of the display uncover this one.
        bool grabbing = false;
        const QMetaObject::Connection meanwhile = QObject::connect(
            window, &QQuickWindow::beforeRendering, window,
            [&] {
                if (!std::exchange(grabbing, false)) {
                    return;
                }
                // As a layer draws it early in the frame, the main thread's new pixels coming meanwhile.
                drawnFirst = picture->SceneGraphTexture(window);
                picture->SetImage(Filled(change.newSize, Qt::blue));
                drawnLater = picture->SceneGraphTexture(window);
            },
            Qt::DirectConnection);
        ShowWindow();
        grabbing = true;
        const QImage during = window->grabWindow();
        QObject::disconnect(meanwhile);
        ASSERT_NE(drawnFirst, nullptr) << change.mipmaps;

        EXPECT_EQ(drawnLater, drawnFirst) << change.mipmaps;
        EXPECT_EQ(ColorAt(during, At(200, 200)).name(), "#ff0000") << change.mipmaps;
        EXPECT_EQ(ColorAt(Grab(), At(200, 200)).name(), "#0000ff") << change.mipmaps;
    }
}

/// A copy on the graphics device that tells which thread deleted it.
class DeletionWitness : public QSGTexture {
public:
    explicit DeletionWitness(std::shared_ptr<std::atomic<QThread*>> deletedOn)
        : deletedOn(std::move(deletedOn)) {}
    DeletionWitness(const DeletionWitness&) = delete;
    DeletionWitness& operator=(const DeletionWitness&) = delete;
    ~DeletionWitness() override { *deletedOn = QThread::currentThread(); }

    qint64 comparisonKey() const override { return 0; }
    QSize textureSize() const override { return {1, 1}; }
    bool hasAlphaChannel() const override { return false; }
    bool hasMipmaps() const override { return false; }

private:
    std::shared_ptr<std::atomic<QThread*>> deletedOn;
};

// A copy that a worker lets go (a texture whose last holder was a worker's job) is deleted by the thread that
// draws as the next frame syncs, under either loop: not by the worker, while a frame may be drawing from it,
// and not left for ever.
TEST_F(DrawnTextureTest, ACopyThatAWorkerLetsGoIsDeletedByTheThreadThatDraws) {
    Show(R"(Rectangle { width: 100; height: 100; color: "red" })");
    Grab();
    const auto syncedOn = std::make_shared<std::atomic<QThread*>>(nullptr);
    const QMetaObject::Connection syncs = QObject::connect(
        Engine::Window(), &QQuickWindow::beforeSynchronizing, Engine::Window(),
        [syncedOn] { *syncedOn = QThread::currentThread(); }, Qt::DirectConnection);
    const auto deletedOn = std::make_shared<std::atomic<QThread*>>(nullptr);
    // An owner's copy, which a worker's job lets go as the owner's last holder.
    std::unique_ptr<QSGTexture> copy = std::make_unique<DeletionWitness>(deletedOn);
    DrawingThread::HoldCopy(&copy, [&copy] { return std::move(copy); });
    const std::unique_ptr<QThread> worker(QThread::create([&copy] { DrawingThread::ReleaseCopy(&copy); }));
    worker->start();
    worker->wait();
    EXPECT_EQ(deletedOn->load(), nullptr) << "The worker deleted it.";

    Grab();
    QObject::disconnect(syncs);
    ASSERT_NE(syncedOn->load(), nullptr);
    EXPECT_EQ(deletedOn->load(), syncedOn->load());
}

/// Under the threaded loop, holds the frames that the window draws, each before its layers draw, so that the
/// main thread acts while a frame that synced before is still to draw. Made before any render texture hooks
/// the window, so that it comes before their layers.
///
/// A held frame keeps the drawing thread from syncing the next, and a main thread that comes to sync
/// meanwhile waits in Qt until it may: had it handled its events while a frame was held, one more request to
/// draw would hold it until the hold gave out. So the main thread syncs each frame to be held itself, with
/// none held, and waits for the hold without handling events; only frames synced since `Hold` are held, each
/// once.
class HeldFrames {
public:
    HeldFrames() {
        QQuickWindow* const window = Engine::Window();
        connection = QObject::connect(
            window, &QQuickWindow::beforeRendering, window,
            [state = state] {
                const int synced = DrawingThread::SyncedFrames();
                if (state->holding && synced > state->lastHeldSync) {
                    state->lastHeldSync = synced;
                    ++state->held;
                    if (!state->going.tryAcquire(1, Patience)) {
                        state->gaveOut = true;
                    }
                }
            },
            Qt::DirectConnection);
    }
    HeldFrames(const HeldFrames&) = delete;
    HeldFrames& operator=(const HeldFrames&) = delete;
    ~HeldFrames() {
        LetAllGo();
        QObject::disconnect(connection);
    }

    void Hold() {
        state->lastHeldSync = DrawingThread::SyncedFrames();
        state->holding = true;
    }
    void LetOneGo() { state->going.release(); }
    void LetAllGo() {
        state->holding = false;
        state->going.release(Plenty);
    }
    /// Syncs one frame, and waits for it to be held: the so many'th in all.
    bool SyncHeld(int count) const {
        SyncOne();
        return WithoutEventsUntil([this, count] { return state->held >= count; });
    }
    /// Whether a held frame went on because nobody let it go.
    bool GaveOut() const { return state->gaveOut; }

    /// Syncs the window's next frame now, waiting for the frame being drawn, if any, to end first.
    static void SyncOne() {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(Engine::Window(), &request);
    }
    static bool WithoutEventsUntil(const std::function<bool()>& condition) {
        const QDeadlineTimer deadline(Patience);
        while (!condition()) {
            if (deadline.hasExpired()) {
                return false;
            }
            QThread::usleep(200);
        }
        return true;
    }
    /// For waits with no frame held.
    static bool Until(const std::function<bool()>& condition) {
        const QDeadlineTimer deadline(Patience);
        while (!condition()) {
            if (deadline.hasExpired()) {
                return false;
            }
            QCoreApplication::processEvents();
            QThread::usleep(200);
        }
        return true;
    }

private:
    static constexpr std::chrono::seconds Patience{20};
    static constexpr int Plenty = 1000;
    struct State {
        std::atomic<bool> holding = false;
        std::atomic<int> lastHeldSync = 0;
        std::atomic<int> held = 0;
        std::atomic<bool> gaveOut = false;
        QSemaphore going;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
    QMetaObject::Connection connection;
};

// Under the threaded loop the main thread goes on while the frame synced before its change draws: that
// frame's drawing of a render texture is no sign that the change has reached the picture.
TEST_F(DrawnTextureTest, OnlyAFrameSyncedAfterAChangeShowsIt) {
    if (!DrawingThread::IsSeparate()) {
        GTEST_SKIP() << "The main thread draws between frames.";
    }
    HeldFrames frames;
    const Ref<SceneObject> source = Instantiate(R"(Rectangle { width: 100; height: 100; color: "red" })");
    const RenderTexturePtr texture = RenderTexture::Create(16, 16);
    texture->SetSource(source->Item());
    Engine::Window()->SetDrawsChanges(true);
    ShowWindow();
    ASSERT_TRUE(HeldFrames::Until([&] { return texture->LastDrawnFrame() > 0; }));

    frames.Hold();
    Engine::Window()->update();
    ASSERT_TRUE(frames.SyncHeld(1));
    source->Item()->setProperty("color", QColor(Qt::blue));
    const int syncedBefore = DrawingThread::SyncedFrames();
    frames.LetOneGo();
    // The frame after has synced with the change, and waits in its turn.
    ASSERT_TRUE(frames.SyncHeld(2));
    EXPECT_LE(texture->LastDrawnFrame(), syncedBefore);
    EXPECT_FALSE(frames.GaveOut());

    frames.LetAllGo();
    EXPECT_TRUE(HeldFrames::Until([&] { return texture->LastDrawnFrame() > syncedBefore; }));
    Engine::Window()->SetDrawsChanges(false);
    EXPECT_THAT(texture->GetPixel(8, 8), LooksLike("blue"));
}

/// An item whose node calls back as it is drawn: inside the drawing of the layer that it is the source of.
class CallsBackAsDrawn : public QQuickItem {
public:
    explicit CallsBackAsDrawn(std::function<void()> call) : call(std::move(call)) {
        setFlag(ItemHasContents);
    }

protected:
    // Each update changes what the layer shows, which draws it again.
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        QSGNode* const node = old ? old : new Node(call);
        node->markDirty(QSGNode::DirtyForceUpdate);
        return node;
    }

private:
    class Node : public QSGNode {
    public:
        explicit Node(std::function<void()> call) : call(std::move(call)) { setFlag(UsePreprocess); }
        void preprocess() override { call(); }

    private:
        std::function<void()> call;
    };

    std::function<void()> call;
};

// Under the threaded loop the main thread takes, gives back, changes and ends render textures while layers
// draw, waiting for none of them, and the one that ends mid-frame is still drawn to that frame's end.
TEST_F(DrawnTextureTest, RenderTexturesComeAndGoWhileLayersDraw) {
    if (!DrawingThread::IsSeparate()) {
        GTEST_SKIP() << "The main thread draws between frames.";
    }
    // A frame synced before the hold is asked for goes on: the main thread's sync of the next would wait for
    // it.
    struct Drawing {
        std::atomic<bool> held = false;
        std::atomic<bool> hold = false;
        std::atomic<int> syncedBeforeHold = 0;
        std::atomic<bool> mainThreadWaited = false;
        QSemaphore mainThreadDone;
    };
    const auto drawing = std::make_shared<Drawing>();
    const Ref<SceneObject> holder = Instantiate(R"(Item {
        Rectangle { objectName: "red"; width: 100; height: 100; color: "red" }
        Rectangle { objectName: "blue"; width: 100; height: 100; color: "blue" }
    })");
    auto* const drawn = new CallsBackAsDrawn([drawing] {
        if (DrawingThread::SyncedFrames() > drawing->syncedBeforeHold && drawing->hold.exchange(false)) {
            drawing->held = true;
            drawing->mainThreadWaited = !drawing->mainThreadDone.tryAcquire(1, 5000);
        }
    });
    drawn->setSize({100, 100});
    drawn->setParentItem(holder->Item());
    QQuickItem* const red = holder->Item()->findChild<QQuickItem*>("red");
    QQuickItem* const blue = holder->Item()->findChild<QQuickItem*>("blue");
    const RenderTexturePtr held = RenderTexture::Create(16, 16);
    held->SetSource(drawn);
    RenderTexturePtr ending = RenderTexture::Create(16, 16);
    ending->SetSource(red);
    Engine::Window()->SetDrawsChanges(true);
    ShowWindow();
    ASSERT_TRUE(HeldFrames::Until([&] { return ending->LastDrawnFrame() > 0; }));

    drawing->syncedBeforeHold = DrawingThread::SyncedFrames();
    drawing->hold = true;
    drawn->update();
    HeldFrames::SyncOne();
    ASSERT_TRUE(HeldFrames::WithoutEventsUntil([&] { return drawing->held.load(); }));
    const RenderTexturePtr taken = RenderTexture::GetTemporary(8, 8);
    taken->SetSource(blue);
    ending->SetSource(blue);
    ending->SetLive(false);
    ending.reset();
    RenderTexture::ReleaseTemporary(taken);
    drawing->mainThreadDone.release();

    EXPECT_FALSE(drawing->mainThreadWaited);
    const int synced = DrawingThread::SyncedFrames();
    EXPECT_TRUE(HeldFrames::Until([&] { return held->LastDrawnFrame() > synced; }));
    Engine::Window()->SetDrawsChanges(false);
    EXPECT_THAT(RenderTexture::Capture(blue, {8, 8}).pixelColor(4, 4), LooksLike("blue"));
}

// A loss of the graphics device found as a frame ends is handled by the thread that draws while the main
// thread runs. Software OpenGL never reports one, so the test raises it as Qt handles one: the scene's nodes
// go, and the window tells that its scene graph is invalidated, then initialised anew. A picture and a render
// texture that the main thread lets go meanwhile have their copies deleted by the thread that draws, with the
// device still standing, not by the main thread as the device goes. So do those of a picture and of the
// sprite page that are still shown, since the device that they were made on is going; and the next frame
// draws what is still shown, the page's white among it, from copies made anew.
TEST_F(DrawnTextureTest, CopiesLetGoAsTheDeviceIsLostGoWithItOnTheThreadThatDraws) {
    if (!DrawingThread::IsSeparate()) {
        GTEST_SKIP() << "The main thread handles a loss of the device, between frames.";
    }
    constexpr int PatienceMilliseconds = 20'000;
    struct Loss {
        std::atomic<bool> capturing = false;
        std::atomic<bool> armed = false;
        std::atomic<int> syncedBeforeArming = 0;
        std::atomic<bool> ending = false;
        std::atomic<bool> raising = false;
        std::atomic<bool> handled = false;
        std::atomic<QThread*> drawingThread = nullptr;
        QSemaphore mainThreadParked;
        QSemaphore lossBegun;
        QSemaphore lettingGoDone;
    };
    struct Deletion {
        std::atomic<QThread*> on = nullptr;
        std::atomic<bool> whileTheDeviceGoes = false;
    };
    const auto loss = std::make_shared<Loss>();
    QQuickWindow* const window = Engine::Window();
    // The items that lose their nodes ask for a frame from the thread that draws, which Qt lets pass quietly
    // only where the device really is lost.
    AllowProblem("Updates can only be scheduled from GUI thread");
    // Before any copy is made, so that it comes before whatever the copies' owners hear of the loss.
    const QMetaObject::Connection told = QObject::connect(
        window, &QQuickWindow::sceneGraphInvalidated, window,
        [loss] {
            if (loss->raising) {
                loss->lossBegun.release();
                loss->lettingGoDone.tryAcquire(1, PatienceMilliseconds);
            }
        },
        Qt::DirectConnection);

    Show(R"(
        Image { objectName: "kept"; width: 400; height: 400 }
        Image { objectName: "box"; x: 500; width: 400; height: 400; color: "#ff8000" }
        Image { objectName: "let go"; y: 500; width: 400; height: 400 }
        Rectangle { objectName: "source"; x: 500; y: 500; width: 200; height: 200; color: "blue" })");
    const TexturePtr kept = Texture::FromImage(Filled({64, 64}, Qt::red));
    TexturePtr letGo = Texture::FromImage(Filled({64, 64}, Qt::green));
    RenderTexturePtr drawnTo = RenderTexture::Create(16, 16);
    Named<Image>("kept")->SetTexture(kept);
    Named<Image>("let go")->SetTexture(letGo);
    drawnTo->SetSource(Named("source")->Item());
    const auto picture = std::make_shared<Deletion>();
    const auto layer = std::make_shared<Deletion>();
    const auto keptCopy = std::make_shared<Deletion>();
    const auto pageCopy = std::make_shared<Deletion>();
    const TexturePtr page = SpriteSheet::PlaceOf(Texture::White().get())->page;
    std::atomic<bool> layerDrawn = false;
    const auto watch = [loss](QSGTexture* copy, const std::shared_ptr<Deletion>& deletion) {
        QObject::connect(copy, &QObject::destroyed, [loss, deletion] {
            deletion->on = QThread::currentThread();
            deletion->whileTheDeviceGoes = loss->raising.load();
        });
    };
    const QList<QMetaObject::Connection> connections{
        // Each copy, as a frame draws from it.
        QObject::connect(
            window, &QQuickWindow::beforeRendering, window,
            [&, loss] {
                if (loss->capturing.exchange(false)) {
                    loss->drawingThread = QThread::currentThread();
                    watch(letGo->SceneGraphTexture(window), picture);
                    QSGTexture* const drawn = drawnTo->SceneGraphTexture(window);
                    layerDrawn = qobject_cast<QSGDynamicTexture*>(drawn) != nullptr;
                    watch(drawn, layer);
                    // And those that are still shown, which the device takes along.
                    watch(kept->SceneGraphTexture(window), keptCopy);
                    watch(page->SceneGraphTexture(window), pageCopy);
                }
            },
            Qt::DirectConnection),
        QObject::connect(
            window, &QQuickWindow::afterFrameEnd, window,
            [loss, window] {
                // A frame synced before the loss was armed goes on: the main thread's sync of the next waits
                // for it, and then for no other.
                if (DrawingThread::SyncedFrames() <= loss->syncedBeforeArming ||
                    !loss->armed.exchange(false)) {
                    return;
                }
                // Qt's own handling walks the items: the main thread waits meanwhile.
                loss->ending = true;
                if (!loss->mainThreadParked.tryAcquire(1, PatienceMilliseconds)) {
                    return;
                }
                QQuickWindowPrivate::get(window)->cleanupNodesOnShutdown();
                loss->raising = true;
                emit window->sceneGraphInvalidated();
                loss->raising = false;
                emit window->sceneGraphInitialized();
                loss->handled = true;
            },
            Qt::DirectConnection)};
    loss->capturing = true;
    EXPECT_EQ(ColorAt(Grab(), At(200, 700)).name(), "#00ff00");
    ASSERT_TRUE(layerDrawn);
    // Shown no more: the main thread holds each alone, and their copies stay on the device.
    Named<Image>("let go")->SetTexture(nullptr);
    drawnTo->SetSource(nullptr);
    Grab();

    loss->syncedBeforeArming = DrawingThread::SyncedFrames();
    loss->armed = true;
    Engine::Window()->SetDrawsChanges(true);
    Named("source")->Item()->setProperty("color", QColor("navy"));
    HeldFrames::SyncOne();
    ASSERT_TRUE(HeldFrames::WithoutEventsUntil([&] { return loss->ending.load(); }));
    loss->mainThreadParked.release();
    ASSERT_TRUE(loss->lossBegun.tryAcquire(1, PatienceMilliseconds));
    letGo.reset();
    drawnTo.reset();
    loss->lettingGoDone.release();
    ASSERT_TRUE(HeldFrames::Until([&] { return loss->handled.load(); }));
    Engine::Window()->SetDrawsChanges(false);
    for (const QMetaObject::Connection& connection : connections) {
        QObject::disconnect(connection);
    }
    QObject::disconnect(told);

    for (const auto& [name, deletion] : {std::pair{"picture", picture}, std::pair{"layer", layer},
                                         std::pair{"kept picture", keptCopy}, std::pair{"page", pageCopy}}) {
        EXPECT_EQ(deletion->on.load(), loss->drawingThread.load()) << name;
        EXPECT_TRUE(deletion->whileTheDeviceGoes) << name;
    }
    const QImage drawn = Grab();
    EXPECT_EQ(ColorAt(drawn, At(200, 200)).name(), "#ff0000");
    EXPECT_EQ(ColorAt(drawn, At(700, 200)).name(), "#ff8000");
    EXPECT_EQ(ColorAt(drawn, At(600, 600)).name(), "#000080");
}

} // namespace
} // namespace Vexlin::Testing
