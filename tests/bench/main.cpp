// The benchmark: measures the app against plain Qt baselines in the same run, and prints one line a figure
// with its budget. tools/bench builds it optimised and starts it; docs/benchmark.md explains each figure.
//
//   vexlin-bench run WORK_FOLDER                 every figure; exits with 1 when any is over its budget
//   vexlin-bench app GOAL ...                    the app with a probe, as the run starts it (see AppRun.h)
//   vexlin-bench reading                         only the reading of an answer, in seconds, for profiling
//   vexlin-bench launching WORK_FOLDER           only the two launch figures
//   vexlin-bench turning WORK_FOLDER             only the turning 3D card, for profiling
//   vexlin-bench flinging WORK_FOLDER            only the fling of 10,000 cards, for profiling
//   vexlin-bench catalogues WORK_FOLDER          only the fling with 100,000 cards against 1,000
//   vexlin-bench cells WORK_FOLDER               only the draw batches of a card cell while flinging
//   vexlin-bench shown WORK_FOLDER               only what the cells in view show while flinging
//   vexlin-bench still WORK_FOLDER               only the still screen's frames and processor use
//   vexlin-bench rounds WORK_FOLDER [COUNT]      only the growth over rounds, over COUNT of them (200)
//   vexlin-bench opening WORK_FOLDER             only the opening of the screens against the store's

#include "tests/bench/AppRun.h"
#include "tests/bench/Child.h"
#include "tests/bench/RecordReading.h"
#include "tests/bench/Sandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSizeF>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

namespace Vexlin::Bench {
namespace {

constexpr int UsageError = 2;
constexpr int Launches = 5;
constexpr int Rounds = 200;
/// The catalogues that the grid is flung in: a collection of the first size against a bare grid, and one of
/// the largest size against one of the smallest.
constexpr int FlungCards = 10'000;
constexpr int LargestCatalogue = 100'000;
constexpr int SmallestCatalogue = 1'000;
/// The flings of each of those two, by turns. A third of a fling's frames build a row of cards, and its
/// median lies among the dearest of the rest, so it moves with the load of the moment by a tenth or more from
/// one fling to the next.
constexpr int CatalogueFlings = 5;
/// The pairs of flings, the app's and the bare grid's, that the main thread's time a frame is taken from.
/// Either side's median is a fraction of a millisecond, a sixth to a quarter of it the system's own work to
/// wake and poll the thread, and it moves with what the machine does meanwhile: the bare grid's from one
/// fling to the next anywhere between 0.12 ms and 0.31 ms, the app's less, so that one pair said 1.8x and
/// the next 3.3x.
constexpr int MainThreadFlingPairs = 3;
/// The pairs of turns, the app's card and the bare quad, that the turning figures are taken from. The quad's
/// main thread takes a sixth of a millisecond a refresh, and from one turn to the next on the same machine it
/// took half as long again or twice as long, so that the same build said 1.1x in one pair and 2.3x in the
/// next.
constexpr int TurnPairs = 3;
/// How many of the pictures that the app fetched the bare grid shows, in turn.
constexpr int BaselinePictures = 60;
/// The screens whose opening is held against the store's, as the app's probe names them.
const QStringList OpenedScreens{"trades", "feed", "contests", "campaigns", "progression", "settings"};

/// One line of the table. A figure is within its budget when it is no greater.
struct Figure {
    QString name;
    double value;
    double budget;
    /// Writes a value or a budget for the table.
    std::function<QString(double)> show;
    /// What the value was made of, such as the two times of a ratio.
    QString note = {};
    /// A figure that must also be no less than this, as a count held close to its baseline's is. Most have
    /// none: a growth of live objects may well be below zero.
    std::optional<double> floor = std::nullopt;

