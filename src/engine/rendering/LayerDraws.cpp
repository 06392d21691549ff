/*
 * Updates a layer's texture at most once between two calls of `FrameDrawn`, and tallies those
 * updates while a count runs. `DrawOnce` marks layers in a set that `FrameDrawn` empties; the set
 * has no lock, so both must be called on one thread. The tally is shared with other threads,
 * behind a mutex and an atomic flag.
 */
#include "engine/rendering/LayerDraws.h"

#include <QHash>
#include <QMutex>
#include <QSGDynamicTexture>
#include <QSet>

#include <atomic>

namespace Vexlin::LayerDraws {
namespace {

QSet<const QSGDynamicTexture*>& DrawnThisFrame() {
    static QSet<const QSGDynamicTexture*> drawn;
    return drawn;
}

/// A count of the drawings, which the thread that draws keeps and another reads.
struct Tally {
    QMutex lock;
    std::atomic<bool> counting = false;
    int frames = 0;
    QHash<const QSGDynamicTexture*, QString> described;
    std::vector<std::pair<const QSGDynamicTexture*, Count>> layers;
};

// Created on first use and never deleted, so that a thread still drawing while the program's
// statics are destroyed finds it valid.
Tally& Counted() {
    static auto* const tally = new Tally;
    return *tally;
}

void CountDrawing(const QSGDynamicTexture* layer) {
    Tally& tally = Counted();
    const QMutexLocker locked(&tally.lock);
    auto counted = std::ranges::find(tally.layers, layer, &std::pair<const QSGDynamicTexture*, Count>::first);
    if (counted == tally.layers.end()) {
        tally.layers.push_back({layer, {tally.described.value(layer, "a layer"), 0}});
        // Found anew, because `push_back` may have moved the list and left the old iterator
        // dangling.
        counted = tally.layers.end() - 1;
    }
    ++counted->second.draws;
}

} // namespace

void DrawOnce(QSGDynamicTexture* layer) {
    if (layer == nullptr || DrawnThisFrame().contains(layer)) {
        return;
    }
    // Marked first: a layer that paints over its last picture shows that picture inside its own drawing,
    // and that surface must not start the drawing again.
    DrawnThisFrame().insert(layer);
    // `updateTexture` stands first because it does the drawing, counted or not; an update that
    // returns false is not tallied.
    if (layer->updateTexture() && Counting()) {
        CountDrawing(layer);
    }
}

void FrameDrawn() {
    DrawnThisFrame().clear();
    if (Counting()) {
        Tally& tally = Counted();
        const QMutexLocker locked(&tally.lock);
        ++tally.frames;
    }
}

void StartCounting() {
    Tally& tally = Counted();
    const QMutexLocker locked(&tally.lock);
    tally.frames = 0;
    tally.layers.clear();
    tally.counting = true;
}

std::pair<int, std::vector<Count>> StopCounting() {
    Tally& tally = Counted();
    const QMutexLocker locked(&tally.lock);
    tally.counting = false;
    std::vector<Count> layers;
    for (auto& [layer, count] : tally.layers) {
        layers.push_back(std::move(count));
    }
    tally.layers.clear();
    tally.described.clear();
    return {std::exchange(tally.frames, 0), std::move(layers)};
}

void Describe(const QSGDynamicTexture* layer, const QString& description) {
    Tally& tally = Counted();
    const QMutexLocker locked(&tally.lock);
    tally.described.insert(layer, description);
    // `CountDrawing` looks a description up only at a layer's first drawing, so an entry made
    // before this call is renamed here.
    for (auto& [counted, count] : tally.layers) {
        if (counted == layer) {
            count.layer = description;
        }
    }
}

bool Counting() {
    return Counted().counting;
}

} // namespace Vexlin::LayerDraws
