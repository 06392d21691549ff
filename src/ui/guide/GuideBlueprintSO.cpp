/*
 * Turns one authored guide step into what a tooltip needs: its texts, placement, closing rules and
 * content blocks. The placement and display settings are new objects owned by the caller, so
 * changing them does not alter the step. GetData, by contrast, works on the authored rows
 * themselves, adding button callbacks and titles before it records them.
 */
#include "ui/guide/GuideBlueprintSO.h"

#include "core/localization/I2Loc.h"

namespace Vexlin::Guide {
namespace {

// An empty term gives no value, so callers can tell a missing text from a translated one.
std::optional<QString> Localised(const QString& term) {
    if (term.isEmpty()) {
        return std::nullopt;
    }
    return I2Loc::Get(term);
}

} // namespace

std::optional<QString> GuideBlueprintSO::TooltipTitle() const {
    return Localised(titleTerm);
}

std::optional<QString> GuideBlueprintSO::TooltipSubtitle() const {
    return Localised(subtitleTerm);
}

std::unique_ptr<TrackerTooltipData> GuideBlueprintSO::TooltipData() const {
    auto data = std::make_unique<TrackerTooltipData>();
    data->showTail = showTail;
    data->showArrow = showArrow;
    data->showScrim = showScrim;
    data->scrimOnly = scrimOnly;
    data->blockInput = blockInput;
    data->enablePointerDrag = enablePointerDrag;
    data->autoPosition = autoPosition;
    data->attachLocation = attachLocation;
    data->offsetLocation = offsetLocation;
    data->offset = offset;
    return data;
}

std::unique_ptr<TooltipDisplaySettings> GuideBlueprintSO::TooltipDisplaySettings() const {
    // The namespace is spelled out because, inside this class, the bare name means the method and
    // not the type.
    auto settings = std::make_unique<Vexlin::TooltipDisplaySettings>();
    for (const QVariant& mode : closeMode) {
        settings->AddCloseMode(mode.value<CloseMode>());
    }
    settings->SetDisplayTime(displayTime);
    // Without a term, the settings keep whatever close text they start with.
    if (!closeTerm.isEmpty()) {
        settings->SetCloseText(I2Loc::Get(closeTerm));
    }
    return settings;
}

bool GuideBlueprintSO::HasCloseMode(CloseMode mode) const {
    return std::ranges::any_of(closeMode,
                               [mode](const QVariant& each) { return each.value<CloseMode>() == mode; });
}

// Changes the step itself: settings made earlier keep the mode, and those made afterwards lack it.
void GuideBlueprintSO::RemoveCloseMode(CloseMode mode) {
    closeMode.removeIf([mode](const QVariant& each) { return each.value<CloseMode>() == mode; });
}

Vexlin::TooltipData GuideBlueprintSO::GetData() {
    Vexlin::TooltipData data;
    for (const Ref<TooltipBlueprintData>& row : blueprintData) {
        switch (row->type) {
        case BlockType::Title:
        case BlockType::Body:
        case BlockType::Image:
        case BlockType::Divider:
            data.AddBlock(row->type, row->Record());
            break;
        case BlockType::ButtonGroup:
            // The callbacks must be on the buttons before the row is recorded below, and the same
            // goes for the prefab's title.
            if (const Ref<TooltipButtonBlockData> block = row->buttonGroupData.GetRef()) {
                PopulateTooltipButtonCallbacks(*block);
            }
            data.AddBlock(row->type, row->Record());
            break;
        case BlockType::Prefab:
            if (const Ref<TooltipPrefabBlockData> block = row->prefabData.GetRef()) {
                block->AddTitle(titleTerm, subtitleTerm);
            }
            data.AddBlock(row->type, row->Record());
            break;
        }
    }
    return data;
}

bool GuideBlueprintSO::HasHeaderView() const {
    return std::ranges::any_of(blueprintData, [](const Ref<TooltipBlueprintData>& row) {
        // A prefab row counts only when it actually names a prefab; an unfilled one gives no
        // header.
        return row->type == BlockType::Prefab && row->prefabData && row->prefabData->prefab;
    });
}

void GuideBlueprintSO::PopulateTooltipButtonCallbacks(TooltipButtonBlockData& block) {
    if (ButtonActions.isEmpty()) {
        return;
    }
    // Actions are matched to buttons by position, and the shorter list sets the limit: with three
    // buttons and two actions, the first two buttons are wired and the third gets no callback
    // here.
    const qsizetype count = std::min<qsizetype>(block.buttonData.size(), ButtonActions.size());
    for (qsizetype index = 0; index < count; ++index) {
        block.buttonData[index]->OnClick.Add(this, ButtonActions.at(index));
    }
}

} // namespace Vexlin::Guide