    bool Holds() const { return value <= budget && (!floor || value >= *floor); }
    QString Budget() const { return floor ? show(*floor) + "-" + show(budget) : show(budget); }
};

QString Ratio(double value) {
    return QString::number(value, 'f', 2) + 'x';
}

QString Count(double value) {
    return QString::number(value, 'f', 0);
}

QString Decimal(double value) {
    return QString::number(value, 'f', 1);
}

QString Percent(double value) {
    return QString::number(value * 100, 'f', 1) + '%';
}

/// Both times, in seconds to the hundredth of a millisecond: a frame of the fling takes well under one.
QString Against(double measured, double baseline) {
    return QString("%1 s against %2 s").arg(measured, 0, 'f', 5).arg(baseline, 0, 'f', 5);
}

QString Megabytes(double bytes) {
    return QString::number(bytes / 1e6, 'f', 1);
}

/// The keys of what a user sees of the frames of a fling or a turn.
const QStringList PaceKeys{"frames-lost", "frames-late", "interval-median", "interval-p99",
                           "interval-longest"};

/// The keys of the processor time a second of a fling or a turn, of the whole process and by its threads.
const QStringList ProcessorKeys{"process-per-second", "main-per-second", "drawing-per-second",
                                "rasteriser-per-second", "others-per-second"};

/// Those values, as a note says them, in cores: seconds of processor time a second.
QString Processor(const std::function<double(const QString&)>& value) {
    return QString("the whole process %1 cores: the main thread %2, the drawing thread %3, the rasteriser's "
                   "threads %4, the rest %5")
        .arg(value("process-per-second"), 0, 'f', 2)
        .arg(value("main-per-second"), 0, 'f', 2)
        .arg(value("drawing-per-second"), 0, 'f', 2)
        .arg(value("rasteriser-per-second"), 0, 'f', 2)
        .arg(value("others-per-second"), 0, 'f', 2);
}

/// How far the frames drawn may stray from the baseline's, either way: fewer frames would cost less.
constexpr double FramesLeeway = 0.1;

/// Those values, as a note says them.
QString Pace(const std::function<double(const QString&)>& value) {
    return QString("%1 frames lost at 60 Hz, %2 late, from one frame to the next %3 ms at the median, %4 ms "
                   "at the 99th percentile, %5 ms at the longest")
        .arg(value("frames-lost"))
        .arg(value("frames-late"))
        .arg(value("interval-median") * 1000, 0, 'f', 1)
        .arg(value("interval-p99") * 1000, 0, 'f', 1)
        .arg(value("interval-longest") * 1000, 0, 'f', 1);
}

/// The index of the value that lies in the middle once they are sorted.
std::size_t MedianIndex(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, {}, [&values](std::size_t index) { return values[index]; });
    return order[order.size() / 2];
}

double Median(const std::vector<double>& values) {
    return values[MedianIndex(values)];
}

/// The values that a run of the app and one of its baseline gave, by their keys, in pairs run by turns.
using Pairs = std::vector<std::pair<QHash<QString, double>, QHash<QString, double>>>;

/// Runs every figure in turn, printing each as it is measured.
class Run {
public:
    explicit Run(const QString& workFolder)
        : work(workFolder), programs(QCoreApplication::applicationDirPath()) {
        work.mkpath(".");
    }

    int Measure() {
        std::printf("%-62s %8s %8s\n", "Figure", "Value", "Budget");
        const Sandbox sandbox(programs.filePath("vexlin-sandbox"), work.filePath("sandbox"), 0);
        settings = sandbox.SettingsFile();
        MeasureLaunches();
        MeasureStillScreen();
        MeasureOpenings();
        MeasureRounds();
        MeasureRecordReading();
        MeasureTurning();
        MeasureFlinging();
        const long over =
            std::ranges::count_if(figures, [](const Figure& figure) { return !figure.Holds(); });
        std::printf("%zu figures, %ld over budget.\n", figures.size(), over);
        return over == 0 ? 0 : 1;
    }

    /// The turning card alone.
    int MeasureTurningAlone() {
        MeasureTurning();
        return std::ranges::all_of(figures, &Figure::Holds) ? 0 : 1;
    }

    /// The fling of 10,000 cards alone, against its bare grid.
    int MeasureFlingingAlone() {
        MeasureFlingingTenThousand();
        return std::ranges::all_of(figures, &Figure::Holds) ? 0 : 1;
    }

    /// The fling with the largest catalogue against the smallest alone.
    int MeasureCataloguesAlone() {
        MeasureCatalogues();
        return std::ranges::all_of(figures, &Figure::Holds) ? 0 : 1;
    }

    /// What the cells in view show while the grid is flung, alone.
    int MeasureCardsInViewAlone() {
        MeasureCardsInView();
        return 0;
    }

    /// The draw batches of a card cell alone.
    int MeasureCellBatchesAlone() {
        MeasureCellBatches();
        return figures.front().Holds() ? 0 : 1;
    }

    /// The two launch figures alone, on a back end of their own.
    int MeasureLaunchesAlone() {
        const Sandbox sandbox(programs.filePath("vexlin-sandbox"), work.filePath("sandbox"), 0);
        settings = sandbox.SettingsFile();
        MeasureLaunches();
        return std::ranges::all_of(figures, &Figure::Holds) ? 0 : 1;
    }

