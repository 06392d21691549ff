#include "tests/bench/CardTurn.h"

#include "tests/bench/AppRun.h"

#include "cards/inspect/InspectModeManager.h"
#include "cards/views/MainCollectibleView.h"
#include "engine/controls/Selectable.h"
#include "engine/geometry/ScreenSpace.h"
#include "engine/objects/Engine.h"
#include "engine/rendering/LayerDraws.h"
#include "engine/rendering/Material.h"
#include "engine/space/Camera.h"
#include "engine/space/EnabledList.h"
#include "engine/space/Renderer.h"
#include "engine/tasks/PendingWork.h"
#include "engine/time/FrameLoop.h"
#include "features/collection/presentation/CollectionListController.h"
#include "features/collection/presentation/CollectionListView.h"
#include "features/collection/presentation/detail/CollectibleDetailController.h"
#include "features/collection/presentation/detail/MeshCollectibleDetailView.h"
#include "platform/http/HttpClient.h"
#include "tests/bench/FrameProbe.h"
#include "tests/bench/Painting.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/scrollbars/PreviewScrollbarNode.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTimer>
#include <private/qquickitem_p.h>

#include <cstdio>
#include <limits>

namespace Vexlin::Bench {
namespace {

using CollectibleDetail::MeshCollectibleDetailView;

/// A screen has settled once this many frames in a row have had no transfer under way, pictures included.
constexpr int QuietFrames = 10;
/// How long any stage may take before the run gives up, in frames.
constexpr int StagePatienceFrames = 1800;
/// From a jump of the grid, or a swipe of its pages, until the cells have their cards, in frames.
constexpr int ScrollFrames = 30;
/// Effects that show only under a finger, which a turn does not give them.
constexpr auto TouchEffectPrefix = "touch";

/// The controller of the collection's shown page of cards.
Collection::CollectionListController* ShownCollectionPage() {
    QQuickItem* grid = Shown(Engine::Stage(), "CollectionGrid");
    QQuickItem* page = grid != nullptr ? grid->parentItem() : nullptr;
    return page != nullptr
               ? page->findChild<Collection::CollectionListController*>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
}

/// The stops of the strip over the collection's pages, one for each page, from the left.
QList<QQuickItem*> CategoryStops() {
    QList<QQuickItem*> stops;
    QList<QQuickItem*> pending{Shown(Engine::Stage(), "CategoryStrip")};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        if (item == nullptr || !item->isVisible()) {
            continue;
        }
        if (item->findChild<PreviewScrollbarNode*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) {
            stops.append(item);
        }
        pending += item->childItems();
    }
    std::ranges::sort(stops, {}, [](const QQuickItem* stop) { return Middle(stop).x(); });
    return stops;
}

/// The card detail screen's 3D stage, once it shows.
MeshCollectibleDetailView* DetailStage() {
    QQuickItem* stage = Shown(Engine::Stage(), "MeshStageWorld");
    return stage != nullptr ? stage->findChild<MeshCollectibleDetailView*>() : nullptr;
}

/// Whether a button would take a press: card detail holds its buttons back while the card rises into view.
bool Usable(QQuickItem* button) {
    const auto* control = qobject_cast<const Selectable*>(button);
    return control != nullptr && control->IsInteractable();
}

/// The card in the middle of the carousel, once it has loaded.
Ref<Collectibles::CollectibleController> CentredCard(const MeshCollectibleDetailView& stage) {
    const Ref<Collectibles::CollectibleController> card =
        stage.GetCollectibleWithTransform(stage.CurrentSelectedTransform());
    return card && card->LoadedSuccessfully() ? card : Ref<Collectibles::CollectibleController>();
}

/// The templates of the effects that the card shows without a finger on it.
QStringList ShownEffects(const Collectibles::CollectibleModelPtr& card) {
    if (!card || !card->Vfx()) {
        return {};
    }
    QStringList effects;
    const Collectibles::CollectibleVfxModel& vfx = *card->Vfx();
    for (const int channel : vfx.Channels()) {
        const Collectibles::VfxChannelModel* effectsOfChannel = vfx.TryGetChannel(channel);
        if (effectsOfChannel == nullptr) {
            continue;
        }
        for (const Collectibles::VfxDataModelPtr& data : effectsOfChannel->VfxData()) {
            if (data && !data->Template().isEmpty() && !data->Template().startsWith(TouchEffectPrefix)) {
                effects.append(data->Template());
            }
        }
    }
    return effects;
}

/// The rectangle, in the window's pixels, that the inspected card covers.
QRectF InspectedCardOnScreen(const Camera& camera) {
    const InspectMode::InspectModeItem* item = InspectMode::InspectModeManager::Instance()->ActiveItem();
    if (item == nullptr) {
        return {};
    }
    double left = std::numeric_limits<double>::max();
    double top = left;
    double right = std::numeric_limits<double>::lowest();
    double bottom = right;
    for (const Vector3 corner : item->GetInspectableBounds().GetCorners()) {
        const Vector3 onScreen = camera.WorldToScreenPoint(corner);
        const QPointF pixel = ScreenSpace::ToWindow({onScreen.x, onScreen.y});
        left = std::min(left, pixel.x());
        right = std::max(right, pixel.x());
        top = std::min(top, pixel.y());
        bottom = std::max(bottom, pixel.y());
    }
    return {QPointF(left, top), QPointF(right, bottom)};
}

/// The cameras of the items under `root`, which hold them as their children: a scene's roots hang under the
/// stage as items alone.
QList<const Camera*> CamerasUnder(const QQuickItem* root) {
    QList<const Camera*> cameras;
    QList<const QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        const QQuickItem* item = pending.takeLast();
        for (const Camera* camera : item->findChildren<Camera*>(QString(), Qt::FindDirectChildrenOnly)) {
            cameras.append(camera);
        }
        for (const QQuickItem* child : item->childItems()) {
            pending.append(child);
        }
    }
    return cameras;
}

