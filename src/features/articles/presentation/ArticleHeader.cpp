/*
 * Chooses one of three looks for an article's header and starts the picture fetch that the look
 * needs.
 */
#include "features/articles/presentation/ArticleHeader.h"

#include "core/config/URLs.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::Articles {

void ArticleHeader::Initialize(const ArticleModelPtr& model, bool thumbnail) {
    // All three roots go off first, so a header used again for another article never keeps its
    // former look beside the new one.
    noHeaderRoot->SetActive(false);
    legacyRoot->SetActive(false);
    headerRoot->SetActive(false);
    if (model && model->HasHeaderImageSqr()) {
        headerRoot->SetActive(true);
        const QString name = model->HeaderSqrImageURL();
        headerFetcher->Init(thumbnail ? URLs::GetNewsThumbnailImageSqrUrl(name)
                                      : URLs::GetNewsImageSqrUrl(name),
                            headerFetcher->Target());
        headerFetcher->Fetch();
        return;
    }
    if (model && model->HasHeaderImage()) {
        legacyRoot->SetActive(true);
        legacyFetcher->Init(URLs::GetNewsImageUrl(model->HeaderImageURL()), legacyFetcher->Target());
        legacyFetcher->Fetch();
        return;
    }
    // Also the result for a null model, since both picture checks need one.
    noHeaderRoot->SetActive(true);
}

} // namespace Vexlin::Articles
