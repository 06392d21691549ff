/*
 * Draws a rating by giving each star image the part of the rating that falls within its own unit.
 * The setters share SetStars for the drawing; SetRating also raises the event, and SetRatingCount
 * also keeps Start from showing the default rating.
 */
#include "ui/widgets/text/RatingStars.h"

#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

void RatingStars::Start() {
    if (!m_DidInit) {
        SetRating(DEFAULT_RATING);
    }
}

void RatingStars::SetRating(int rating) {
    SetStars(static_cast<float>(rating));
    e_SetRatingInt.Raise(rating);
}

void RatingStars::SetStars(float rating) {
    // The smaller number wins, so a short list of images is not read past its end.
    const int count = std::min(m_NumStars, static_cast<int>(m_StarFills.size()));
    for (int star = 1; star <= count; ++star) {
        const Ref<Image> fill = m_StarFills[star - 1];
        if (!fill) {
            continue;
        }
        const auto whole = static_cast<float>(star);
        if (rating >= whole) {
            fill->SetFillAmount(1);
            fill->SetActive(true);
        } else if (rating > whole - 1) {
            // At 3.5, star 4 gets 3.5 - 4 + 1 = 0.5, and star 5 is hidden.
            fill->SetFillAmount(rating - whole + 1);
            fill->SetActive(true);
        } else {
            fill->SetFillAmount(0);
            fill->SetActive(false);
        }
    }
}

void RatingStars::SetRatingCount(float rating, int count) {
    SetStars(rating);
    ratingCount.SetText(QString::number(count));
    m_DidInit = true;
}

void RatingStars::TouchEnable(bool enable) {
    for (const Ref<Button>& button : GetComponentsInChildren<Button>()) {
        button->SetInteractable(enable);
    }
}

} // namespace Vexlin
