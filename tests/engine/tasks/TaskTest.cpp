#include "engine/tasks/NextWork.h"
#include "engine/tasks/Release.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Yield.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/engine/EngineTest.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <any>
#include <cstdlib>
#include <thread>

namespace Vexlin::Testing {
namespace {

class Tasks : public EngineTest {
protected:
    Task<> NoteResult(Task<int> task, QString name) { notes << name + QString::number(co_await task); }

    Routine Count(QString name, Seconds pause) {
        const ScopeGuard guard([=, this] { notes << name + " ended"; });
        for (;;) {
            co_await Delay(pause);
            notes << name;
        }
    }

    Routine CountNested() { co_await Count("inner", 0s); }

    Routine Nest(QString name) { co_await Count(std::move(name), 1h); }

    Task<> Once(QString name) {
        const ScopeGuard guard([=, this] { notes << name + " ended"; });
        co_await NextFrame();
        notes << name;
    }

    Routine StopSelf() {
        co_await NextFrame();
        routine.Stop();
        notes << "still running";
        co_await Task<>::Completed();
        notes << "too late";
    }

    QStringList notes;
    Routine routine;
};

Task<int> FailAfter(Seconds delay) {
    co_await Delay(delay);
    throw std::runtime_error("went wrong");
}

Task<int> GiveAfter(Seconds delay, int value) {
    co_await Delay(delay);
    co_return value;
}

class Poller : public LifetimeOwner {
public:
    Task<> Outer() {
        try {
            co_await Poll();
        } catch (...) {
            ADD_FAILURE() << "Resumed without its owner.";
        }
    }

    Task<> Poll() {
        co_await WaitUntil([this] { return *ready; });
    }

    std::unique_ptr<bool> ready = std::make_unique<bool>(false);
};

/// Notes what `UnlessCancelled` gave it: true, false or the failure's message.
class Listener : public LifetimeOwner {
public:
    Listener(QStringList* notes, QString name) : notes(notes), name(std::move(name)) {}

    Task<> Unless(Task<> task) {
        QString outcome;
        try {
            outcome = co_await UnlessCancelled(task) ? "true" : "false";
        } catch (const std::runtime_error& error) {
            outcome = error.what();
        }
        *notes << name + " " + outcome;
    }

    QStringList* notes;
    QString name;
};

/// Coroutines of one owner that note as they end.
class Crowd : public LifetimeOwner {
public:
    explicit Crowd(QStringList* notes) : notes(notes) {}

    Routine Wait(QString name) {
        const ScopeGuard guard([notes = notes, name] { *notes << name; });
        co_await Delay(1h);
    }

    QStringList* notes;
};

/// Waits for a list of tasks in its own frame, as a combinator does.
class Gatherer : public LifetimeOwner {
public:
    Task<> Gather(QList<Task<int>> tasks) {
        {
            const AllEnded all(tasks);
            co_await all.Ended();
        }
        ++*gathered;
    }

    std::unique_ptr<int> gathered = std::make_unique<int>(0);
};

/// The threads that the holders of one note ended on.
struct EndNote {
    QMutex mutex;
    QList<QThread*> threads;
    QSemaphore ended;
};

struct NotedHolder {
    explicit NotedHolder(std::shared_ptr<EndNote> note) : note(std::move(note)) {}
    NotedHolder(NotedHolder&& other) noexcept = default;
    NotedHolder& operator=(NotedHolder&&) = delete;
    ~NotedHolder() {
        if (note) {
            const QMutexLocker locked(&note->mutex);
            note->threads << QThread::currentThread();
            note->ended.release();
        }
    }

