#pragma once

#include "ui/design/tokens/TokenData.h"
#include "ui/widgets/badges/ActivityType.h"

#include <QList>

// How a component was configured. It is a description only: screens change a component through its presenter.
namespace Vexlin {

enum class ItemState { Override, Show, Hide };

struct TextData {
    ItemState State = ItemState::Override;
    QString LocalizationKey;
    QString DefaultText;
};

struct ImageData : ImageCustomElementData {
    ItemState State = ItemState::Override;
};

struct GenericComponentData : SaffelData {
    QList<TextData> texts;
};

struct ButtonComponentData : GenericComponentData {
    struct IconData : IconTokenData {
        ItemState State = ItemState::Override;
    };

    QList<IconData> icons;
    QList<ImageData> images;
    /// What the button's badge counts.
    QList<ActivityType> activityTypes;
    bool forceRefreshPip = false;
};

struct SliderComponentData : GenericComponentData {
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool rangeVisible = true;
    bool valueVisible = true;
    bool markVisible = false;
    float markValue = -1;
};

struct ToggleButtonComponentData : GenericComponentData {};

} // namespace Vexlin
