#include "engine/space/Camera.h"

#include "engine/geometry/ScreenSpace.h"
#include "engine/objects/Engine.h"
#include "engine/rendering/SurfaceMaterial.h"
#include "engine/space/Light.h"
#include "engine/space/Transform.h"
#include "engine/time/FrameLoop.h"

#include <private/qquickitem_p.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace Vexlin {
namespace {

/// Depths are squeezed between two whole z values, which canvases use for their sort orders.
constexpr double DepthToZ = 0.001;
constexpr double BetweenOrders = 0.5;

int antiAliasing = 0;

/// Smoothing needs a texture of its own between the view and the screen.
void ApplyAntiAliasing(QQuickItem& view, int samples) {
    QQuickItemLayer* layer = QQuickItemPrivate::get(&view)->layer();
    // Every camera comes here at every frame, most of them drawing straight to the screen or not at all; only
    // a layer that draws needs its size, which it is given before it is turned on.
    if (samples > 1) {
        const QSizeF pixels =
            view.mapRectToScene(view.boundingRect()).size() * Engine::Window()->devicePixelRatio();
        layer->setSize(pixels.toSize());
    }
    layer->setSamples(samples);
    layer->setSmooth(true);
    layer->setEnabled(samples > 1);
}

/// A smoothed picture's part grows and shrinks by this many pixels at a time: the layer is made again at
/// each change of its size, and a turning card would change it at every frame.
constexpr double SmoothedStep = 32;
/// A smoothed part is kept while what the surfaces need of it is at least this share of its area.
constexpr double KeptShare = 0.6;
/// Of a unit, for parts placed on the same steps.
constexpr double Tolerance = 0.01;

/// The part of the item that the surfaces cover, in its units, or nothing when none does. The whole of
/// `whole` when a surface reaches behind the camera, whose place on the item cannot be told.
QRectF Covered(const std::vector<Surface>& surfaces, const QRectF& whole) {
    double left = std::numeric_limits<double>::max();
    double top = left;
    double right = std::numeric_limits<double>::lowest();
    double bottom = right;
    for (const Surface& surface : surfaces) {
        if (!surface.mesh) {
            continue;
        }
        const Bounds& bounds = surface.mesh->GetBounds();
        for (int corner = 0; corner < Bounds::CornerCount; ++corner) {
            const QVector4D at = surface.toItem * QVector4D(bounds.Corner(corner).ToQt(), 1);
            if (at.w() <= 0) {
                return whole;
            }
            left = std::min(left, double(at.x() / at.w()));
            right = std::max(right, double(at.x() / at.w()));
            top = std::min(top, double(at.y() / at.w()));
            bottom = std::max(bottom, double(at.y() / at.w()));
        }
    }
    return left > right ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom)).intersected(whole);
}

/// Whether a surface covers, as it fades along its outline, one drawn before it on the same mesh: each pixel
/// of the rim would then show a share of the one under it, which a layer of many samples does not.
bool CoversAnotherOnItsMesh(std::span<const Surface> drawnBefore, const Surface& surface) {
    const Material::BlendMode blend = SurfaceMaterial::BlendOf(surface);
    return (blend == Material::BlendMode::Transparency || blend == Material::BlendMode::Opaque) &&
           std::ranges::any_of(drawnBefore, [&surface](const Surface& under) {
               return under.mesh == surface.mesh && under.toItem == surface.toItem;
           });
}

/// Whether a face turns towards the camera: the camera lies on the side of its plane that its normal points
/// to.
bool FacesTheCamera(const Surface& face) {
    const MeshVertex& corner = face.mesh->Vertices().first();
    const QVector3D camera = face.toWorld.inverted().map(face.cameraPosition.toVector3D());
    return QVector3D::dotProduct(corner.normal.ToQt(), camera - corner.position.ToQt()) > 0;
}

/// Whether a rim is drawn after a face of its card that turns towards the camera. The rim reaches on under
/// the faces that it meets in view, so such a face must be drawn over it; a card beside the middle of the
/// picture, seen just past its edge, sorts its face, by depth, before its rim.
bool DrawnOverAFaceInView(std::span<const Surface> drawnBefore, const Surface& rim) {
    return rim.mesh->Outline().kind == MeshOutline::Kind::Rim &&
           std::ranges::any_of(drawnBefore, [&rim](const Surface& face) {
               return face.mesh && face.mesh->Outline().kind == MeshOutline::Kind::Face &&
                      face.toWorld == rim.toWorld && FacesTheCamera(face);
           });
}

