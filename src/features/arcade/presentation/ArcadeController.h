#pragma once

#include "features/arcade/presentation/ArcadeControllerBase.h"
#include "ui/navigation/UrlBuilder.h"

namespace Vexlin::Arcade {

class ArcadeView;

/// The arcade as a sequence of the scene's steps: a won play rebuilds the winning slot for its reveal,
/// empties it when the reveal ends, and delivers the prize. Selecting the arcade's tab plays its opening
/// again; any other tab hides it.
class ArcadeController : public ArcadeControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ArcadeTabUrl = "PrizeWheel/PrizeWheelCanvas";

    using ArcadeControllerBase::ArcadeControllerBase;

    void HandleTabSelected(const UrlBuilderPtr& url);
    void RevealAction();
    void EndAction();
    int PrizeIndex() const { return prizeIndex; }

protected:
    IArcadeView& View() const override;
    void OnStartAction(const ArcadeService::ArcadePlayResponse& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> DeliverWithoutReveal();
    void StartDeliverWithoutReveal() { DeliverWithoutReveal(); }

    AUTHORED_REQUIRED(ArcadeView, view);

    /// The prize of the play under way; -1 once it has been delivered.
    int prizeIndex = 0;
};

} // namespace Vexlin::Arcade
