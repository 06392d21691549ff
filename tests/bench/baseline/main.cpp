// The plain Qt scenes that the benchmark holds the app against: nothing of the app's own, only Qt Quick,
// drawn the way the app draws.
//
//   vexlin-bench-baseline empty                      an empty window
//   vexlin-bench-baseline grid COUNT FOLDER PICTURES a GridView of COUNT cards, whose pictures are
//   FOLDER/0.png
//                                                    to PICTURES-1, flung as the app's grid is
//   vexlin-bench-baseline turn WIDTH HEIGHT PICTURE  a Quick 3D quad of WIDTH x HEIGHT pixels showing
//                                                    PICTURE, turned by a drag as the app's 3D card is
//
// It speaks the benchmark's protocol on standard output: see tests/bench/FrameProbe.h.

#include "tests/bench/FrameProbe.h"
#include "tests/bench/Painting.h"

#include <QGuiApplication>
#include <QHash>
#include <QQmlEngine>
#include <QQuick3D>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

namespace {

constexpr QSize PhoneSize{450, 974};
constexpr int UsageError = 2;

QUrl Scene(const QString& name) {
    return QUrl::fromLocalFile(QString(VEXLIN_BASELINE_SCENES) + '/' + name + ".qml");
}

bool ValidArguments(const QStringList& arguments) {
    const QString& scene = arguments.value(0);
    return scene == "empty" || (scene == "grid" && arguments.size() >= 3) ||
           (scene == "turn" && arguments.size() == 4);
}

} // namespace

int main(int argc, char** argv) {
    // As the app draws: on a thread of its own, which leaves the main thread the syncing. Drawing on one
    // side alone, a ratio would hold the drawing on the other.
    qputenv("QSG_RENDER_LOOP", "threaded");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const QString scene = arguments.value(0);
    if (!ValidArguments(arguments)) {
        std::fputs("Usage: vexlin-bench-baseline empty | grid COUNT PICTURE... | turn WIDTH HEIGHT PICTURE\n",
                   stderr);
        return UsageError;
    }
    if (scene == "turn") {
        // What Quick 3D asks of a window that shows it.
        QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
    }

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(PhoneSize);
    if (scene == "grid") {
        QVariantList pictures;
        for (const QString& file : arguments.mid(2)) {
            pictures.append(QUrl::fromLocalFile(file));
        }
        view.setInitialProperties({{"count", arguments.value(1).toInt()}, {"pictures", pictures}});
    } else if (scene == "turn") {
        view.setInitialProperties({{"cardWidth", arguments[1].toDouble()},
                                   {"cardHeight", arguments[2].toDouble()},
                                   {"picture", QUrl::fromLocalFile(arguments[3])}});
    }
    static const QHash<QString, QString> scenes{{"empty", "Empty"}, {"grid", "Grid"}, {"turn", "Turn"}};
    view.setSource(Scene(scenes.value(scene)));
    if (view.status() != QQuickView::Ready) {
        return EXIT_FAILURE;
    }
    using Vexlin::Bench::FrameProbe;
    FrameProbe probe(&view);
    if (scene == "empty") {
        probe.firstFrame = [] { FrameProbe::Finish(); };
    } else if (scene == "grid") {
        probe.firstFrame = [&probe] {
            QTimer::singleShot(FrameProbe::SettleMilliseconds, &probe,
                               [&probe] { probe.Fling(FrameProbe::FlingSeconds); });
        };
    } else if (scene == "turn") {
        probe.firstFrame = [&probe] {
            QTimer::singleShot(FrameProbe::SettleMilliseconds, &probe,
                               [&probe] { probe.Turn(FrameProbe::TurnSeconds); });
        };
    }
    if (scene != "empty") {
        probe.measured = [&view] {
            FrameProbe::ReportText("drawing", Vexlin::Bench::DescribePainting(&view));
        };
    }
    view.show();
    return QGuiApplication::exec();
}