/// Whether every surface of the shot smooths its own outline. A backdrop fills the whole picture, and so
/// draws no edge inside it.
bool OutlinesItself(const CameraShot& shot) {
    const std::vector<Surface> surfaces = shot.Surfaces();
    const auto backdrops = std::ptrdiff_t(shot.underlay || shot.background.a > 0) + (shot.sky ? 1 : 0);
    for (auto surface = surfaces.begin() + std::min<std::ptrdiff_t>(backdrops, std::ssize(surfaces));
         surface != surfaces.end(); ++surface) {
        if (!SurfaceMaterial::SmoothsOwnOutline(*surface) ||
            CoversAnotherOnItsMesh({surfaces.begin(), surface}, *surface) ||
            DrawnOverAFaceInView({surfaces.begin(), surface}, *surface)) {
            return false;
        }
    }
    return true;
}

/// Whether the item and all that hold it are drawn unfaded. A layer fades the camera's picture as one;
/// drawn straight, each faded surface would show those under it, as the rim under a face's edge.
bool IsUnfaded(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        if (item->opacity() < 1) {
            return false;
        }
    }
    return true;
}

} // namespace

Camera::Camera(QObject* parent)
    : Component(parent), view(std::make_unique<SurfaceItem>([this] {
          if (smoothing) {
              return std::vector<Surface>();
          }
          std::vector<Surface> surfaces = shot.Surfaces();
          for (Surface& surface : surfaces) {
              surface.smoothsOutline = outlining && SurfaceMaterial::SmoothsOwnOutline(surface);
          }
          return surfaces;
      })),
      smoothed(std::make_unique<SurfaceItem>([this] { return SmoothedSurfaces(); })) {
    view->setClip(true);
    smoothed->setParentItem(view.get());
    smoothed->setVisible(false);
}

void Camera::SetAntiAliasing(int samples) {
    antiAliasing = samples;
}

int Camera::AntiAliasing() {
    return antiAliasing;
}

void Camera::SetTargetTexture(RenderTexturePtr texture) {
    if (target != texture && FeedsTarget()) {
        target->SetSource(nullptr);
    }
    target = std::move(texture);
    if (target) {
        target->SetSource(PictureSource());
    }
    Render();
}

void Camera::Render() {
    PlaceView();
    ConfigureTarget();
    if (!IsDrawing() || canvas) {
        return;
    }
    CameraShot latest = TakeShot();
    const bool isNew = latest != shot;
    if (isNew) {
        shot = std::move(latest);
    }
    // A material's blend mode or shader, or the opacity of what holds the view, may change while the shot
    // stays as it was.
    const bool wasSmoothing = smoothing;
    const bool wasOutlining = outlining;
    outlinedShot = SmoothsOnScreen() && IsUnfaded(view.get()) && OutlinesItself(shot);
    ChooseSmoothing();
    if (!isNew && wasSmoothing == smoothing && wasOutlining == outlining) {
        return;
    }
    if (smoothing && wasSmoothing) {
        PlaceSmoothed(shot.Surfaces());
    }
    view->update();
}

bool Camera::SmoothsOnScreen() const {
    return view->isVisible() && antiAliasing > 1;
}

void Camera::ChooseSmoothing() {
    // Only a surface that is drawn into the layer needs its many samples; an outline that smooths itself
    // needs none, and the layer costs a fill and a resolve of every pixel that it covers.
    const bool outlines = SmoothsOnScreen() && outlinedShot;
    if (std::exchange(outlining, outlines) != outlines) {
        view->update();
    }
    const bool smooths = SmoothsOnScreen() && !outlining;
    if (std::exchange(smoothing, smooths) != smooths) {
        view->update();
        if (smooths) {
            PlaceSmoothed(shot.Surfaces());
        } else {
            smoothed->setVisible(false);
            ApplyAntiAliasing(*smoothed, 0);
        }
    }
}