/// The surfaces that a camera drawing onto the screen fills, each as its renderer and shader, and those of
/// the renderers that it would draw but that are left out for now.
QString DescribeSurfaces(const Camera& camera) {
    QStringList drawn;
    QStringList leftOut;
    for (const Renderer* renderer : EnabledList<Renderer>::All()) {
        if (!camera.Sees(renderer->Item())) {
            continue;
        }
        const QString name =
            renderer->Item()->objectName().isEmpty() ? QString("a mesh") : renderer->Item()->objectName();
        if (renderer->IsLeftOut()) {
            for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
                const Ref<Material> material = renderer->SharedMaterial(slot);
                leftOut.append(
                    QString("%1 %2").arg(name, material ? material->ShaderName() : QString("Unlit")));
            }
            continue;
        }
        // A sheet whose light a face draws in its own pass has no surface of its own: the face names its
        // shader.
        for (const Surface& surface : renderer->Surfaces(QMatrix4x4())) {
            drawn.append(QString("%1 %2").arg(name, surface.shader     ? surface.shader->Name()
                                                    : surface.material ? surface.material->ShaderName()
                                                                       : QString("Unlit")));
        }
    }
    return QString(", drawing %1 (left out: %2)")
        .arg(drawn.isEmpty() ? QString("nothing") : drawn.join(", "))
        .arg(leftOut.isEmpty() ? QString("none") : leftOut.join(", "));
}

/// The items of the window that draw through a layer of their own (a smoothed camera's picture, a mask), with
/// the layer's size in pixels and its samples.
QString DescribeItemLayers(const QQuickWindow* window) {
    QStringList layers;
    QList<QQuickItem*> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        if (!item->isVisible()) {
            continue;
        }
        const QQuickItemPrivate* const inside = QQuickItemPrivate::get(item);
        if (inside->extra.isAllocated() && inside->extra->layer != nullptr &&
            inside->extra->layer->enabled()) {
            const QSizeF pixels =
                item->mapRectToScene(item->boundingRect()).size() * window->devicePixelRatio();
            QString holder;
            for (const QQuickItem* above = item; above != nullptr && holder.isEmpty();
                 above = above->parentItem()) {
                holder = above->objectName();
            }
            layers.append(QString("%1x%2 with %3 samples under %4")
                              .arg(qRound(pixels.width()))
                              .arg(qRound(pixels.height()))
                              .arg(inside->extra->layer->samples())
                              .arg(holder.isEmpty() ? QString("an item") : holder));
        }
        pending += item->childItems();
    }
    return layers.isEmpty() ? QString("none") : layers.join(", ");
}

} // namespace

