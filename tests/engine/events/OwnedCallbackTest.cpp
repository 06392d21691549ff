/*
 * Checks that an OwnedCallback runs only while its owner lives, first at compile time, where a
 * callable without an owner is refused, and then with owners that are deleted, ended early or
 * never end. A callback that gives an answer returns it as an optional, which is empty once the
 * owner has gone.
 */
#include "engine/events/OwnedCallback.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

// The owner is part of the type's contract: a bare lambda must not slip in as an ownerless callback.
constexpr auto BareLambda = [](int) {};
static_assert(!std::is_constructible_v<OwnedCallback<int>, decltype(BareLambda)>);
static_assert(!std::is_convertible_v<decltype(BareLambda), OwnedCallback<int>>);
static_assert(std::is_constructible_v<OwnedCallback<int>, Lifetime, decltype(BareLambda)>);
constexpr auto Doubling = [](int value) { return 2 * value; };
static_assert(!std::is_convertible_v<decltype(Doubling), OwnedCallback<int(int)>>);
static_assert(std::is_constructible_v<OwnedCallback<int(int)>, Lifetime, decltype(Doubling)>);

class Screen : public QObject {
public:
    void Answer(int value) { answers.append(value); }
    QString Name(int value) const { return QString::number(value); }

    QList<int> answers;
};

// Makes EndLifetime public, so that a test can end the owner while the object is still there.
class Manager : public LifetimeOwner {
public:
    using LifetimeOwner::EndLifetime;
};

TEST(OwnedCallback, DoesNothingOnceItsOwnerHasGone) {
    auto screen = std::make_unique<Screen>();
    QList<int> heard;
    const OwnedCallback<int> lambda(screen.get(), [&heard](int value) { heard.append(value); });
    const OwnedCallback<int> method(screen.get(), &Screen::Answer);

    lambda(1);
    method(2);
    EXPECT_EQ(heard, QList{1});
    EXPECT_EQ(screen->answers, QList{2});

    screen.reset();
    lambda(3);
    method(4);
    EXPECT_EQ(heard, QList{1});
    // True means that it was given something to call, not that the owner still lives.
    EXPECT_TRUE(lambda);
}

TEST(OwnedCallback, EndsWithAnOwnerEndedAheadOfItsDeletion) {
    Screen screen;
    Manager manager;
    int calls = 0;
    const OwnedCallback<> fromScreen(&screen, [&calls] { ++calls; });
    const OwnedCallback<> fromManager(&manager, [&calls] { ++calls; });

    // Both objects outlive the calls, so only the ended lifetimes can keep the counter at 0.
    Lifetime::End(&screen);
    manager.EndLifetime();
    fromScreen();
    fromManager();

    EXPECT_EQ(calls, 0);
}

TEST(OwnedCallback, AnEmptyOneOrAnOwnerlessOneIsSafeToCall) {
    int calls = 0;
    const OwnedCallback<> empty;
    // Forever stands where an owner would, so running without one has to be asked for by name.
    const OwnedCallback<> ownerless(Lifetime::Forever(), [&calls] { ++calls; });

    empty();
    ownerless();

    EXPECT_FALSE(empty);
    EXPECT_EQ(calls, 1);
}

TEST(OwnedCallback, AnswersWhileItsOwnerLivesAndGivesNothingAfter) {
    auto screen = std::make_unique<Screen>();
    const OwnedCallback<int(int)> lambda(screen.get(), [](int value) { return 2 * value; });
    const OwnedCallback<QString(int)> method(screen.get(), &Screen::Name);
    const OwnedCallback<int(int)> empty;

    EXPECT_EQ(lambda(4), 8);
    EXPECT_EQ(method(5), "5");
    // An empty callback answers as one whose owner has gone; the conversion to bool tells them
    // apart.
    EXPECT_EQ(empty(6), std::nullopt);
    EXPECT_FALSE(empty);

    screen.reset();
    EXPECT_EQ(lambda(4), std::nullopt);
    EXPECT_EQ(method(5), std::nullopt);
    EXPECT_TRUE(lambda);
}

} // namespace
} // namespace Vexlin::Testing