    /// The still screen, the openings of the screens, or the rounds over `rounds` of them, alone, signed in
    /// on a back end of its own.
    int MeasureAlone(const QString& figure, int rounds) {
        const Sandbox sandbox(programs.filePath("vexlin-sandbox"), work.filePath("sandbox"), 0);
        settings = sandbox.SettingsFile();
        SignIn();
        if (figure == "still") {
            MeasureStillScreen();
        } else if (figure == "opening") {
            MeasureOpenings();
        } else {
            MeasureRounds(rounds);
        }
        return std::ranges::all_of(figures, &Figure::Holds) ? 0 : 1;
    }

private:
    QString AppProgram() const { return programs.filePath("vexlin-bench"); }
    QString BaselineProgram() const { return programs.filePath("vexlin-bench-baseline"); }
    QString Log() const { return work.filePath("children.log"); }

    QStringList AppArguments(const QString& goal, const QStringList& more = {}) const {
        return QStringList{"app", goal} + more + QStringList{DataFolder(), settings};
    }

    /// The app's data folder for the current sandbox.
    QString DataFolder() const { return work.filePath("signed-in-" + QFileInfo(settings).dir().dirName()); }

    /// The median time from starting the program to the line `key`, over a few launches.
    double LaunchSeconds(const QString& program, const QStringList& arguments, const QString& key) {
        std::vector<double> seconds;
        for (int launch = 0; launch < Launches; ++launch) {
            Child child(program, arguments, Log());
            seconds.push_back(child.WaitFor(key));
            child.Finish();
        }
        return Median(seconds);
    }

    /// Leaves a data folder whose next launch is signed in. It starts empty: one left by an earlier back end,
    /// even in the same folder, holds a session that this one never gave, and the app would stop at the
    /// notice that the session has ended.
    void SignIn() {
        QDir(DataFolder()).removeRecursively();
        Child child(AppProgram(), AppArguments("sign-in"), Log());
        child.WaitFor("home");
        child.Finish();
    }

    /// The launches to the first frame and to a usable home screen, which leave the data folder signed in.
    void MeasureLaunches() {
        const double emptyWindow = LaunchSeconds(BaselineProgram(), {"empty"}, "first-frame");
        SignIn();
        const double firstFrame = LaunchSeconds(AppProgram(), AppArguments("first-frame"), "first-frame");
        Add({"Launch to first frame, against an empty Qt Quick window", firstFrame / emptyWindow, 1.5, Ratio,
             Against(firstFrame, emptyWindow)});
        const qint64 logBefore = QFileInfo(Log()).size();
        const double home = LaunchSeconds(AppProgram(), AppArguments("home"), "home");
        Add({"Launch to a usable home screen, signed in, against the same", home / emptyWindow, 4, Ratio,
             Against(home, emptyWindow)});
        ReportStartupWaits(logBefore);
    }

    /// Lists what the start-up of the last launch waited for longer than a budget, in its order: a step of
    /// rows started together (their names in brackets), a scene group, or another task, from the start-up
    /// log that the launches wrote after `logBefore` bytes of the children's log. A row that adds time to the
    /// launch makes the wait for its step longer.
    void ReportStartupWaits(qint64 logBefore) const {
        constexpr double WaitBudgetSeconds = 0.010;
        QFile log(Log());
        if (!log.open(QIODevice::ReadOnly) || !log.seek(logBefore)) {
            return;
        }
        const QString text = QString::fromUtf8(log.readAll());
        const QString lastLaunch = text.mid(std::max<qsizetype>(0, text.lastIndexOf("====== START at")));
        static const QRegularExpression awaited(
            R"(<< AWAITED '(.+)' task at=\S+ elapsed=(?:<[^>]*>)?([0-9.Ee+-]+))");
        QStringList waits;
        double total = 0;
        for (const QRegularExpressionMatch& wait : awaited.globalMatch(lastLaunch)) {
            const double seconds = wait.captured(2).toDouble();
            if (seconds > WaitBudgetSeconds) {
                waits.append(QString("%1 %2 ms").arg(wait.captured(1)).arg(seconds * 1000, 0, 'f', 0));
                total += seconds;
            }
        }
        std::printf("  Start-up waited over %.0f ms, %.0f ms in all, for: %s\n", WaitBudgetSeconds * 1000,
                    total * 1000, waits.isEmpty() ? "nothing" : qUtf8Printable(waits.join("; ")));
        std::fflush(stdout);
    }

    void MeasureStillScreen() {
        Child child(AppProgram(), AppArguments("still"), Log());
        child.WaitFor("still-core-share");
        child.Finish();
        Add({"Frames drawn in 10 s on a still screen", child.Value("still-frames"), 0, Count});
        Add({"Processor use there, of one core", child.Value("still-core-share"), 0.02, Percent});
    }

