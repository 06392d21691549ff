// The plain Qt scenes that the benchmark holds the app against: nothing of the app's own, only Qt Quick,
// drawn the way the app draws.
//
//   vexlin-bench-baseline empty                      an empty window
//   vexlin-bench-baseline grid COUNT FOLDER PICTURES a GridView of COUNT cards, whose pictures are
//   FOLDER/0.png
//                                                    to PICTURES-1, flung as the app's grid is
//
// It speaks the benchmark's protocol on standard output: see tests/bench/FrameProbe.h.

#include "tests/bench/FrameProbe.h"

#include <QGuiApplication>
#include <QQmlEngine>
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

} // namespace

int main(int argc, char** argv) {
    // As the app's engine has it: one thread draws, the main one.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const QString scene = arguments.value(0);
    if (scene != "empty" && (scene != "grid" || arguments.size() < 3)) {
        std::fputs("Usage: vexlin-bench-baseline empty | grid COUNT PICTURE...\n", stderr);
        return UsageError;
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
    }
    view.setSource(Scene(scene == "empty" ? "Empty" : "Grid"));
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
    }
    view.show();
    return QGuiApplication::exec();
}