QString DescribeDrawing(const std::pair<int, std::vector<LayerDraws::Count>>& counted) {
    const auto& [drawnFrames, layers] = counted;
    const QQuickWindow* const window = Engine::Window();
    const QSize pixels = window->size() * window->devicePixelRatio();
    QStringList parts{QString("the window's %1x%2 pixels").arg(pixels.width()).arg(pixels.height())};
    if (drawnFrames > 0) {
        parts.first().prepend(QString("%1 frames drawn into ").arg(drawnFrames));
    }
    QStringList cameras;
    for (const Camera* camera : CamerasUnder(Engine::Window()->contentItem())) {
        if (!camera->IsActiveAndEnabled()) {
            continue;
        }
        const QQuickItem* const holder = qobject_cast<const QQuickItem*>(camera->parent());
        const QString name = holder != nullptr ? holder->objectName() : QString();
        const Vector2 size = camera->PictureSize();
        QString where = "onto the screen";
        if (camera->TargetTexture()) {
            const QSize texture = camera->TargetTexture()->Size();
            where = QString("into a texture of %1x%2").arg(texture.width()).arg(texture.height());
        } else if (camera->SmoothsOutlines()) {
            where = QString("onto the screen, its surfaces smoothing their own outlines");
        } else if (Camera::AntiAliasing() > 1) {
            where = QString("onto the screen, smoothed through a layer with %1 samples")
                        .arg(Camera::AntiAliasing());
        }
        if (!camera->TargetTexture() && camera->PointerSurface() != nullptr) {
            where += DescribeSurfaces(*camera);
        }
        cameras.append(QString("%1 (%2x%3) %4")
                           .arg(name.isEmpty() ? QString("a camera") : name)
                           .arg(int(size.x))
                           .arg(int(size.y))
                           .arg(where));
    }
    parts.append("cameras: " + (cameras.isEmpty() ? QString("none") : cameras.join(", ")));
    parts.append("layers of items: " + DescribeItemLayers(window));
    QStringList textures;
    for (const LayerDraws::Count& layer : layers) {
        textures.append(QString("%1 drawn %2 a frame")
                            .arg(layer.layer)
                            .arg(double(layer.draws) / std::max(1, drawnFrames), 0, 'f', 2));
    }
    parts.append("textures: " + (textures.isEmpty() ? QString("none drawn") : textures.join(", ")));
    return parts.join("; ");
}

CardTurn::CardTurn(FrameProbe& frames) : frames(frames) {
    FrameLoop::Ending.Add(this, [this] { OnFrameEnded(); });
}

void CardTurn::Start() {
    Next(Stage::OpeningCollection);
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetLocalUserCollectionScreen({}),
                                    {.clearStack = true});
}

void CardTurn::Next(Stage next) {
    stage = next;
    stageFrames = 0;
    quietFrames = 0;
}

void CardTurn::OnFrameEnded() {
    if (stage == Stage::Waiting || stage == Stage::Settling) {
        return;
    }
    const QStringList outstanding = PendingWork::Outstanding();
    const bool transferring = std::ranges::any_of(
        outstanding, [](const QString& work) { return work.startsWith(HttpClient::WorkLabel); });
    quietFrames = transferring ? 0 : quietFrames + 1;
    if (DismissGuide() || DismissGuideTip()) {
        quietFrames = 0;
        return;
    }
    if (++stageFrames > StagePatienceFrames) {
        DescribeWait(outstanding);
        Fail("it stayed too long on one step");
        return;
    }
    switch (stage) {
    case Stage::OpeningCollection:
        InCollection();
        break;
    case Stage::ScrollingToCard:
        TapChosenCard();
        break;
    case Stage::OpeningDetail:
        InDetail();
        break;
    case Stage::OpeningTheater:
        InTheater();
        break;
    default:
        break;
    }
}

bool CardTurn::Settled() const {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    return navigation && !navigation->Navigating() && quietFrames >= QuietFrames;
}

/// Once a page of the collection has its first cards, scrolls its grid to the first that shows an effect;
/// without one, taps the strip's next stop, as the pages of the rarer parallels follow the base cards.
void CardTurn::InCollection() {
    Collection::CollectionListController* page = ShownCollectionPage();
    if (stageFrames < ScrollFrames || !Settled() || page == nullptr || page == pageLookedAt ||
        Shown(Engine::Stage(), "CollectibleThumbnail") == nullptr) {
        return;
    }
    const QList<Collectibles::CollectibleModelPtr> cards = page->GetAllModels();
    const auto found = std::ranges::find_if(
        cards, [](const Collectibles::CollectibleModelPtr& card) { return !ShownEffects(card).isEmpty(); });
    if (found == cards.end()) {
        const QList<QQuickItem*> stops = CategoryStops();
        if (++pagesLookedAt >= stops.size()) {
            Fail("no page of the collection shows a card with an effect");
            return;
        }
        pageLookedAt = page;
        FrameProbe::Click(Engine::Window(), Middle(stops[pagesLookedAt]));
        Next(Stage::OpeningCollection);
        return;
    }
    chosen = int(found - cards.begin());
    std::fprintf(stderr, "Turning the collection's card %d, %s, with the effects %s.\n", chosen,
                 qUtf8Printable((*found)->FullName()), qUtf8Printable(ShownEffects(*found).join(", ")));
    page->ListView()->ScrollToIndex(chosen);
    Next(Stage::ScrollingToCard);
}

