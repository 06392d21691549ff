#pragma once

#include "engine/controls/RawImage.h"
#include "engine/geometry/Rect.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "features/packs/data/PackDefinitionModel.h"
#include "ui/templates/TemplateTypes.h"

namespace Vexlin {
class AspectRatioFitter;
class Image;
class ImageView;
} // namespace Vexlin

namespace Vexlin::Store {

/// The picture of a pack: a plain image, or the pack's area of its opening artwork, shown through a mask
/// whose shape sets the aspect ratio.
class Pack : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float DefaultMaskAspectRatio = 0.707084F;

    using Component::Component;
    /// Whether a picture arrived, and the loader's error.
    using Shown = std::pair<bool, QString>;

    Task<Shown> Show(QString packImageUrl, std::optional<Rect> uvRect, bool isCachingEnabled);
    void Show(const Packs::PackDefinitionModel* pack, Templates::TemplateSize size);
    void Hide();

protected:
    void Awake() override;

private:
    void SetMaskShown(bool shown, float aspectRatio);

    AUTHORED_EXPECTED(ImageView, imageView);
    AUTHORED_EXPECTED(RawImage, image);
    AUTHORED_EXPECTED(SceneObject, openingMask);
    AUTHORED_EXPECTED(Image, openingMaskImage);

    Ref<AspectRatioFitter> imageAspectRatioFitter;
    Ref<AspectRatioFitter> openingMaskAspectRatioFitter;
    RawImage::Fit authoredFit = RawImage::Fit::Contain;
};

} // namespace Vexlin::Store