    /// Each screen that the menu opens, from the tap on its entry to the first frame that shows its content,
    /// against the store opened alike: the worst of them, with every screen's ratio.
    void MeasureOpenings() {
        Child child(AppProgram(), AppArguments("opening"), Log());
        child.WaitFor("open-settings", std::chrono::seconds(900));
        child.Finish();
        const double store = child.Value("open-store");
        QStringList ratios;
        double worst = 0;
        for (const QString& screen : OpenedScreens) {
            const double seconds = child.Value("open-" + screen);
            worst = std::max(worst, seconds / store);
            ratios.append(QString("%1 %2 (%3 s, first %4 s)")
                              .arg(screen, Ratio(seconds / store))
                              .arg(seconds, 0, 'f', 3)
                              .arg(child.Value("open-first-" + screen), 0, 'f', 3));
        }
        Add({"Opening a screen to its content, the worst against the store", worst, 1.5, Ratio,
             ratios.join(", ") + QString("; the store %1 s, first %2 s")
                                     .arg(store, 0, 'f', 3)
                                     .arg(child.Value("open-first-store"), 0, 'f', 3)});
    }

    void MeasureRounds(int rounds = Rounds) {
        Child child(AppProgram(), AppArguments("rounds", {QString::number(rounds)}), Log());
        child.WaitFor("objects-after", std::chrono::seconds(5400));
        child.Finish();
        const double before = child.Value("resident-before");
        const double after = child.Value("resident-after");
        Add({QString("Growth of memory over %1 rounds of the app's ten screens").arg(rounds),
             after / before - 1, 0.05, Percent,
             QString("%1 MB to %2 MB").arg(Megabytes(before), Megabytes(after))});
        const double objectsBefore = child.Value("objects-before");
        const double objectsAfter = child.Value("objects-after");
        Add({"Growth of live objects over the same", objectsAfter - objectsBefore, 0, Count,
             QString("%1 to %2").arg(objectsBefore).arg(objectsAfter)});
    }

    struct Fling {
        double median = 0;
        double slowest = 0;
        double resident = 0;
        double frames = 0;
        /// The main thread's time summed over each refresh of the display, at the median and the 99th
        /// percentile.
        double refreshMedian = 0;
        double refreshSlowest = 0;
        QString pace = {};
        /// The keys of `ProcessorKeys`, and the frames shown.
        QHash<QString, double> processor = {};
        /// What a frame of the fling draws, when the goal says.
        QString drawing = {};
    };

    /// Flings the app's collection, signed in as the demo collector, whose cards a catalogue of this size
    /// holds, by the app's goal `goal`. Saves the pictures that the app showed in the folder `pictures`, when
    /// one is given.
    Fling FlingApp(int catalogue, const QString& pictures = {}, const QString& goal = "fling") {
        QString drawing;
        const QHash<QString, double> values =
            FlingAppFor(goal, catalogue,
                        QStringList{"frame-median", "frame-p99", "resident", "frames", "frames-shown",
                                    "refresh-median", "refresh-p99"} +
                            PaceKeys + ProcessorKeys,
                        pictures, goal == "fling" ? &drawing : nullptr);
        return {values["frame-median"],
                values["frame-p99"],
                values["resident"],
                values["frames"],
                values["refresh-median"],
                values["refresh-p99"],
                Pace([&values](const QString& key) { return values.value(key); }),
                values,
                drawing};
    }

    /// Runs the app's goal `goal`, a fling of the collection, as `FlingApp` describes, and gives the values
    /// of the lines `keys`, and what a frame of the fling drew into `drawing`, when one is given.
    QHash<QString, double> FlingAppFor(const QString& goal, int catalogue, const QStringList& keys,
                                       const QString& pictures = {}, QString* drawing = nullptr) {
        const Sandbox sandbox(programs.filePath("vexlin-sandbox"),
                              work.filePath(QString("cards-%1").arg(catalogue)), catalogue);
        const QString everyday = std::exchange(settings, sandbox.SettingsFile());
        SignIn();
        Child child(AppProgram(), AppArguments(goal), Log());
        child.WaitFor("resident", std::chrono::seconds(600));
        child.Finish();
        settings = everyday;
        if (!pictures.isEmpty()) {
            shownPictures = SavePictures(sandbox, pictures);
        }
        QHash<QString, double> values;
        for (const QString& key : keys) {
            values[key] = child.Value(key);
        }
        if (drawing != nullptr) {
            *drawing = child.Text("drawing");
        }
        return values;
    }

