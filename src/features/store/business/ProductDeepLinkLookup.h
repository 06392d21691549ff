#pragma once

#include "core/localization/TextLookup.h"
#include "core/startup/Singleton.h"

namespace Vexlin::Store {

/// The labels of deep-link buttons on products and similar tiles, by the link's route.
class ProductDeepLinkLookup : public DeepLinkTextLookup, public Singleton<ProductDeepLinkLookup> {
protected:
    StringMap<QString> CreateDictionary() const override;
    QString DefaultValue() const override;
};

} // namespace Vexlin::Store
