#pragma once

#include "core/localization/TextLookup.h"
#include "core/startup/Singleton.h"

namespace Vexlin::Fusion {

/// The labels of the fusion screens' link buttons, by the link's route; the same as the store's.
class FusionDeepLinkLookup : public DeepLinkTextLookup, public Singleton<FusionDeepLinkLookup> {
protected:
    StringMap<QString> CreateDictionary() const override;
    QString DefaultValue() const override;
};

} // namespace Vexlin::Fusion
