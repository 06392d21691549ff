/*
 * Adds numbered or named callbacks to a Latch, withdraws some through their Registration, fires it
 * and compares what ran, and in which order. The tests withdraw before, during and after the
 * firing, and also from the destructor of something a callback held. They rely on a latch firing
 * once: afterwards it holds no callbacks, and one added late runs straight away.
 */
#include "engine/events/Latch.h"
#include "tests/support/engine/EngineTest.h"

#include <map>

namespace Vexlin::Testing {
namespace {

using Detail::Latch;

/// Runs a callback when it goes, as a captured guard or model might.
struct OnEnd {
    explicit OnEnd(std::function<void()> action) : action(std::move(action)) {}
    // A copy would run the action a second time.
    OnEnd(const OnEnd&) = delete;
    ~OnEnd() { action(); }

    std::function<void()> action;
};

/// A latch with numbered callbacks that note themselves as they run.
struct NumberedLatch {
    void Add(int number) {
        // The callback points at this object, which must therefore stay where it is until the
        // latch has fired or gone. Adding a number again assigns over its registration, which
        // withdraws the earlier callback.
        registrations[number] = latch->Add([this, number] { ran.append(number); });
    }

    void AddRange(int first, int last) {
        for (int number = first; number <= last; ++number) {
            Add(number);
        }
    }

    void Withdraw(const QList<int>& numbers) {
        for (const int number : numbers) {
            // at() throws for a number that was never added; one already withdrawn or run is reset
            // without effect.
            registrations.at(number).Reset();
        }
    }