    std::shared_ptr<EndNote> note;
};

/// Hands a holder of the note over to be freed in every frame, until the subscription is withdrawn.
Subscription ReleaseInEachFrame(const std::shared_ptr<EndNote>& note) {
    return FrameLoop::Updating.Add(Lifetime::Forever(), [note] { ReleaseOnWorker(NotedHolder(note)); });
}

/// Notes whether it ended on the thread that made it.
struct EndsHere {
    explicit EndsHere(bool* ended) : ended(ended) {}
    EndsHere(EndsHere&& other) noexcept : ended(std::exchange(other.ended, nullptr)), maker(other.maker) {}
    EndsHere& operator=(EndsHere&&) = delete;
    ~EndsHere() {
        if (ended) {
            *ended = std::this_thread::get_id() == maker;
        }
    }

    bool* ended;
    std::thread::id maker = std::this_thread::get_id();
};

/// Made before anything else, so that it ends after the workers' pool as the program ends. Once armed, it
/// hands something over then, and ends the program at once with another code unless that ended in place.
struct LateHandOver {
    bool armed = false;
    ~LateHandOver() {
        if (armed) {
            bool endedHere = false;
            ReleaseOnWorker(EndsHere(&endedHere));
            if (!endedHere) {
                std::_Exit(3);
            }
        }
    }
} lateHandOver;

struct SharedModel : std::enable_shared_from_this<SharedModel> {
    Task<int> Read() {
        co_await NextFrame();
        co_return value;
    }

    int value = 5;
};

TEST_F(Tasks, WaitersResumeInsideTheCompletingCallAndTheFirstOutcomeHolds) {
    const TaskCompletionSource<int> source;
    NoteResult(source.GetTask(), "a");
    NoteResult(source.GetTask(), "b");
    EXPECT_TRUE(notes.isEmpty());

    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_EQ(notes, (QStringList{"a1", "b1"}));

    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCancelled());
    NoteResult(source.GetTask(), "late");
    EXPECT_EQ(notes.last(), "late1");
}

/// Awaits a task that may have ended already, noting before and after, and stops there once its life ends.
class Awaiting : public LifetimeOwner {
public:
    explicit Awaiting(QStringList* notes) : notes(notes) {}

    Task<> Await(Task<int> task, QString name) {
        *notes << name + " before";
        const int value = co_await task;
        *notes << name + QString::number(value);
    }

    void End() { EndLifetime(); }