    /// Saves the first card pictures that the app showed, and gives their files.
    static QStringList SavePictures(const Sandbox& sandbox, const QString& folder) {
        QDir().mkpath(folder);
        const QStringList asked = sandbox.PicturesAsked().mid(0, BaselinePictures);
        if (asked.isEmpty()) {
            throw std::runtime_error("The app showed no card pictures in its collection.");
        }
        QStringList files;
        for (const QString& picture : asked) {
            files.append(
                QDir(folder).filePath(QString("%1.%2").arg(files.size()).arg(QFileInfo(picture).suffix())));
            sandbox.SavePicture(picture, files.last());
        }
        return files;
    }

    void MeasureFlinging() {
        MeasureFlingingTenThousand();
        MeasureCardsInView();
        MeasureCellBatches();
        MeasureCatalogues();
    }

    /// The fling's main-thread time and the memory after it, with the largest catalogue against the smallest.
    /// Both go to and fro: the smallest catalogue's collection is too short for the onward fling, which
    /// would reach its end within three seconds and pull at it for the rest. Each catalogue is flung a few
    /// times, the two by turns, and gives the median of its flings' values.
    void MeasureCatalogues() {
        std::vector<Fling> largestFlings;
        std::vector<Fling> smallestFlings;
        for (int turn = 0; turn < CatalogueFlings; ++turn) {
            // Each goes first in every other turn, so that a load that rises or falls meanwhile weighs on
            // both.
            const bool largestFirst = turn % 2 == 0;
            for (const bool largest : {largestFirst, !largestFirst}) {
                (largest ? largestFlings : smallestFlings)
                    .push_back(
                        FlingApp(largest ? LargestCatalogue : SmallestCatalogue, {}, "fling-to-and-fro"));
            }
        }
        const Fling largest = MedianFling(largestFlings);
        const Fling smallest = MedianFling(smallestFlings);
        Add({"That time with 100,000 cards against 1,000", largest.median / smallest.median, 1.2, Ratio,
             Against(largest.median, smallest.median) +
                 QString(", %1 frames against %2; each fling's %3 ms against %4 ms")
                     .arg(largest.frames)
                     .arg(smallest.frames)
                     .arg(EachMedian(largestFlings), EachMedian(smallestFlings))});
        Add({"Resident memory there", largest.resident / smallest.resident, 1.2, Ratio,
             QString("%1 MB against %2 MB").arg(Megabytes(largest.resident), Megabytes(smallest.resident))});
    }

    /// The median of each value over the flings of one catalogue.
    static Fling MedianFling(const std::vector<Fling>& flings) {
        const auto median = [&flings](double Fling::* value) {
            std::vector<double> values;
            for (const Fling& fling : flings) {
                values.push_back(fling.*value);
            }
            return Median(values);
        };
        return {median(&Fling::median), median(&Fling::slowest), median(&Fling::resident),
                median(&Fling::frames)};
    }

    /// The flings' medians in milliseconds, in the order flung.
    static QString EachMedian(const std::vector<Fling>& flings) {
        QStringList medians;
        for (const Fling& fling : flings) {
            medians.append(QString::number(fling.median * 1000, 'f', 3));
        }
        return medians.join('/');
    }

    void MeasureFlingingTenThousand() {
        const Fling app = FlingApp(FlungCards, work.filePath("pictures"));
        const Fling bare = FlingBareGrid();
        const std::vector<std::pair<Fling, Fling>> pairs = FlingPairs(app, bare);
        AddMainThreadFling(pairs);
        Pairs processor;
        for (const auto& [flungApp, flungBare] : pairs) {
            processor.emplace_back(flungApp.processor, flungBare.processor);
        }
        AddProcessor("Processor time a second flinging, the whole process, against the grid", 1.5, processor);
        AddFramesDrawn("Frames drawn flinging, against the bare grid", processor);
        std::printf("  The app: %s\n  The bare grid: %s\n  A frame of the app draws %s\n  A frame of the "
                    "bare grid draws %s\n",
                    qUtf8Printable(app.pace), qUtf8Printable(bare.pace), qUtf8Printable(app.drawing),
                    qUtf8Printable(bare.drawing));
        std::fflush(stdout);
    }

    /// The pair of flings given and more of the app and the bare grid by turns, each side first in every
    /// other pair, so that a machine whose state changes from one fling to the next moves a figure taken from
    /// them less than a pair alone.
    std::vector<std::pair<Fling, Fling>> FlingPairs(const Fling& app, const Fling& bare) {
        std::vector<std::pair<Fling, Fling>> pairs{{app, bare}};
        for (int pair = 1; pair < MainThreadFlingPairs; ++pair) {
            Fling flungApp;
            Fling flungBare;
            if (pair % 2 == 1) {
                flungBare = FlingBareGrid();
                flungApp = FlingApp(FlungCards);
            } else {
                flungApp = FlingApp(FlungCards);
                flungBare = FlingBareGrid();
            }
            pairs.emplace_back(flungApp, flungBare);
        }
        return pairs;
    }