void Camera::PlaceSmoothed(const std::vector<Surface>& surfaces) {
    const QRectF covered = Covered(surfaces, view->boundingRect());
    if (covered.isEmpty()) {
        smoothed->setVisible(false);
        ApplyAntiAliasing(*smoothed, 0);
        return;
    }
    // In whole pixels of the window, by steps, so that the layer is drawn as it is shown.
    const double pixel = Engine::Window()->devicePixelRatio();
    const QRectF onWindow = view->mapRectToScene(covered);
    const auto stepped = [pixel](double at, bool up) {
        const double steps = at * pixel / SmoothedStep;
        return (up ? std::ceil(steps) : std::floor(steps)) * SmoothedStep / pixel;
    };
    QRectF part = view->mapRectFromScene(
                          QRectF(QPointF(stepped(onWindow.left(), false), stepped(onWindow.top(), false)),
                                 QPointF(stepped(onWindow.right(), true), stepped(onWindow.bottom(), true))))
                      .intersected(view->boundingRect());
    // Each new size makes the layer again, and a frame that makes it comes late far more often than one that
    // does not: a layer that still holds the part keeps its size until the part needs much less of it.
    const QRectF current(smoothed->position(), smoothed->size());
    const auto area = [](const QRectF& rect) { return rect.width() * rect.height(); };
    if (smoothed->isVisible() &&
        current.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(part) &&
        area(part) >= KeptShare * area(current)) {
        part = current;
    }
    smoothed->setPosition(part.topLeft());
    smoothed->setSize(part.size());
    smoothed->setVisible(true);
    ApplyAntiAliasing(*smoothed, antiAliasing);
    smoothed->update();
}

std::vector<Surface> Camera::SmoothedSurfaces() const {
    if (!smoothing) {
        return {};
    }
    // As the view would draw them, moved to the smoothed part's place; made afresh, since a surface's shader
    // time goes on from one frame to the next.
    std::vector<Surface> surfaces = shot.Surfaces();
    QMatrix4x4 shift;
    shift.translate(float(-smoothed->x()), float(-smoothed->y()));
    for (Surface& surface : surfaces) {
        surface.toItem = shift * surface.toItem;
    }
    return surfaces;
}

Vector2 Camera::PictureSize() const {
    if (canvas) {
        return Vector2(canvas->Item()->size());
    }
    return Vector2::Max(Vector2(target ? QSizeF(target->Size()) : ScreenArea()->size()), Vector2::One());
}

float Camera::Aspect() const {
    return PictureSize().x / PictureSize().y;
}

bool Camera::Sees(const QQuickItem* item) const {
    return IsInWorld(item) && RenderLayer::IsInMask(Transform::LayerOf(item), CullingMask());
}

