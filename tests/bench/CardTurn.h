#pragma once

#include "engine/rendering/LayerDraws.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace Vexlin::Collection {
class CollectionListController;
} // namespace Vexlin::Collection

namespace Vexlin::Bench {

class FrameProbe;

/// What a frame's drawing was made of, as the rasteriser fills it: the window, each camera that draws (onto
/// the screen, through a smoothing layer of its own, or into a texture), the items that draw through a layer
/// of their own, and how often each texture drew a frame over the frames counted.
QString DescribeDrawing(const std::pair<int, std::vector<LayerDraws::Count>>& counted);

/// Leads the running app, signed in and on its home screen, to a card with an effect in card detail's 3D
/// stage, as a user gets there: the collection opens, its pages are leafed through to one that holds a card
/// that shows an effect, its grid is scrolled to that card, the card is tapped, and the theater button is
/// pressed. Then the card is turned with the mouse while `frames` measures, and its size on the screen is
/// reported first ("card-width", "card-height", in pixels), for the baseline's quad.
class CardTurn : public QObject {
public:
    explicit CardTurn(FrameProbe& frames);

    void Start();

private:
    enum class Stage { Waiting, OpeningCollection, ScrollingToCard, OpeningDetail, OpeningTheater, Settling };

    void OnFrameEnded();
    /// No navigation under way, and no answer awaited for a few frames.
    bool Settled() const;
    void InCollection();
    void TapChosenCard();
    void InDetail();
    void InTheater();
    void Turn();
    void DescribeWait(const QStringList& outstanding) const;
    void Fail(const char* why);
    void Next(Stage next);

    FrameProbe& frames;
    Stage stage = Stage::Waiting;
    int quietFrames = 0;
    /// Frames spent in the current stage, against a stage that never ends.
    int stageFrames = 0;
    /// The page of the collection that was looked through last, and how many have been.
    QPointer<Collection::CollectionListController> pageLookedAt;
    int pagesLookedAt = 0;
    /// The grid's index of the card to turn.
    int chosen = -1;
};

} // namespace Vexlin::Bench