    QStringList* notes;
};

// A task made already ended is one outcome that every waiter reads at once, in the call that awaits it.
TEST_F(Tasks, ATaskMadeEndedIsItsOutcomeForEveryWaiterAtOnce) {
    const Task<int> given = Task<int>::Completed(7);
    EXPECT_TRUE(given.IsSucceeded());
    EXPECT_EQ(given.Result(), 7);
    Awaiting awaiting(&notes);
    awaiting.Await(given, "a");
    awaiting.Await(given, "b");
    EXPECT_EQ(notes, (QStringList{"a before", "a7", "b before", "b7"}));
    EXPECT_TRUE(Task<>::Completed().IsSucceeded());
    EXPECT_NE(Task<>::Completed(), Task<>::Completed());

    // One whose owner has gone stops at the wait, though the task has ended.
    notes.clear();
    awaiting.End();
    const Task<> stopped = awaiting.Await(given, "late");
    EXPECT_TRUE(stopped.IsCancelled());
    EXPECT_EQ(notes, (QStringList{"late before"}));
}

TEST_F(Tasks, AForgottenSourceCancelsItsWaiters) {
    const Task<> waiter = NoteResult(TaskCompletionSource<int>().GetTask(), "never");

    EXPECT_TRUE(waiter.IsCancelled());
}

// However its copies are made, moved and assigned, a source's task is cancelled as the last one goes, and
// only then.
TEST_F(Tasks, ASourceCancelsItsTaskAsItsLastCopyGoes) {
    using Source = TaskCompletionSource<int>;
    struct Case {
        const char* name;
        /// Does something with the first of two sources; the task is the first's.
        std::function<void(std::optional<Source>&, std::optional<Source>&)> step;
        bool runsOn;
    };
    const QList<Case> cases = {
        {"copied, then the first goes",
         [](auto& first, auto& second) {
             second.emplace(*first);
             first.reset();
         },
         true},
        {"moved, then the first goes",
         [](auto& first, auto& second) {
             second.emplace(std::move(*first));
             first.reset();
         },
         true},
        {"assigned to another, then the first goes",
         [](auto& first, auto& second) {
             second.emplace();
             *second = *first;
             first.reset();
         },
         true},
        {"assigned to itself", [](auto& first, auto&) { *first = *first; }, true},
        {"another assigned over it",
         [](auto& first, auto& second) {
             second.emplace();
             *first = *second;
         },
         false},
        {"moved, and the one moved from copied and assigned",
         [](auto& first, auto& second) {
             second.emplace(std::move(*first));
             const Source emptied(*first);
             *first = emptied;
             first.reset();
         },
         true},
        {"copied, and both go",
         [](auto& first, auto& second) {
             second.emplace(*first);
             first.reset();
             second.reset();
         },
         false},
    };
    for (const Case& test : cases) {
        std::optional<Source> first(std::in_place);
        std::optional<Source> second;
        const Task<int> task = first->GetTask();
        test.step(first, second);
        EXPECT_EQ(task.IsRunning(), test.runsOn) << test.name;
        EXPECT_EQ(task.IsCancelled(), !test.runsOn) << test.name;
        if (test.runsOn) {
            const Source& left = first ? *first : *second;
            EXPECT_TRUE(left.TrySetResult(4)) << test.name;
            EXPECT_EQ(task.Result(), 4) << test.name;
        }
    }
}

/// Notes what its task gave, then lets go of the source's last copy and completes the next source, all from
/// inside the call that completed its own.
Task<> LetGoAsItResumes(Task<int> task, std::optional<TaskCompletionSource<int>>* held,
                        TaskCompletionSource<int> next, QStringList* notes) {
    const int value = co_await task;
    held->reset();
    *notes << QString::number(value);
    const bool completed = next.TrySetResult(value + 1);
    *notes << (completed ? "next completed" : "next not completed");
}

// A waiter may drop the last copy of the source that is completing it, and complete another, before the
// waiters after it have run; they still read the first outcome.
TEST_F(Tasks, AWaiterMayLetGoOfItsSourceAndCompleteAnotherAsItResumes) {
    std::optional<TaskCompletionSource<int>> held(std::in_place);
    const Task<int> task = held->GetTask();
    const TaskCompletionSource<int> next;
    const Task<> first = LetGoAsItResumes(task, &held, next, &notes);
    NoteResult(task, "after");
    NoteResult(next.GetTask(), "next");

    EXPECT_TRUE(held->TrySetResult(3));
    EXPECT_EQ(notes, (QStringList{"3", "next4", "next completed", "after3"}));
    EXPECT_FALSE(held.has_value());
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_EQ(task.Result(), 3);
}

TEST_F(Tasks, AFailureReachesTheWaiterOrElseTheLog) {
    EXPECT_THROW(Await(NoteResult(FailAfter(1s), "never")), std::runtime_error);
    EXPECT_FALSE(WasLogged("went wrong"));

    ExpectProblem("went wrong");
    FailAfter(1s);
    StepTime(1s);
    EXPECT_TRUE(WasLogged("went wrong"));
}

TEST_F(Tasks, ShortDelaysTurnOnceAFrameInTheOrderTheyBegan) {
    const Routine first = Count("a", 1ms);
    Count("b", 0s);
    EXPECT_TRUE(notes.isEmpty());

    StepFrames(2);
    first.Stop();
    StepFrames();

    EXPECT_EQ(notes, (QStringList{"a", "b", "a", "b", "a ended", "b"}));
}

TEST_F(Tasks, AYieldResumesOnTheEventLoopWithinTheFrame) {
    const std::int64_t frame = Clock::FrameCount();
    const Task<> yielded = Yield();
    EXPECT_TRUE(yielded.IsRunning());

    Settle();

    EXPECT_TRUE(yielded.IsSucceeded());
    EXPECT_EQ(Clock::FrameCount(), frame);
}

TEST_F(Tasks, StoppingARoutineStopsTheNestedOneAndWorksFromInside) {
    const Routine outer = CountNested();
    outer.Stop();
    routine = StopSelf();
    StepFrames(2);

    EXPECT_EQ(notes, (QStringList{"inner ended", "still running"}));
    EXPECT_TRUE(outer.IsCancelled());
    EXPECT_TRUE(routine.IsCancelled());
}

// The inner routine of a nest waits before the outer one; those that ended meanwhile are passed over.
TEST_F(Tasks, StoppingEveryCoroutineStopsTheUnfinishedOnesInTheOrderTheyFirstWaited) {
    const Routine a = Count("a", 1h);
    const Routine b = Count("b", 1h);
    Once("c");
    const Routine d = Count("d", 1h);
    Nest("inner");
    const Routine e = Count("e", 1h);
    b.Stop();
    StepFrames();
    e.Stop();
    Count("f", 1h);

    Detail::Coroutine::StopAll();

    EXPECT_EQ(notes, (QStringList{"b ended", "c", "c ended", "e ended", "a ended", "d ended", "inner ended",
                                  "f ended"}));
    EXPECT_TRUE(a.IsCancelled());
}

TEST_F(Tasks, AnOwnerThatGoesStopsTheRestOfItsCoroutinesInTheOrderTheyFirstWaited) {
    auto crowd = std::make_unique<Crowd>(&notes);
    QList<Routine> routines;
    for (int index = 0; index < 12; ++index) {
        routines.append(crowd->Wait(QString::number(index)));
    }
    for (const int index : {0, 1, 2, 3, 5, 8, 11}) {
        routines[index].Stop();
    }
    crowd->Wait("12");

    crowd.reset();

    EXPECT_EQ(notes, (QStringList{"0", "1", "2", "3", "5", "8", "11", "4", "6", "7", "9", "10", "12"}));
}

TEST_F(Tasks, APlainOwnerTakesItsCoroutinesWithItAndASharedOneIsKeptAlive) {
    auto poller = std::make_unique<Poller>();
    const Task<> polling = poller->Outer();
    StepFrames();
    poller.reset();
    EXPECT_TRUE(polling.IsCancelled());

    EXPECT_EQ(Await(std::make_shared<SharedModel>()->Read()), 5);
}

TEST_F(Tasks, WhenAllWaitsForEveryTaskBeforeItFails) {
    EXPECT_EQ(Await(WhenAll(QList{GiveAfter(2s, 1), GiveAfter(1s, 2)})), (QList{1, 2}));
    EXPECT_TRUE(WhenAll(QList<Task<>>()).IsSucceeded());
    const Task<int> twice = GiveAfter(2s, 3);
    const Task<> all = WhenAll(QList<Task<>>{GiveAfter(3s, 1), twice, Task<int>::Completed(2), twice});
    StepTime(2s);
    EXPECT_TRUE(all.IsRunning());
    StepTime(1s);
    EXPECT_TRUE(all.IsSucceeded());

    const Task<int> slow = GiveAfter(3s, 1);
    EXPECT_THROW(Await(WhenAll(FailAfter(1s), slow, NextFrame())), std::runtime_error);
    EXPECT_TRUE(slow.IsSucceeded());
}

TEST_F(Tasks, WhenAllOfResultsEndsAsItsLastTaskEndsWithTheFirstFailureInItsOrder) {
    const auto failure = [](const char* text) { return std::make_exception_ptr(std::runtime_error(text)); };
    struct Case {
        const char* name;
        /// How each of three tasks ends, in the order they end: a value, "cancel" or a failure's text.
        QList<std::pair<int, QString>> endings;
        /// The failure that the whole throws, "cancelled", or empty when it gives the values.
        QString outcome;
        /// How many of the endings come before the whole is made.
        qsizetype before = 0;
    };
    const QList<Case> cases{
        {"in any order", {{2, "2"}, {0, "0"}, {1, "1"}}, {}},
        {"a failure over a cancellation", {{1, "cancel"}, {2, "late"}, {0, "0"}}, "late"},
        {"the first failure in the list, not the first to come",
         {{2, "third"}, {0, "first"}, {1, "1"}},
         "first"},
        {"cancelled", {{0, "0"}, {2, "cancel"}, {1, "1"}}, "cancelled"},
        {"a failure already there, after the rest", {{1, "early"}, {0, "0"}, {2, "2"}}, "early", 1},
        {"a cancellation already there, under a later failure",
         {{0, "cancel"}, {2, "late"}, {1, "1"}},
         "late",
         1},
        {"a later failure ahead of one already there", {{2, "early"}, {0, "first"}, {1, "1"}}, "first", 1},
        {"all ended already", {{1, "1"}, {2, "2"}, {0, "0"}}, {}, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QList<TaskCompletionSource<int>> sources(3);
        QList<Task<int>> tasks;
        for (const TaskCompletionSource<int>& source : sources) {
            tasks.append(source.GetTask());
        }
        Task<QList<int>> all;
        for (qsizetype step = 0; step < test.endings.size(); ++step) {
            if (step == test.before) {
                all = WhenAll(tasks);
            }
            EXPECT_TRUE(!all || all.IsRunning());
            const auto& [index, ending] = test.endings[step];
            bool isNumber = false;
            const int value = ending.toInt(&isNumber);
            if (isNumber) {
                sources[index].TrySetResult(value);
            } else if (ending == "cancel") {
                sources[index].TrySetCancelled();
            } else {
                sources[index].TrySetException(failure(qPrintable(ending)));
            }
        }
        if (!all) {
            all = WhenAll(tasks);
        }
        if (test.outcome.isEmpty()) {
            EXPECT_EQ(all.Result(), (QList{0, 1, 2}));
        } else if (test.outcome == "cancelled") {
            EXPECT_TRUE(all.IsCancelled());
        } else {
            try {
                all.Result();
                ADD_FAILURE() << "no failure";
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(QString(error.what()), test.outcome);
            }
        }
        // A failure that the whole passed over is read here, so that it is not reported as unseen.
        for (const Task<int>& task : tasks) {
            if (task.IsFaulted()) {
                EXPECT_ANY_THROW(task.Result());
            }
        }
    }
    EXPECT_EQ(Await(WhenAll(QList{Task<int>::Completed(4)})), QList{4});
    EXPECT_EQ(Await(WhenAll(QList<Task<int>>())), QList<int>());
}

TEST_F(Tasks, AWaitForAllEndedGoesWithItsCoroutine) {
    const QList<TaskCompletionSource<int>> sources(2);
    auto gatherer = std::make_unique<Gatherer>();
    const Task<> gathering = gatherer->Gather({sources[0].GetTask(), sources[1].GetTask()});
    sources[0].TrySetResult(1);
    EXPECT_TRUE(gathering.IsRunning());
    gatherer.reset();
    EXPECT_TRUE(gathering.IsCancelled());
    // Its watch on the task still running went with it: the task ends into nothing.
    EXPECT_FALSE(sources[1].GetTask().State()->HasCallbacks());
    sources[1].TrySetResult(2);

    gatherer = std::make_unique<Gatherer>();
    EXPECT_TRUE(gatherer->Gather({sources[0].GetTask(), sources[1].GetTask()}).IsSucceeded());
    EXPECT_EQ(*gatherer->gathered, 1);
}

TEST_F(Tasks, RacesAndTimeOuts) {
    EXPECT_EQ(Await(WhenAny(Delay(2s), GiveAfter(1s, 0))), 1);
    EXPECT_TRUE(Await(CompletesWithin(Delay(1s), 2s)));
    EXPECT_FALSE(Await(CompletesWithin(Delay(3s), 2s)));

    const CancellationSource source;
    source.CancelAfter(2s);
    EXPECT_EQ(Await(WithCancellation(GiveAfter(1s, 4), source.Token())), 4);
    EXPECT_THROW(Await(WithCancellation(GiveAfter(5s, 4), source.Token())), OperationCancelled);
}

TEST_F(Tasks, UnlessCancelledTellsACancellationAtOnceAndPassesAFailureOn) {
    EXPECT_TRUE(Await(UnlessCancelled(GiveAfter(1s, 0))));
    EXPECT_TRUE(Await(UnlessCancelled(Task<>()))) << "no task counts as completed";
    const CancellationSource source;
    const Task<bool> waited = UnlessCancelled(Delay(1h, source.Token()));
    source.Cancel();
    EXPECT_FALSE(waited.Result());
    EXPECT_THROW(Await(UnlessCancelled(FailAfter(1s))), std::runtime_error);
}

// However the task ends, before the wait or during it, the waiter learns it inside the ending call, in its
// place among the task's waiters, and a waiter whose owner has gone is not resumed.
TEST_F(Tasks, UnlessCancelledEndsWithItsTaskHoweverAndWheneverThatEnds) {
    using End = std::function<void(const TaskCompletionSource<>&)>;
    const End succeed = [](const TaskCompletionSource<>& task) { task.TrySetResult(); };
    const End fail = [](const TaskCompletionSource<>& task) {
        task.TrySetException(std::make_exception_ptr(std::runtime_error("went wrong")));
    };
    const End cancel = [](const TaskCompletionSource<>& task) { task.TrySetCancelled(); };
    const struct {
        const char* name;
        End end;
        bool endedBefore;
        QString outcome;
    } cases[] = {
        {"succeeded", succeed, true, "true"}, {"succeeded", succeed, false, "true"},
        {"failed", fail, true, "went wrong"}, {"failed", fail, false, "went wrong"},
        {"cancelled", cancel, true, "false"}, {"cancelled", cancel, false, "false"},
    };
    // The waiter whose owner went leaves its wait's failure to the log.
    ExpectProblem("went wrong");
    for (const auto& row : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(row.name, row.endedBefore ? "before" : "during").toStdString());
        notes.clear();
        const TaskCompletionSource<> task;
        const auto noteEnd = [&](const QString& name) {
            return task.GetTask().State()->Add([this, name] { notes << name; });
        };
        auto gone = std::make_unique<Listener>(&notes, "gone");
        Listener listener(&notes, "unless");
        Registration first;
        Registration last;
        if (row.endedBefore) {
            row.end(task);
        } else {
            first = noteEnd("first");
            gone->Unless(task.GetTask());
        }
        const Task<> waiter = listener.Unless(task.GetTask());
        if (!row.endedBefore) {
            last = noteEnd("last");
            gone.reset();
            EXPECT_TRUE(notes.isEmpty());
            row.end(task);
        }
        const QStringList inTurn = row.endedBefore ? QStringList{"unless " + row.outcome}
                                                   : QStringList{"first", "unless " + row.outcome, "last"};
        EXPECT_EQ(notes, inTurn);
        EXPECT_TRUE(waiter.IsSucceeded());
    }

    // A frame's wait ended by its token: before, during, or after the frame.
    for (const int cancelledAfterFrames : {-1, 0, 1}) {
        SCOPED_TRACE(cancelledAfterFrames);
        const CancellationSource token;
        if (cancelledAfterFrames < 0) {
            token.Cancel();
        }
        const Task<bool> waited = UnlessCancelled(NextFrame(token.Token()));
        if (cancelledAfterFrames > 0) {
            StepFrames(cancelledAfterFrames);
        }
        token.Cancel();
        ASSERT_TRUE(waited.IsCompleted());
        EXPECT_EQ(waited.Result(), cancelledAfterFrames > 0);
    }
}

TEST_F(Tasks, ALinkedTokenEndsADelayAtOnce) {
    CancellationSource parent;
    const CancellationToken middle = CancellationSource::Linked({parent.Token(), {}}).Token();
    const Task<bool> waited = UnlessCancelled(Delay(1h, CancellationSource::Linked({middle}).Token()));
    const CancellationSource sibling = CancellationSource::Linked({parent.Token()});

    sibling.Cancel();
    EXPECT_TRUE(waited.IsRunning());
    const CancellationToken renewed = parent.Renew();

    EXPECT_FALSE(waited.Result());
    EXPECT_FALSE(renewed.IsCancelled());
    EXPECT_TRUE(Delay(1h, middle).IsCancelled());
    EXPECT_TRUE(CancellationSource::Linked({middle}).IsCancelled());
}

// Whatever could hear a source's cancel makes it observed, for as long as it is held or waits, and only then.
TEST_F(Tasks, ASourceIsObservedByWhateverItsCancelWouldReach) {
    struct Case {
        const char* name;
        /// Does something with the source and returns what keeps it observed.
        std::function<std::any(const CancellationSource&)> step;
        bool observed;
        bool observedOnceLetGo;
    };
    const QList<Case> cases = {
        {"nothing", [](const CancellationSource&) { return std::any(); }, false, false},
        {"a token held", [](const CancellationSource& s) { return std::any(s.Token()); }, true, false},
        {"a copy held", [](const CancellationSource& s) { return std::any(s); }, true, false},
        {"a callback registered",
         [](const CancellationSource& s) {
             return std::any(std::make_shared<Registration>(s.Token().Register([] {})));
         },
         true, false},
        {"a source linked to it",
         [](const CancellationSource& s) { return std::any(CancellationSource::Linked({s.Token()})); }, true,
         false},
        {"a wait on its token", [](const CancellationSource& s) { return std::any(Delay(1h, s.Token())); },
         true, true},
        {"a cancel set for later",
         [](const CancellationSource& s) {
             s.CancelAfter(1h);
             return std::any();
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CancellationSource source;
        std::any kept = c.step(source);
        EXPECT_EQ(source.IsObserved(), c.observed);
        kept.reset();
        EXPECT_EQ(source.IsObserved(), c.observedOnceLetGo);
        EXPECT_FALSE(source.IsCancelled());
    }
}

TEST_F(Tasks, TheFirstDelayToEndIsKnownInRealTime) {
    EXPECT_EQ(Detail::NextDelayEnd(), std::nullopt);
    Clock::SetTimeScale(0.5F);
    const Task<> real = Delay(3s);
    const Task<> scaled = DelayScaled(1s);
    const Task<> frame = NextFrame();
    EXPECT_NEAR(Detail::NextDelayEnd()->count(), 2, 1e-6) << "one second of game time at half speed";

    StepTime(1s);
    EXPECT_NEAR(Detail::NextDelayEnd()->count(), 1, 1e-6);
    Clock::SetTimeScale(0);
    EXPECT_NEAR(Detail::NextDelayEnd()->count(), 2, 1e-6) << "game time stands still";
    Clock::SetTimeScale(1);
    StepTime(2s);
    EXPECT_EQ(Detail::NextDelayEnd(), std::nullopt);

    // A delay cancelled after the frame's polls is still listed until the next, and wakes nothing.
    const CancellationSource source;
    const Task<> cancelled = Delay(1s, source.Token());
    const Task<> later = Delay(5s);
    source.Cancel();
    EXPECT_NEAR(Detail::NextDelayEnd()->count(), 5, 1e-6);
}

Task<> CancelInTheNextFrame(CancellationSource before, CancellationSource after) {
    co_await NextFrame();
    before.Cancel();
    after.Cancel();
}

// Delays still to come are passed over without a look at their tasks, so a given-up one must still go at the
// first look after: held on, it would keep its task and its token to its end, an hour from now.
TEST_F(Tasks, ADelayGivenUpGoesFromTheWaitsAtTheFirstLookAfter) {
    const CancellationSource before;
    const CancellationSource after;
    const CancellationSource atOnce;
    const std::weak_ptr<Detail::TaskState> earlier = Delay(1h, before.Token()).State();
    CancelInTheNextFrame(before, after);
    const std::weak_ptr<Detail::TaskState> later = Delay(1h, after.Token()).State();
    const std::weak_ptr<Detail::TaskState> untouched = Delay(1h, atOnce.Token()).State();
    const Task<> ending = Delay(2s);

    StepFrames();
    EXPECT_FALSE(earlier.expired()) << "looked at before it was given up";
    EXPECT_TRUE(later.expired()) << "given up by a waiter that resumed before it in the same frame";
    EXPECT_FALSE(untouched.expired());

    StepFrames();
    EXPECT_TRUE(earlier.expired());
    EXPECT_FALSE(untouched.expired());

    atOnce.Cancel();
    const std::weak_ptr<Detail::TaskState> begunGivenUp = Delay(1h, atOnce.Token()).State();
    StepFrames();
    EXPECT_TRUE(untouched.expired()) << "given up between frames";
    EXPECT_TRUE(begunGivenUp.expired()) << "begun on a cancelled token";
    EXPECT_TRUE(ending.IsRunning());
    StepTime(2s);
    EXPECT_TRUE(ending.IsSucceeded());
}

TEST_F(Tasks, AWorkerJobDeliversInTheNextFrame) {
    const Task<QThread*> job = RunOnWorker([] {
        QThread::msleep(20);
        return QThread::currentThread();
    });
    const Task<> failing = RunOnWorker([] { throw std::runtime_error("went wrong"); });
    Settle();
    EXPECT_TRUE(job.IsRunning());

    StepFrames();

    EXPECT_NE(job.Result(), QThread::currentThread());
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(Tasks, WhatIsReleasedOnAWorkerEndsThereAsItComes) {
    const auto note = std::make_shared<EndNote>();
    // One after another, and one while the worker may be ending the others.
    for (int holder = 0; holder < 3; ++holder) {
        ReleaseOnWorker(NotedHolder(note));
    }
    ASSERT_TRUE(note->ended.tryAcquire(3, 10'000));
    ReleaseOnWorker(NotedHolder(note));
    ASSERT_TRUE(note->ended.tryAcquire(1, 10'000));

    const QMutexLocker locked(&note->mutex);
    ASSERT_EQ(note->threads.size(), 4);
    for (QThread* thread : note->threads) {
        EXPECT_NE(thread, QThread::currentThread());
    }
}

TEST_F(Tasks, WhatAFrameReleasesWaitsForTheNextFrameToWakeTheWorker) {
    const auto note = std::make_shared<EndNote>();
    const Subscription inFrame = ReleaseInEachFrame(note);
    StepFrames();
    FrameLoop::Updating.Remove(inFrame);
    EXPECT_FALSE(note->ended.tryAcquire(1, 300));

    StepFrames();
    ASSERT_TRUE(note->ended.tryAcquire(1, 10'000));
    EXPECT_NE(note->threads.value(0), QThread::currentThread());
}

TEST_F(Tasks, WhatTheLastFrameReleasedEndsAsTheWorkersStop) {
    const auto note = std::make_shared<EndNote>();
    const Subscription inFrame = ReleaseInEachFrame(note);
    StepFrames();
    FrameLoop::Updating.Remove(inFrame);
    // Handed over between frames, but behind the wake that waits for a frame.
    ReleaseOnWorker(NotedHolder(note));

    Detail::StopWorkers();
    EXPECT_TRUE(note->ended.tryAcquire(2, 10'000));
}

// The first hand-over of a run may come after the pool has ended: the program still ends cleanly.
TEST(ReleaseDeathTest, WhatIsHandedOverAfterTheWorkersHaveEndedEndsInPlace) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            lateHandOver.armed = true;
            // Makes the pool, after the object above.
            SetWorkerPriority(GetWorkerPriority());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Vexlin::Testing