    /// The main thread's time a refresh flinging, median and 99th percentile: the ratio of each pair of
    /// flings, and of those ratios the median.
    void AddMainThreadFling(const std::vector<std::pair<Fling, Fling>>& pairs) {
        std::vector<double> medians;
        std::vector<double> slowest;
        QStringList eachMedian;
        QStringList eachSlowest;
        for (const auto& [flungApp, flungBare] : pairs) {
            medians.push_back(flungApp.refreshMedian / flungBare.refreshMedian);
            slowest.push_back(flungApp.refreshSlowest / flungBare.refreshSlowest);
            eachMedian.append(Milliseconds(flungApp.refreshMedian, flungBare.refreshMedian));
            eachSlowest.append(Milliseconds(flungApp.refreshSlowest, flungBare.refreshSlowest));
        }
        const auto& [app, bare] = pairs.front();
        Add({"Main-thread time a refresh flinging 10,000 cards, median, against a bare GridView",
             Median(medians), 2, Ratio,
             QString("each pair %1 ms; in the first %2 frames against %3, a frame %4 ms")
                 .arg(eachMedian.join(", "))
                 .arg(app.frames)
                 .arg(bare.frames)
                 .arg(Milliseconds(app.median, bare.median))});
        Add({"The same at the 99th percentile", Median(slowest), 3, Ratio,
             QString("each pair %1 ms").arg(eachSlowest.join(", "))});
    }

    /// The bare grid flung as the app's collection is, with the pictures that the app showed.
    Fling FlingBareGrid() {
        Child baseline(BaselineProgram(), QStringList{"grid", QString::number(FlungCards)} + shownPictures,
                       Log());
        baseline.WaitFor("resident", std::chrono::seconds(120));
        baseline.Finish();
        QHash<QString, double> processor;
        for (const QString& key : ProcessorKeys + QStringList{"frames", "frames-shown"}) {
            processor[key] = baseline.Value(key);
        }
        return {baseline.Value("frame-median"),
                baseline.Value("frame-p99"),
                baseline.Value("resident"),
                baseline.Value("frames"),
                baseline.Value("refresh-median"),
                baseline.Value("refresh-p99"),
                Pace([&baseline](const QString& key) { return baseline.Value(key); }),
                processor,
                baseline.Text("drawing")};
    }

    /// An app's value against its baseline's, in milliseconds.
    static QString Milliseconds(double app, double bare) {
        return QString("%1/%2").arg(app * 1000, 0, 'f', 3).arg(bare * 1000, 0, 'f', 3);
    }

    /// What a collector sees of the cards while the grid is flung, in a run of its own, since looking through
    /// the cells at each frame would slow a fling that is timed: of the cells in view at each frame shown,
    /// the share that showed their own card, the card they had before, or their stand-by look.
    void MeasureCardsInView() {
        const QHash<QString, double> seen =
            FlingAppFor("shown", FlungCards,
                        {"cards-own", "cards-earlier", "cards-stand-by", "cards-pictured", "frames"});
        const auto percent = [&seen](const char* key) { return QString::number(seen[key] * 100, 'f', 1); };
        std::printf(
            "  What the cells in view showed while flung, over %g frames: their own card %s%%, the card "
            "they had before %s%%, their stand-by look %s%%; their own card's picture %s%%\n",
            seen["frames"], qUtf8Printable(percent("cards-own")), qUtf8Printable(percent("cards-earlier")),
            qUtf8Printable(percent("cards-stand-by")), qUtf8Printable(percent("cards-pictured")));
        std::fflush(stdout);
    }

    /// What a card cell of the grid costs the renderer: the draw batches of a frame while the collection is
    /// flung, over the cells shown. Cells that Qt Quick cannot draw together with their neighbours cost a
    /// batch for each of their parts, which the drawing pays for on the main thread.
    void MeasureCellBatches() {
        const QHash<QString, double> cells = FlingAppFor(
            "cells", FlungCards, {"cell-batches", "batches", "cells", "rest-batches", "rest-cells"});
        Add({"Draw batches a frame flinging the collection, for each card cell shown", cells["cell-batches"],
             2, Decimal,
             QString(
                 "%1 batches a frame over %2 cells; at rest before the fling, with its pictures, %3 over %4")
                 .arg(cells["batches"])
                 .arg(cells["cells"])
                 .arg(cells["rest-batches"])
                 .arg(cells["rest-cells"])});
    }

