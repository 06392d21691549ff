#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Image;
class TextItem;

/// A row of stars that shows a rating in halves and wholes, with the number of ratings beside it.
class RatingStars : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int DEFAULT_RATING = 5;

    /// Shows a whole-number rating and announces it.
    void SetRating(int rating);
    void SetStars(float rating);
    void SetRatingCount(float rating, int count);
    void TouchEnable(bool enable);

    Event<int> e_SetRatingInt;

protected:
    void Start() override;

private:
    AUTHORED_LIST(Image, m_StarFills);
    AUTHORED_REF(TextItem, ratingCount);
    AUTHORED(int, m_NumStars, 5);
    bool m_DidInit = false;
};

} // namespace Vexlin