    std::shared_ptr<Latch> latch = std::make_shared<Latch>();
    std::map<int, Registration> registrations;
    QList<int> ran;
};

QList<int> Range(int first, int last) {
    QList<int> numbers;
    for (int number = first; number <= last; ++number) {
        numbers.append(number);
    }
    return numbers;
}

// Withdrawals in every order and amount, with callbacks added between them, leave the rest in the order they
// came.
TEST(Latch, TheCallbacksLeftRunInTheOrderTheyCame) {
    // Numbers 1 to 20 are added before the first withdrawal and 21 to 25 after it. In the case
    // that keeps the first and the last, 2 to 19 go and then 21, which leaves 1, 20, 22, 23, 24
    // and 25.
    struct Case {
        const char* name;
        QList<int> withdrawnFirst;
        QList<int> withdrawnAfterMore;
    };
    const QList<Case> cases = {
        {"none", {}, {}},
        {"the newest, one by one", Range(10, 20), {}},
        {"the oldest, one by one", Range(1, 15), {}},
        {"every other", {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, {22, 24}},
        {"all but the first and the last", Range(2, 19), {21}},
        {"a run in the middle, then the tail", QList{7, 8, 9, 10, 11, 12} + Range(17, 20), Range(21, 23)},
        {"all of them, then the new ones", Range(1, 20), {25, 21}},
        {"scattered, newest first", {19, 3, 14, 1, 8, 20, 11}, {24, 6}},
    };
    for (const Case& test : cases) {
        NumberedLatch numbered;
        numbered.AddRange(1, 20);
        numbered.Withdraw(test.withdrawnFirst);
        numbered.AddRange(21, 25);
        numbered.Withdraw(test.withdrawnAfterMore);

        QList<int> expected;
        for (const int number : Range(1, 25)) {
            if (!test.withdrawnFirst.contains(number) && !test.withdrawnAfterMore.contains(number)) {
                expected.append(number);
            }
        }
        EXPECT_EQ(numbered.latch->HasCallbacks(), !expected.isEmpty()) << test.name;
        numbered.latch->Fire();
        EXPECT_EQ(numbered.ran, expected) << test.name;
        EXPECT_FALSE(numbered.latch->HasCallbacks()) << test.name;
    }
}

TEST(Latch, ACallbackMayWithdrawItselfOrOthersAddOneAndDropTheLatchWhileItRuns) {
    auto latch = std::make_shared<Latch>();
    QStringList notes;
    Registration first;
    Registration third;
    Registration fifth;
    first = latch->Add([&] {
        notes << "first";
        first.Reset();
        third.Reset();
    });
    const Registration second = latch->Add([&] {
        notes << "second";
        // Added while the latch fires, this runs at once, inside Add, which puts late between
        // second's two notes.
        const Registration late = latch->Add([&] { notes << "late"; });
        notes << "second after";
    });
    third = latch->Add([&] { notes << "third"; });
    const Registration fourth = latch->Add([&] {
        notes << "fourth";
        fifth.Reset();
        // The last strong pointer held by the test goes here, yet sixth still has its turn; the
        // weak pointer then shows that nothing keeps the latch once Fire has returned.
        latch.reset();
    });
    fifth = latch->Add([&] { notes << "fifth"; });
    const Registration sixth = latch->Add([&] { notes << "sixth"; });
    const std::weak_ptr<Latch> watched = latch;

    latch->Fire();

    EXPECT_EQ(notes, (QStringList{"first", "second", "late", "second after", "fourth", "sixth"}));
    EXPECT_TRUE(watched.expired());

    NumberedLatch many;
    // Added before the numbers, so it runs first and takes 1 to 8 from the latch before their
    // turn.
    const Registration sweeping = many.latch->Add([&many] { many.Withdraw(Range(1, 8)); });
    many.AddRange(1, 12);
    many.latch->Fire();
    EXPECT_EQ(many.ran, (QList{9, 10, 11, 12})) << "after one that withdrew most of those after it";

    const auto pair = std::make_shared<Latch>();
    Registration self;
    bool stillWaiting = false;
    self = pair->Add([&] {
        self.Reset();
        stillWaiting = pair->HasCallbacks();
    });
    const Registration other = pair->Add([] {});
    pair->Fire();
    EXPECT_TRUE(stillWaiting) << "one that withdrew itself as it ran still leaves the one after it waiting";
}

// A withdrawn callback goes only once the latch is in order again, so what it held may touch the latch then,
// and a registration that outlives its latch withdraws nothing.
TEST(Latch, WhatAWithdrawnCallbackHeldMayWithdrawAndAddAsItGoes) {
    NumberedLatch numbered;
    numbered.AddRange(1, 12);
    Registration holder;
    {
        // Once this block ends, the callback alone shares the guard, so withdrawing the callback
        // is what runs the action.
        const auto held = std::make_shared<OnEnd>([&] {
            numbered.Withdraw({11});
            numbered.Add(13);
        });
        holder = numbered.latch->Add([held] {});
    }
    numbered.Withdraw(Range(1, 9));

    // With 1 to 9 gone, 10, 11 and 12 are left; the guard takes out 11 and adds 13 in the middle
    // of this call.
    holder.Reset();
    numbered.latch->Fire();
    EXPECT_EQ(numbered.ran, (QList{10, 12, 13}));

    // The latch is a temporary and dies at the end of this statement, with its callback still
    // waiting.
    Registration outliving = std::make_shared<Latch>()->Add([] {});
    outliving.Reset();
    NumberedLatch gone;
    gone.AddRange(1, 3);
    gone.latch.reset();
    gone.Withdraw({2});
    EXPECT_TRUE(gone.ran.isEmpty());
}

// A registration withdraws its callback once, through whichever registration holds it last, and one that
// holds none (moved on, withdrawn, run, or come too late) withdraws nothing.
TEST(Latch, ARegistrationWithdrawsOnlyTheCallbackItHolds) {
    // step gets an empty registration that lives on after it, so a callback moved there is not
    // withdrawn when the step ends.
    struct Case {
        const char* name;
        std::function<void(NumberedLatch&, Registration&)> step;
        QList<int> ran;
    };
    const QList<Case> cases = {
        {"moved on, the moved-from one reset",
         [](NumberedLatch& numbered, Registration& moved) {
             moved = std::move(numbered.registrations.at(1));
             numbered.Withdraw({1});
         },
         {1, 2, 3}},
        {"moved on, the new one reset",
         [](NumberedLatch& numbered, Registration& moved) {
             moved = std::move(numbered.registrations.at(2));
             moved.Reset();
         },
         {1, 3}},
        {"moved into a new one, reset twice",
         [](NumberedLatch& numbered, Registration&) {
             Registration taken(std::move(numbered.registrations.at(3)));
             numbered.Withdraw({3});
             taken.Reset();
             taken.Reset();
         },
         {1, 2}},
        {"one that holds a callback assigned over",
         [](NumberedLatch& numbered, Registration&) {
             // Assigning over number 1 withdraws callback 1, and the entry then holds callback 3,
             // which is the one left after 2 goes.
             numbered.registrations.at(1) = std::move(numbered.registrations.at(3));
             numbered.Withdraw({2});
         },
         {3}},
        {"a later one put where an earlier one was",
         [](NumberedLatch& numbered, Registration&) {
             numbered.Add(2);
             numbered.Withdraw({1, 3});
         },
         {2}},
    };
    for (const Case& test : cases) {
        NumberedLatch numbered;
        numbered.AddRange(1, 3);
        Registration moved;
        test.step(numbered, moved);
        numbered.latch->Fire();
        EXPECT_EQ(numbered.ran, test.ran) << test.name;
        // The callbacks that were left have run by now, so resetting the registrations must not
        // add to the list.
        numbered.Withdraw({1, 2, 3});
        moved.Reset();
        EXPECT_EQ(numbered.ran, test.ran) << test.name << ", after the latch fired";
    }

    const auto fired = std::make_shared<Latch>();
    fired->Fire();
    int late = 0;
    // A latch that has fired runs a new callback at once, so there is nothing for the registration
    // to hold.
    Registration ranAtOnce = fired->Add([&late] { ++late; });
    ranAtOnce.Reset();
    EXPECT_EQ(late, 1);
}

} // namespace
} // namespace Vexlin::Testing