QQuickItem* Camera::PointerSurface() const {
    if (view->isVisible()) {
        return view.get();
    }
    return viewport ? viewport->Item() : nullptr;
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = CameraToWorld().inverted().map(point.ToQt());
    return Vector3((local.XY() / HalfSizeAt(local.z) + Vector2::One()) / 2, local.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 local((point.XY() * 2 - Vector2::One()) * HalfSizeAt(point.z), point.z);
    return CameraToWorld().map(local.ToQt());
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    if (target || canvas) {
        return Vector3(point.XY() / PictureSize(), point.z);
    }
    const Vector2 share = Vector2(ScreenSpace::ToItem(ScreenArea(), point.XY())) / PictureSize();
    return {share.x, 1 - share.y, point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    if (target || canvas) {
        return Vector3(point.XY() * PictureSize(), point.z);
    }
    const Vector2 inArea = Vector2(point.x, 1 - point.y) * PictureSize();
    return Vector3(ScreenSpace::FromItem(ScreenArea(), inArea.ToPoint()), point.z);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    // As `ScreenToWorldPoint` at both ends, with the point's place in the picture and the camera's in the
    // world worked out once: the pointer casts a ray at every move.
    const Vector2 inPicture = ScreenToViewportPoint(Vector3(point, 0)).XY();
    const QMatrix4x4 toWorld = CameraToWorld();
    const auto at = [&](float distance) {
        const Vector3 local((inPicture * 2 - Vector2::One()) * HalfSizeAt(distance), distance);
        return Vector3(toWorld.map(local.ToQt()));
    };
    const Vector3 origin = at(NearClipPlane());
    const Vector3 far = at(FarClipPlane());
    return {origin, (far - origin).Normalized()};
}

void Camera::Awake() {
    FrameLoop::Ending.Add(this, &Camera::Render);
}

bool Camera::IsDrawing() const {
    return IsActiveAndEnabled() && (!target || FeedsTarget());
}

QQuickItem* Camera::PictureSource() const {
    return canvas ? canvas->Item() : view.get();
}

/// A texture that went back to the pool may have another camera by now.
bool Camera::FeedsTarget() const {
    return target && target->Source() == PictureSource();
}

bool Camera::IsInWorld(const QQuickItem* item) const {
    return !world || world->Item() == item || world->Item()->isAncestorOf(item);
}

QQuickItem* Camera::ScreenArea() const {
    return viewport ? viewport->Item() : Engine::Stage();
}

QMatrix4x4 Camera::CameraToWorld() const {
    // A camera takes its object's place and rotation, but not its scale.
    QMatrix4x4 matrix = Transform::LocalToWorldOf(Item());
    for (int axis = 0; axis < 3; ++axis) {
        matrix.setColumn(axis, matrix.column(axis).normalized());
    }
    return matrix;
}

Vector2 Camera::HalfSizeAt(float distance) const {
    const float halfHeight = Orthographic()
                                 ? OrthographicSize()
                                 : distance * std::tan(FieldOfView() / 2 * Maths::DegreesToRadians);
    return {halfHeight * Aspect(), halfHeight};
}

QMatrix4x4 Camera::Projection() const {
    const Vector2 halfSize = HalfSizeAt(1);
    QMatrix4x4 projection;
    projection.scale(1 / halfSize.x, 1 / halfSize.y);
    if (!Orthographic()) {
        projection.setRow(3, {0, 0, 1, 0});
    }
    return projection;
}

void Camera::PlaceView() {
    const bool isOnScreen = !target && !canvas;
    // Each camera comes here at every frame and nearly always finds its view under the parent that it has,
    // which is then not given again.
    QQuickItem* const parent = isOnScreen ? ScreenArea() : Engine::Window()->contentItem();
    if (view->parentItem() != parent) {
        view->setParentItem(parent);
    }
    view->setVisible(isOnScreen && IsActiveAndEnabled());
    const Vector2 size = PictureSize();
    view->setSize({size.x, size.y});
    view->setZ((viewport ? BetweenOrders : SortOrder() - BetweenOrders) + Depth() * DepthToZ);
    ChooseSmoothing();
}

void Camera::ConfigureTarget() {
    if (FeedsTarget()) {
        target->SetLive(IsActiveAndEnabled());
        target->SetRecursive(!ClearsTarget());
    }
}

CameraShot Camera::TakeShot() const {
    CameraShot result{.size = view->size(),
                      .cameraToWorld = CameraToWorld(),
                      .projection = Projection(),
                      .nearPlane = NearClipPlane(),
                      .farPlane = FarClipPlane(),
                      .background = BackgroundColor(),
                      .underlay = ClearsTarget() ? nullptr : target,
                      .sky = sky};
    // Most subjects share a layer, and each light's place is worked out from its ancestors. A shot has a
    // layer or two: a short list finds them sooner than a table made and dropped at every frame.
    std::vector<std::pair<int, QList<SurfaceLight>>> lightsByLayer;
    for (Renderer* renderer : EnabledList<Renderer>::All()) {
        const QQuickItem* item = renderer->Item();
        if (!IsInWorld(item)) {
            continue;
        }
        const Transform::Placing placing = Transform::PlacingOf(item);
        if (!RenderLayer::IsInMask(placing.layer, CullingMask())) {
            continue;
        }
        auto lights =
            std::ranges::find(lightsByLayer, placing.layer, &std::pair<int, QList<SurfaceLight>>::first);
        if (lights == lightsByLayer.end()) {
            lights = lightsByLayer.insert(lightsByLayer.end(), {placing.layer, LightsOn(placing.layer)});
        }
        result.subjects.push_back({renderer, renderer->Revision(), placing.localToWorld, lights->second});
    }
    return result;
}

QList<SurfaceLight> Camera::LightsOn(int layer) const {
    QList<SurfaceLight> lights;
    for (const Light* light : EnabledList<Light>::All()) {
        if (lights.size() < Surface::MaxLights && IsInWorld(light->Item()) &&
            RenderLayer::IsInMask(layer, light->CullingMask())) {
            lights.append(light->ForSurfaces());
        }
    }
    return lights;
}

} // namespace Vexlin
