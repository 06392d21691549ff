#pragma once

#include "cards/items/LayerTemplateType.h"
#include "engine/tasks/Task.h"
#include "features/sharing/business/SocialShareData.h"

#include <QImage>

#include <optional>

namespace Vexlin::Sharing {

/// What a render gives: the picture, the card's kind of front, and whether the sharing user owns the item.
struct RenderResult {
    std::optional<QImage> picture;
    DisplayableItems::LayerTemplateType templateType = DisplayableItems::LayerTemplateType::None;
    bool owned = false;
};

/// What draws a shared item off the screen: a component of the render scene.
class IShareRenderer {
public:
    /// The file in the data folder that holds the last picture drawn.
    static constexpr auto IMAGE_FILE_NAME = "file.png";

    virtual ~IShareRenderer() = default;

    virtual Task<RenderResult> RenderAsync(SocialShareData data) = 0;
};

} // namespace Vexlin::Sharing