    /// A card with an effect turned in card detail's theater view, against a bare Quick 3D quad of its size
    /// on the screen that shows one of the card pictures that the app fetched, turned alike: in pairs, each
    /// side first in every other pair, and of each figure's ratios the median.
    void MeasureTurning() {
        Pairs pairs;
        QString appDrawing;
        QString quadDrawing;
        for (int pair = 0; pair < TurnPairs; ++pair) {
            // The quad shows the picture that the app's first turn saved.
            QHash<QString, double> app;
            QHash<QString, double> quad;
            if (pair % 2 == 0) {
                app = TurnApp(appDrawing);
                quad = TurnQuad(quadDrawing);
            } else {
                quad = TurnQuad(quadDrawing);
                app = TurnApp(appDrawing);
            }
            pairs.emplace_back(app, quad);
        }
        std::vector<double> ratios;
        QStringList each;
        for (const auto& [app, quad] : pairs) {
            ratios.push_back(app["refresh-median"] / quad["refresh-median"]);
            each.append(Milliseconds(app["refresh-median"], quad["refresh-median"]));
        }
        const auto& [app, quad] = pairs.front();
        Add({"Main-thread time a refresh turning a 3D card with an effect, against a bare Quick 3D quad",
             Median(ratios), 2, Ratio,
             QString(
                 "each pair %1 ms; in the first %2 frames against %3, a frame %4 ms, the whole process %5 s "
                 "against %6 s a frame")
                 .arg(each.join(", "))
                 .arg(app["frames"])
                 .arg(quad["frames"])
                 .arg(Milliseconds(app["frame-median"], quad["frame-median"]))
                 .arg(app["process-frame"], 0, 'f', 4)
                 .arg(quad["process-frame"], 0, 'f', 4)});
        AddProcessor("Processor time a second turning it, the whole process, against the quad", 2, pairs);
        AddFramesDrawn("Frames drawn turning it, against the quad", pairs);
        std::printf(
            "  The app: %s\n  The bare quad: %s\n  A frame of the app draws %s\n  A frame of the bare "
            "quad draws %s\n",
            qUtf8Printable(Pace([&app](const QString& key) { return app.value(key); })),
            qUtf8Printable(Pace([&quad](const QString& key) { return quad.value(key); })),
            qUtf8Printable(appDrawing), qUtf8Printable(quadDrawing));
        std::fflush(stdout);
    }

    /// The card turned in the app, on a back end of its own and a new sign-in, as each fling is. The first
    /// turn saves the picture that it showed of the card, and the card's size, for the quad; what the first
    /// turn's frame drew goes into `drawing`.
    QHash<QString, double> TurnApp(QString& drawing) {
        const Sandbox sandbox(programs.filePath("vexlin-sandbox"), work.filePath("turning"), 0);
        const QString everyday = std::exchange(settings, sandbox.SettingsFile());
        SignIn();
        Child app(AppProgram(), AppArguments("turn"), Log());
        app.WaitFor("resident", std::chrono::seconds(600));
        app.Finish();
        settings = everyday;
        if (turnedPicture.isEmpty()) {
            const QStringList asked = sandbox.PicturesAsked();
            if (asked.isEmpty()) {
                throw std::runtime_error("The app showed no card pictures in card detail.");
            }
            turnedPicture = work.filePath("turned-card." + QFileInfo(asked.last()).suffix());
            sandbox.SavePicture(asked.last(), turnedPicture);
            turnedSize = {app.Value("card-width"), app.Value("card-height")};
            drawing = app.Text("drawing");
        }
        return TurnValues(app);
    }

    /// The bare quad turned alike, showing the picture that the app's first turn saved.
    QHash<QString, double> TurnQuad(QString& drawing) {
        Child quad(BaselineProgram(),
                   {"turn", QString::number(turnedSize.width()), QString::number(turnedSize.height()),
                    turnedPicture},
                   Log());
        quad.WaitFor("resident", std::chrono::seconds(120));
        quad.Finish();
        if (drawing.isEmpty()) {
            drawing = quad.Text("drawing");
        }
        return TurnValues(quad);
    }

    /// What a turn's figures are taken from.
    static QHash<QString, double> TurnValues(const Child& child) {
        QHash<QString, double> values;
        for (const QString& key :
             QStringList{"refresh-median", "frame-median", "process-frame", "frames", "frames-shown"} +
                 PaceKeys + ProcessorKeys) {
            values[key] = child.Value(key);
        }
        return values;
    }

