/*
 * Draws one activity tile from its record and reports taps through the record's callback. Init
 * finds the gate for the activity and passes its state down from SetItemForFeatureState, which
 * chooses the heading colour, to SetupHeadingText, which chooses the coloured or grey set, to
 * SetItemValuesBasedOnState, which applies it. Awake must come before Init, since the icon's
 * opacity is worked out from the value it stores.
 */
#include "features/home/presentation/activity/ActivitySpotlightItem.h"

#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "engine/typography/VertexGradient.h"
#include "ui/art/GradientColor.h"
#include "ui/widgets/badges/ActivityRooster.h"

namespace Vexlin::Home {
namespace {

constexpr float StandInIconAlpha = 0.5F;

// The lists of looks are filled in separately and may be shorter than the order, so each lookup by
// index is checked here first.
template <class List>
bool Has(const List& list, int index) {
    return index >= 0 && index < list.size();
}

} // namespace

const QStringList ActivitySpotlightItem::DefaultTypeTitles = {
    "NavMenu/MISSIONS", "NavMenu/TRADES", "NavMenu/CRAFTING", "NavMenu/FUSION", "NavMenu/WHEEL",
};

ActivitySpotlightItem::ActivitySpotlightItem(QObject* parent) : FeatureSpotlightItem(parent) {
    typeTitles = DefaultTypeTitles;
}

QString ActivitySpotlightItem::GateFeature(ActivityType type) {
    switch (type) {
    case ActivityType::Spin:
        return FeatureStateSettings::FEATURE_KEY_SPIN;
    case ActivityType::Missions:
        return FeatureStateSettings::FEATURE_KEY_MISSIONS;
    case ActivityType::Trade:
        return FeatureStateSettings::FEATURE_KEY_TRADE;
    // Both lead to the same crafting target and share one gate.
    case ActivityType::Crafting:
    case ActivityType::Fusion:
        return FeatureStateSettings::FEATURE_KEY_FUSION;
    default:
        return {};
    }
}

void ActivitySpotlightItem::Awake() {
    iconAlpha = icon->GetColor().a;
    viewButton->Clicked.Add(this, &ActivitySpotlightItem::OnViewClicked);
}

void ActivitySpotlightItem::Init(const SpotlightDataPtr& data) {
    activityData = InitAs<ActivitySpotlightData>(data);
    if (activityData) {
        const int index = activityData->Index;
        const QString gate = GateFeature(activityData->ActivityType);
        // A type without a gate keeps the icon, badge and background it already has; only its
        // heading and rooster are set.
        if (!gate.isEmpty()) {
            SetItemForFeatureState(
                FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_HM_ACTIVITIES, gate),
                index);
        }
        title.SetText(Has(typeTitles, index) ? I2Loc::Get(typeTitles[index]) : QString());
        SetGradient(colorGradient);
        if (activityRooster) {
            activityRooster->SetRoosterType(activityData->ActivityType, false);
        }
    }
    Object()->SetActive(true);
}

void ActivitySpotlightItem::OnViewClicked() {
    if (activityData && activityData->OnActivity) {
        activityData->OnActivity(activityData->ActivityType);
    }
}

void ActivitySpotlightItem::SetGradient(bool on) {
    if (title) {
        title->setProperty("enableVertexGradient", on);
    }
}

void ActivitySpotlightItem::SetItemForFeatureState(FeatureState state, int index) {
    // With gradients on, the heading's plain colour is passed along unchanged. An index without a
    // gradient keeps the one the title already has.
    if (colorGradient && title) {
        SetGradient(true);
        if (Has(headingTextColorGradients, index)) {
            if (const Ref<GradientColor> gradient = headingTextColorGradients[index]) {
                title->setProperty("colorGradient", QVariant::fromValue(gradient->colorGradient.Get()));
                title->setProperty("colorGradientPreset",
                                   QVariant::fromValue(gradient->colorGradientPreset.Get()));
            }
        }
        title->update();
        SetupHeadingText(state, index, title->GetColor(), true);
        return;
    }
    // Falls back from the listed colour to the title's present one, and to white when there is no
    // title.
    const QColor colour = Has(headingTextColors, index) ? headingTextColors[index].value<QColor>()
                          : title                       ? QColor(title->GetColor())
                                                        : QColor(Qt::white);
    SetupHeadingText(state, index, colour, colorGradient);
}

void ActivitySpotlightItem::SetupHeadingText(FeatureState state, int index, QColor colour, bool useGradient) {
    // Off changes nothing, not even whether the button can be pressed.
    if (state == FeatureState::Off) {
        return;
    }
    // Any state left other than On gets the grey set, no badge and a button that cannot be
    // pressed.
    const bool on = state == FeatureState::On;
    SetItemValuesBasedOnState(on ? typeIcons : greyTypeIcons, index, on, colour,
                              on ? colorBackground : greyBackground, useGradient);
    viewButton->SetInteractable(on);
}

void ActivitySpotlightItem::SetItemValuesBasedOnState(const QList<QUrl>& sprites, int index, bool badgeShown,
                                                      QColor colour, const QUrl& background,
                                                      bool useGradient) {
    // A missing grey icon is replaced by the coloured one at half opacity, 0.8 becoming 0.4. If
    // that list is too short as well, the icon stays as it was.
    if (Has(sprites, index) && !sprites[index].isEmpty()) {
        icon->SetSource(sprites[index]);
        icon->SetAlpha(iconAlpha);
    } else if (Has(typeIcons, index)) {
        // Halved from the icon's own opacity, so that a tile shown again is not dimmed further.
        icon->SetSource(typeIcons[index]);
        icon->SetAlpha(iconAlpha * StandInIconAlpha);
    }
    badge.SetActive(badgeShown);
    // A plain colour is set only with the gradient switched off; otherwise the gradient colours
    // the heading.
    if (!useGradient && title) {
        SetGradient(false);
        title->SetColor(colour);
    }
    if (backgroundIcon && !background.isEmpty()) {
        backgroundIcon->SetSource(background);
    }
}

} // namespace Vexlin::Home
