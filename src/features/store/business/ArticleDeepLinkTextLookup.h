#pragma once

#include "core/localization/TextLookup.h"
#include "core/startup/Singleton.h"

namespace Vexlin::Store {

/// The captions of an article's in-app links that come without their own, by the link's route.
class ArticleDeepLinkTextLookup : public DeepLinkTextLookup, public Singleton<ArticleDeepLinkTextLookup> {
protected:
    StringMap<QString> CreateDictionary() const override;
    QString DefaultValue() const override;
};

} // namespace Vexlin::Store