    /// The whole process's processor time a second against its baseline's: of the ratios of the pairs, the
    /// median, with what each thread of that pair spent.
    void AddProcessor(const QString& name, double budget, const Pairs& pairs) {
        std::vector<double> ratios;
        QStringList each;
        for (const auto& [app, bare] : pairs) {
            ratios.push_back(app["process-per-second"] / bare["process-per-second"]);
            each.append(Ratio(ratios.back()));
        }
        const std::size_t median = MedianIndex(ratios);
        const auto& [app, bare] = pairs[median];
        Add({name, ratios[median], budget, Ratio,
             QString("each pair %1; in the median one, the app ").arg(each.join(", ")) +
                 Processor([&app](const QString& key) { return app.value(key); }) + "; the baseline " +
                 Processor([&bare](const QString& key) { return bare.value(key); })});
    }

    /// The frames that the display showed against the baseline's, which must be close either way: the
    /// processor time a second of fewer frames would cost less. Of the ratios of the pairs, the median.
    void AddFramesDrawn(const QString& name, const Pairs& pairs) {
        std::vector<double> ratios;
        QStringList each;
        for (const auto& [app, bare] : pairs) {
            ratios.push_back(app["frames-shown"] / bare["frames-shown"]);
            each.append(QString("%1 shown against %2, of %3 swapped against %4")
                            .arg(app["frames-shown"])
                            .arg(bare["frames-shown"])
                            .arg(app["frames"])
                            .arg(bare["frames"]));
        }
        Add({name, Median(ratios), 1 + FramesLeeway, Ratio,
             QString("frames at 60 Hz, each pair %1").arg(each.join("; ")), 1 - FramesLeeway});
    }

    void MeasureRecordReading() {
        const RecordReading reading = RecordReading::Measure();
        Add({"A 150-card answer into records, against parsing it alone",
             reading.intoRecords / reading.parsingAlone, 2, Ratio,
             Against(reading.intoRecords, reading.parsingAlone)});
    }

    void Add(Figure figure) {
        std::printf("%-62s %8s %8s  %-4s  %s\n", qUtf8Printable(figure.name),
                    qUtf8Printable(figure.show(figure.value)), qUtf8Printable(figure.Budget()),
                    figure.Holds() ? "ok" : "over", qUtf8Printable(figure.note));
        std::fflush(stdout);
        figures.push_back(std::move(figure));
    }

    QString settings;
    /// The files of the card pictures that the app showed while it was flung.
    QStringList shownPictures;
    /// The picture of the card that the app turned, and its size on the screen, for the quad.
    QString turnedPicture;
    QSizeF turnedSize;
    QDir work;
    QDir programs;
    std::vector<Figure> figures;
};

int Usage() {
    std::fputs(
        "Usage: vexlin-bench run WORK_FOLDER | app GOAL ... | reading | launching WORK_FOLDER | turning "
        "WORK_FOLDER | flinging WORK_FOLDER | catalogues WORK_FOLDER | cells WORK_FOLDER | shown WORK_FOLDER "
        "| "
        "still WORK_FOLDER "
        "| opening WORK_FOLDER | "
        "rounds WORK_FOLDER [COUNT]\n",
        stderr);
    return UsageError;
}

} // namespace
} // namespace Vexlin::Bench

int main(int argc, char** argv) {
    using namespace Vexlin::Bench;
    const QStringList arguments(argv + 1, argv + argc);
    if (arguments.value(0) == "app") {
        return RunApp(argc, argv, arguments.mid(1));
    }
    const QCoreApplication application(argc, argv);
    if (arguments.value(0) == "reading") {
        const RecordReading reading = RecordReading::Measure();
        std::printf("into records %.6f s, of which parsing %.6f s; parsing alone %.6f s\n",
                    reading.intoRecords, reading.parsingFlat, reading.parsingAlone);
        return 0;
    }
    const QString mode = arguments.value(0);
    const bool alone = mode == "still" || mode == "opening" || mode == "rounds";
    const bool counted = mode == "rounds" && arguments.size() == 3;
    const int rounds = counted ? arguments[2].toInt() : Rounds;
    const bool known =
        QStringList{"run", "launching", "turning", "flinging", "catalogues", "cells", "shown"}.contains(
            mode) ||
        alone;
    if (!known || rounds <= 0 || (arguments.size() != 2 && !counted)) {
        return Usage();
    }
    try {
        Run run(arguments[1]);
        if (alone) {
            return run.MeasureAlone(mode, rounds);
        }
        if (mode == "launching") {
            return run.MeasureLaunchesAlone();
        }
        if (mode == "turning") {
            return run.MeasureTurningAlone();
        }
        if (mode == "cells") {
            return run.MeasureCellBatchesAlone();
        }
        if (mode == "catalogues") {
            return run.MeasureCataloguesAlone();
        }
        if (mode == "shown") {
            return run.MeasureCardsInViewAlone();
        }
        return mode == "flinging" ? run.MeasureFlingingAlone() : run.Measure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The benchmark failed: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
