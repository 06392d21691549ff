/*
 * Pins what the check-layers script says of small C++ sources, by writing them to a temporary tree
 * and running the script on it. Each test writes one or more files with Write, then holds the
 * whole answer of Faults against an exact message, or against nothing where the source is allowed.
 * The sources are plain text here and are not compiled. Files stay in the tree until the test
 * ends, so a case has to overwrite or remove what the case before it left.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

/// Runs the layer check on a small tree of its own, made of the given files.
class LayerRules : public testing::Test {
protected:
    // Creates missing folders and replaces a file already at the path, as WriteOnly truncates it.
    // The ASSERT macros need a function that returns void, and a failure leaves only this
    // function, not the test. The file is closed on return, so its text is on disk before the
    // script starts.
    void Write(const QString& path, const QByteArray& text) {
        const QString full = tree.filePath(path);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(full).path()));
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    /// What the check says of the tree; empty when it passes.
    QString Faults() {
        QProcess check;
        check.start("python3", {VEXLIN_SOURCE_DIR "/tools/check-layers", tree.path()});
        // EXPECT, because ASSERT cannot be used in a function that returns a value. A script that
        // does not start, or that outlasts the default wait, fails the test here instead of
        // passing for an empty answer.
        EXPECT_TRUE(check.waitForFinished());
        const QString said = QString::fromUtf8(check.readAllStandardError()).trimmed();
        // The exit code and the error output must agree: a failure without a message, or a message
        // with exit code 0, fails here. An empty answer therefore stands for a real pass.
        EXPECT_EQ(check.exitCode() != 0, !said.isEmpty()) << qPrintable(said);
        return said;
    }

    // GoogleTest makes a new fixture object for each test, so every test starts with an empty
    // tree, which is deleted with the object.
    QTemporaryDir tree;
};

// The shared base of the two subscription tests, which each append an OnDestroy of their own. It
// already removes a subscription in OnDisable, and that has to stay allowed.
constexpr auto SubscribingView = R"(
void CardsView::Awake() {
    button->Clicked.Add(this, &CardsView::OnClicked);
    GlobalEventDispatcher::Dispatcher().AddListener(this, &CardsView::OnChanged);
}

void CardsView::OnEnable() {
    Timers::Instance()->Ticked.Add(this, &CardsView::Tick);
}

void CardsView::OnDisable() {
    Timers::Instance()->Ticked.RemoveAll(this);
}
)";

// The removal in OnDisable passes because the object lives on after it and subscribes again in
// OnEnable. The appended OnDestroy cancels something that is not a subscription, so having such a
// method is no fault in itself.
TEST_F(LayerRules, LetsAnObjectRemoveItsSubscriptionsWhereTheTimingMatters) {
    Write("src/features/cards/presentation/CardsView.cpp",
          QByteArray(SubscribingView) + "\nvoid CardsView::OnDestroy() {\n    cancellation.Cancel();\n}\n");
    EXPECT_EQ(Faults(), "");
}

TEST_F(LayerRules, RefusesARemovalOfOnesOwnSubscriptionsOnDestroy) {
    // Each text becomes the body of OnDestroy. The spellings differ on purpose: inside an if,
    // split over two lines, with a template argument, for one callback or for all of them.
    const QByteArray removals[] = {
        "    if (button) {\n        button->Clicked.RemoveAll(this);\n    }\n",
        "    button->Clicked.Remove(this, &CardsView::OnClicked);\n",
        "    GlobalEventDispatcher::Dispatcher().RemoveListener(this,\n        &CardsView::OnChanged);\n",
        "    GlobalEventDispatcher::Dispatcher().RemoveListener<CardsChanged>(this, "
        "&CardsView::OnChanged);\n",
        "    GlobalEventDispatcher::Dispatcher().RemoveListeners(this);\n",
        // Through a registration, or a helper named for the removal.
        "    GlobalEventDispatcher::Dispatcher().RemoveListener(refreshed);\n",
        "    if (picker) {\n        UnsubscribeFromPicker();\n    }\n",
        "    AttributionLinks::UnregisterHandler(this);\n",
    };
    for (const QByteArray& removal : removals) {
        Write("src/features/cards/presentation/CardsView.cpp",
              QByteArray(SubscribingView) + "\nvoid CardsView::OnDestroy() {\n" + removal + "}\n");
        // The comparison is exact, so it also shows that the RemoveAll in OnDisable adds no second
        // message.
        EXPECT_EQ(Faults(), "src/features/cards/presentation/CardsView.cpp: removes its own subscriptions in "
                            "OnDestroy, where its end removes them already")
            << removal.constData();
    }
}

// Goes from the refused forms to the allowed ones: a guard on oneself, a bare lambda stored in
// another object, a default capture, and last the near misses that must pass.
TEST_F(LayerRules, RefusesASelfGuardOrABareLambdaOnThisKeptByAnother) {
    const QString ref = "src/features/cards/presentation/CardsView.cpp: keeps a Ref to itself to test in a "
                        "callback; the callback names its owner instead";
    const QString life =
        "src/features/cards/presentation/CardsView.cpp: keeps a Lifetime of itself to test in "
        "a callback; the callback names its owner instead";
    // The first two keep a Ref, made with = or with braces; the others keep a Lifetime, as a local
    // or in the capture list. The message depends on which of the two is kept.
    const std::pair<const char*, QString> guards[] = {
        {"    const Ref<CardsView> self = this;\n    service->Fetch([self] {\n        if (self) {\n", ref},
        {"    Ref<CardsView> alive{this};\n    service->Fetch([alive] {\n        if (alive) {\n", ref},
        {"    const Lifetime owner(this);\n    service->Fetch([this, owner] {\n        if "
         "(!owner.HasEnded()) {\n",
         life},
        {"    service->Fetch([life = Lifetime(this), this] {\n        if (!life.HasEnded()) {\n", life},
        {"    service->Fetch([life = Lifetime{this}, this] {\n        if (!life.HasEnded()) {\n", life},
    };
    for (const auto& [guard, fault] : guards) {
        // Each guard ends inside an open if within an open lambda, and this shared tail closes
        // both, then the call and the function.
        Write("src/features/cards/presentation/CardsView.cpp",
              QByteArray("void CardsView::Load() {\n") + guard +
                  "            Show();\n        }\n    });\n}\n");
        EXPECT_EQ(Faults(), fault) << guard;
    }
    // The row is a parameter, so its OnTap field is not the view's own. The first of the allowed
    // texts below makes the same assignment with the owner named beside the lambda.
    Write("src/features/cards/presentation/CardsView.cpp",
          "void CardsView::Fill(Row* row) {\n    row->OnTap = [this] { Show(); };\n}\n");
    EXPECT_EQ(Faults(),
              "src/features/cards/presentation/CardsView.cpp: hands another object a bare lambda on this to "
              "keep; give it an OwnedCallback instead");
    // A default capture may hold this unseen, even in a local value that is handed on.
    const char* const byDefault[] = {
        "void CardsView::Fill(Row* row) {\n    row->OnTap = [&, row] { Pick(row); };\n}\n",
        ("void CardsView::Load() {\n    FetchOptions options;\n    options.onDone = [=] { Show(); };\n"
         "    service->Fetch(options);\n}\n"),
    };
    // The second text fills a local record and hands it on. That passes below with [this] spelled
    // out, but not here with [=].
    for (const char* text : byDefault) {
        Write("src/features/cards/presentation/CardsView.cpp", text);
        EXPECT_EQ(Faults(),
                  "src/features/cards/presentation/CardsView.cpp: hands another object a lambda that "
                  "captures by default to keep; name what it captures")
            << text;
    }
    // A Ref to itself passed as an event's argument, and a Lifetime that only feeds a
    // CancellationToken, are no guards. The last text shows that even [=] may go into a field of
    // the view itself.
    const char* const fine[] = {
        "void CardsView::Fill(Row* row) {\n    row->OnTap = {this, [this] { Show(); }};\n}\n",
        "void CardsView::Tap() {\n    Tapped.Raise(Ref<CardsView>(this));\n}\n",
        "void CardsView::Load() {\n    service->Fetch(OwnedCallback<>(this, [this] { Show(); }));\n}\n",
        "void CardsView::Watch() {\n    const CancellationToken ends(Lifetime(this));\n    Fetch(ends);\n}\n",
        "void CardsView::Watch() {\n    const CancellationToken ends{Lifetime(this)};\n    Fetch(ends);\n}\n",
        "void CardsView::Watch() {\n    Fetch(CancellationToken(Lifetime(this)));\n}\n",
        // Its own field, and a local value that is filled and handed on, are not another object's.
        "void CardsView::Awake() {\n    this->onShown = [this] { Show(); };\n}\n",
        ("void CardsView::Load() {\n    FetchOptions options;\n    options.onDone = [this] { Show(); };\n"
         "    service->Fetch(options);\n}\n"),
        ("void CardsView::Load() {\n    FetchOptions options;\n    options.onDone = [&shown, count] { shown "
         "= count; };\n"
         "    service->Fetch(options);\n}\n"),
        "void CardsView::Awake() {\n    this->onShown = [=] { Show(); };\n}\n",
    };
    for (const char* text : fine) {
        Write("src/features/cards/presentation/CardsView.cpp", text);
        EXPECT_EQ(Faults(), "") << text;
    }
}

TEST_F(LayerRules, RefusesACallbackKeptInAPlainFunctionFieldButNotAPortOrAnOwnedRecord) {
    // Each text has one refused field, and it is called onTap in all of them, so a single expected
    // message serves the whole list.
    const char* const kept[] = {
        "class CardsView : public Component {\npublic:\n    std::function<void()> onTap;\n};\n",
        ("struct PickData {\n    std::function<void(const QString& name,\n"
         "                       int count)>\n        onTap;\n};\n"),
        ("class CardsView : public Component {\n    struct Row {\n        std::function<void()> onTap = {};\n"
         "    };\n};\n"),
        // An owner kept by a record declared inside does not stand beside the outer field.
        ("class CardsView : public Component {\n    struct Handler {\n        Lifetime owner;\n"
         "        std::function<bool()> call;\n    };\n    std::function<void()> onTap;\n};\n"),
        // Through an alias of the header, of a namespace elsewhere, or of another class; or in a container.
        ("class CardsView : public Component {\npublic:\n    using Tap = std::function<void()>;\n"
         "    Tap onTap;\n};\n"),
        "struct PickData {\n    TapCallback onTap = {};\n};\n",
        "struct PickData {\n    Row::Tap onTap;\n};\n",
        "struct PickData {\n    QList<std::function<void()>> onTap;\n};\n",
        ("class CardsView : public Component {\n    using Tap = std::function<void()>;\n"
         "    QHash<QString, Tap> onTap;\n};\n"),
        // Just below an access label, or with a value to start from.
        ("class CardsView : public Component {\npublic:\n    using Tap = std::function<void()>;\n\nprivate:\n"
         "    Tap onTap;\n};\n"),
        "struct PickData {\npublic:\n    QList<TapCallback> onTap;\n};\n",
        "struct PickData {\n    std::function<void()> onTap{nullptr};\n};\n",
        "struct PickData {\n    TapCallback onTap = [] { Log(\"tapped\"); };\n};\n",
    };
    // These two files declare the aliases that some of the texts use without including them, so
    // the check has to find an alias elsewhere in the tree. They stay for the rest of the test and
    // must raise no message themselves.
    Write("src/ui/taps/Taps.h", "namespace Vexlin {\nusing TapCallback = std::function<void()>;\n}\n");
    Write("src/ui/taps/Row.h", "class Row {\npublic:\n    using Tap = std::function<void(int)>;\n};\n");
    for (const char* text : kept) {
        Write("src/features/cards/presentation/CardsView.h", text);
        EXPECT_EQ(Faults(), "src/features/cards/presentation/CardsView.h: keeps the callback onTap in a "
                            "std::function; an OwnedCallback names its owner")
            << text;
    }
    // A record that a source file declares for itself, kept while a popup is open, is held to the same rule;
    // a function that only its call uses is not.
    Write("src/features/cards/presentation/CardsView.h", "class CardsView : public Component {};\n");
    Write("src/features/cards/presentation/CardsNaming.cpp",
          "namespace {\nstruct Naming {\n    QString name;\n    std::function<void()> onTap;\n};\n}\n");
    // The header was first reset to a class without fields, as the last refused text would
    // otherwise add a message of its own.
    EXPECT_EQ(Faults(), "src/features/cards/presentation/CardsNaming.cpp: keeps the callback onTap in a "
                        "std::function; an OwnedCallback names its owner");
    // The std::function left here is a parameter, though its default value makes it look much like
    // a field with an initial value.
    Write("src/features/cards/presentation/CardsNaming.cpp",
          ("namespace {\nstruct Naming {\n    OwnedCallback<> onTap;\n"
           "    void Build(const std::function<void()>& adjust = {}) const;\n};\n}\n"));
    EXPECT_EQ(Faults(), "");
    // Handler passes because a Lifetime stands beside its function. A bare Tap passes in PickData,
    // where Row::Tap was refused above, because that alias exists only inside Row.
    const char* const fine[] = {
        ("class CardsView : public Component {\npublic:\n    OwnedCallback<> onTap;\n"
         "    void Sort(std::function<bool(int, int)> before);\n};\n"),
        ("class CardsView : public Component {\npublic:\n"
         "    static inline std::function<void()> OpenCards;\n};\n"),
        "struct CardsPorts {\n    std::function<void()> OpenCards;\n};\n",
        "struct Handler {\n    Lifetime owner;\n    std::function<bool()> call;\n};\n",
        ("class CardsView : public Component {\npublic:\n    using Tap = OwnedCallback<>;\n    Tap onTap;\n"
         "    QList<OwnedCallback<int>> onPicks;\n};\n"),
        // An alias that only parameters use, and a name that is an alias only inside another class.
        ("class CardsView : public Component {\npublic:\n    using Compare = std::function<bool(int, int)>;\n"
         "    void Sort(Compare before);\n    void Sort(Compare before,\n              Compare after = "
         "{});\n};\n"),
        "struct PickData {\n    Tap onTap;\n};\n",
    };
    for (const char* text : fine) {
        Write("src/features/cards/presentation/CardsView.h", text);
        EXPECT_EQ(Faults(), "") << text;
    }
    Write("src/platform/http/Socket.h", "class Socket {\npublic:\n    std::function<void()> onOpen;\n};\n");
    // The last allowed header is still in the tree and has just passed, so a message here could
    // only come from the socket.
    EXPECT_EQ(Faults(), "") << "below the components, a client's fields are its user's to fill";
}

// Includes may point from presentation to business and from business to data, but not back up.
TEST_F(LayerRules, KeepsDataAndBusinessBelowTheScreens) {
    struct Case {
        const char* path;
        const char* include;
        const char* fault;
    };
    // An empty fault means the include is allowed. The third case reaches into another feature and
    // the fourth starts from a header, so neither gets round the rule. The included files do not
    // exist in the tree, which leaves only their paths to judge by.
    const Case cases[] = {
        {"src/features/store/business/StoreManager.cpp", "features/store/data/StoreService.h", ""},
        {"src/features/store/presentation/StoreView.cpp", "features/store/business/StoreManager.h", ""},
        {"src/features/store/business/StoreManager.cpp", "features/redemption/presentation/Celebration.h",
         "src/features/store/business/StoreManager.cpp: a business folder may not include "
         "features/redemption/presentation/Celebration.h"},
        {"src/features/store/business/StoreManager.h", "features/store/presentation/StoreView.h",
         "src/features/store/business/StoreManager.h: a business folder may not include "
         "features/store/presentation/StoreView.h"},
        {"src/features/store/data/StoreService.cpp", "features/store/business/StoreManager.h",
         "src/features/store/data/StoreService.cpp: a data folder may not include "
         "features/store/business/StoreManager.h"},
    };
    for (const Case& given : cases) {
        Write(given.path, QByteArray("#include \"") + given.include + "\"\n");
        EXPECT_EQ(Faults(), given.fault) << given.path << " " << given.include;
        // The cases use different paths, so a refused file left behind would be reported again:
        // the message for StoreManager.h would turn up in the case of StoreService.cpp.
        QFile::remove(tree.filePath(given.path));
    }
}

} // namespace
} // namespace Vexlin::Testing
