/*
 * Adds a sample toaster to the scene's ToasterController when either button is clicked. The sample
 * answers the IToaster calls from fixed values and one flag.
 */
#include "ui/debug/ToastersDebugMenu.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/objects/Scenes.h"
#include "ui/toasters/IToaster.h"
#include "ui/toasters/ToasterController.h"

namespace Vexlin {
namespace {

/// A toaster with fixed words, which leads to the profile when it has a link.
class SampleToaster : public IToaster {
public:
    explicit SampleToaster(bool withLink) : withLink(withLink) {}

    QString Title() const override { return I2Loc::Get("Debug/SAMPLE_TOASTER_TITLE"); }
    QString Body() const override { return I2Loc::Get("Debug/SAMPLE_TOASTER_BODY"); }
    // The flag decides link and panel together: "profile" goes with the CTA panel, an empty link
    // with the Standard one.
    QString Deeplink() const override { return withLink ? "profile" : QString(); }
    ToasterKinds::PanelType Panel() const override {
        return withLink ? ToasterKinds::PanelType::CTA : ToasterKinds::PanelType::Standard;
    }
    ToasterKinds::IconType Icon() const override { return ToasterKinds::IconType::None; }
    std::optional<ActivityType> IncreasedActivity() const override { return std::nullopt; }
    QStringList AnalyticsData() const override { return {}; }

private:
    bool withLink;
};

} // namespace

void ToastersDebugMenu::Awake() {
    plainButton->Clicked.Add(this, [this] { Show(false); });
    linkButton->Clicked.Add(this, [this] { Show(true); });
}

void ToastersDebugMenu::Show(bool withLink) {
    // Looked up at each click, so the page holds no reference to a controller; if none is found,
    // the click does nothing.
    const Ref<ToasterController> toasters = Scenes::FindComponent<ToasterController>();
    if (!toasters) {
        return;
    }
    // Each click makes a new sample, under a shared pointer so that it can outlive this call.
    toasters->AddToaster({.toaster = std::make_shared<SampleToaster>(withLink)});
}

} // namespace Vexlin
