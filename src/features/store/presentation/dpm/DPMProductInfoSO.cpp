/*
 * Maps a tier label to its product type and then to the button template authored for that type. An
 * unknown label quietly gives nothing, while a known one without a template is logged as a
 * configuration error.
 */
#include "features/store/presentation/dpm/DPMProductInfoSO.h"

#include "engine/events/EngineLog.h"

namespace Vexlin::Store {

std::optional<DPMProductInfoSO::ProductType> DPMProductInfoSO::GetProductType(const QString& dpmLabel) {
    static const std::pair<const char*, ProductType> labels[] = {
        {STANDARD, ProductType::Standard}, {SUPER, ProductType::Super}, {PREMIUM, ProductType::Premium},
        {ULTIMATE, ProductType::Ultimate}, {MEGA, ProductType::Mega},   {ULTRA, ProductType::Ultra},
        {BUNDLE, ProductType::Bundle}};
    for (const auto& [label, type] : labels) {
        if (dpmLabel == label) {
            return type;
        }
    }
    return std::nullopt;
}

ObjectTemplate DPMProductInfoSO::GetButtonTemplate(const QString& dpmLabel) const {
    const std::optional<ProductType> type = GetProductType(dpmLabel);
    if (!type) {
        return {};
    }
    for (const Ref<DPMProductInfoRow>& row : info) {
        // The first row of the type decides: if it has no button, the search stops and the error
        // is logged, even when a later row repeats the type.
        if (row && row->productType == *type) {
            if (row->button) {
                return row->button;
            }
            break;
        }
    }
    EngineLog::Error("DPMProductInfoSO failed to get a SideBarButton template for type='" + dpmLabel + "'");
    return {};
}

} // namespace Vexlin::Store