void CardTurn::TapChosenCard() {
    Collection::CollectionListController* page = ShownCollectionPage();
    if (stageFrames < ScrollFrames || !Settled() || page == nullptr || page->Helper() == nullptr) {
        return;
    }
    for (const Ref<Collectibles::CollectibleController>& card : page->Helper()->GetCollectiblesWithIndex()) {
        const Ref<SceneObject> object = card ? SceneObject::Of(card.Get()) : Ref<SceneObject>();
        if (!object || page->Helper()->GetIndexFromController(card) != chosen) {
            continue;
        }
        if (QQuickItem* thumbnail = Shown(object->Item(), "CollectibleThumbnail")) {
            FrameProbe::Click(Engine::Window(), Middle(thumbnail));
            Next(Stage::OpeningDetail);
            return;
        }
    }
}

void CardTurn::InDetail() {
    const MeshCollectibleDetailView* detail = DetailStage();
    if (detail == nullptr || !Settled() || Shown(Engine::Stage(), "Mode") == nullptr) {
        return;
    }
    const Ref<Collectibles::CollectibleController> card = CentredCard(*detail);
    if (!card) {
        return;
    }
    QQuickItem* theater = Shown(Engine::Stage(), "Theater");
    if (ShownEffects(card->GetModel()).isEmpty() || theater == nullptr) {
        Fail("card detail shows no card with an effect, or no theater button");
        return;
    }
    // A collector presses it once it no longer shows dimmed.
    if (!Usable(theater)) {
        return;
    }
    FrameProbe::Click(Engine::Window(), Middle(theater));
    Next(Stage::OpeningTheater);
}

void CardTurn::InTheater() {
    const Ref<InspectMode::InspectModeManager> inspect = InspectMode::InspectModeManager::Instance();
    if (!inspect || !inspect->IsOpen() || inspect->IsTransitioning() || !Settled() ||
        Shown(Engine::Stage(), "InspectExit") == nullptr) {
        return;
    }
    Next(Stage::Settling);
    QTimer::singleShot(FrameProbe::SettleMilliseconds, this, [this] { Turn(); });
}

void CardTurn::Turn() {
    // Inspect mode's guide may show its first step while the theater settles, and points at its mode button
    // once that step has been pressed: neither is left over the card that is measured.
    if (DismissGuide() || DismissGuideTip()) {
        Next(Stage::OpeningTheater);
        return;
    }
    const MeshCollectibleDetailView* detail = DetailStage();
    const Ref<Camera> camera = detail != nullptr ? detail->SceneCamera() : Ref<Camera>();
    if (!camera) {
        Fail("the theater view has no camera");
        return;
    }
    const QRectF card = InspectedCardOnScreen(*camera);
    FrameProbe::Report("card-width", card.width());
    FrameProbe::Report("card-height", card.height());
    stage = Stage::Waiting;
    LayerDraws::StartCounting();
    frames.measured = [] {
        FrameProbe::ReportText("drawing", DescribeDrawing(LayerDraws::StopCounting()) + "; " +
                                              DescribePainting(Engine::Window()));
    };
    frames.Turn(FrameProbe::TurnSeconds);
}

/// What the stage that took too long was waiting for, for the children's log.
void CardTurn::DescribeWait(const QStringList& outstanding) const {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    const MeshCollectibleDetailView* detail = DetailStage();
    const Ref<InspectMode::InspectModeManager> inspect = InspectMode::InspectModeManager::Instance();
    std::fprintf(stderr,
                 "Waiting in step %d: navigating %d, quiet frames %d, detail %d, mode %d, centred card %d, "
                 "theater %d, inspect open %d, inspect moving %d, exit %d.\n",
                 int(stage), navigation && navigation->Navigating(), quietFrames, detail != nullptr,
                 Shown(Engine::Stage(), "Mode") != nullptr, detail != nullptr && CentredCard(*detail),
                 Shown(Engine::Stage(), "Theater") != nullptr, inspect && inspect->IsOpen(),
                 inspect && inspect->IsTransitioning(), Shown(Engine::Stage(), "InspectExit") != nullptr);
    for (const QString& work : outstanding) {
        std::fprintf(stderr, "  under way: %s\n", qUtf8Printable(work));
    }
}

void CardTurn::Fail(const char* why) {
    std::fprintf(stderr, "The 3D card cannot be turned: %s.\n", why);
    stage = Stage::Waiting;
    QCoreApplication::exit(EXIT_FAILURE);
}

} // namespace Vexlin::Bench
