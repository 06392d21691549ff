/*
 * Keeps a text parsed, laid out and painted as its properties change. A new text goes through
 * Reparse, which fills `content`, then Remeasure, which sets the implicit width, then Relayout,
 * which settles `layout`, the implicit height and the baseline; other properties enter that chain
 * further down. Measuring, link lookup and painting all read the settled `layout`, while LayOut
 * itself only computes and can be used for trial sizes. Readable texts also register with a shared
 * observer, which has them name themselves when a screen reader starts.
 */
#include "engine/typography/TextItem.h"

#include "engine/geometry/ScreenSpace.h"
#include "engine/typography/TextNode.h"

#include <QFontInfo>
#include <private/qquickaccessibleattached_p.h>

namespace Vexlin {
namespace {

constexpr QChar Ellipsis{0x2026};

} // namespace

/// The readable texts, told as a screen reader starts or stops.
class TextItem::Readers : public QAccessible::ActivationObserver {
public:
    static Readers& Instance() {
        // Kept to the end, since Qt keeps its observers to the end.
        static auto* const readers = new Readers;
        return *readers;
    }

    QSet<TextItem*> texts;
    /// As Qt last told it, which may be ahead of `QAccessible::isActive`.
    bool active = QAccessible::isActive();

private:
    Readers() { QAccessible::installActivationObserver(this); }

    void accessibilityActiveChanged(bool isActive) override {
        active = isActive;
        // Walks a copy, so a text that joins or leaves the set meanwhile does not upset the loop.
        // `active` is set first, for Reread to see the new state.
        for (TextItem* const text : QSet(texts)) {
            text->TellReader(isActive);
        }
    }
};

TextItem::TextItem(QQuickItem* parent) : Graphic(parent) {
    setFlag(ItemHasContents);
    SetRaycastTarget(false);
}

TextItem::~TextItem() {
    // The check keeps a text that is not readable from creating the observer just to leave it.
    if (IsReadable()) {
        Readers::Instance().texts.remove(this);
    }
}

void TextItem::SetTextWithEvent(const QString& text) {
    SetText(text);
    OnTextChange.Raise(this, text);
}

int TextItem::FontSize() const {
    // A font that was set in points has a pixel size of -1, so the resolved one is asked for
    // instead.
    return Font().pixelSize() > 0 ? Font().pixelSize() : QFontInfo(Font()).pixelSize();
}

void TextItem::SetFontSize(int size) {
    QFont font = Font();
    font.setPixelSize(std::max(size, 1));
    SetFont(font);
}

QRectF TextItem::ContentRect() const {
    QRectF bounds;
    for (const TextPiece& piece : layout.Pieces()) {
        bounds |= piece.bounds;
    }
    return bounds.translated(ContentOrigin());
}

QSizeF TextItem::PreferredSize(qreal width) const {
    // LayOut takes the margins off and they are added back here. Rounding up keeps the words from
    // wrapping at their own width: 57.3 with 4 on each side gives 66.
    const QSizeF size = LayOut(width, TextFrame::Unlimited).Size().grownBy(Margins());
    return {std::ceil(size.width()), std::ceil(size.height())};
}

std::optional<TextLink> TextItem::LinkAt(Vector2 screenPoint) const {
    const QPointF point = ScreenSpace::ToItem(this, screenPoint) - ContentOrigin();
    for (const TextPiece& piece : layout.Pieces()) {
        if (piece.style.link >= 0 && piece.bounds.contains(point)) {
            return content.links[piece.style.link];
        }
    }
    return std::nullopt;
}

QList<QRectF> TextItem::LinkRects(int linkIndex) const {
    QList<QRectF> rects;
    for (const TextPiece& piece : layout.Pieces()) {
        if (piece.style.link == linkIndex) {
            rects.append(piece.bounds.translated(ContentOrigin()));
        }
    }
    return rects;
}

void TextItem::componentComplete() {
    // The base call has to come first, as Remeasure and Relayout do nothing until the item counts
    // as complete.
    Graphic::componentComplete();
    Remeasure();
}

void TextItem::geometryChange(const QRectF& now, const QRectF& before) {
    if (now.size() != before.size()) {
        Relayout();
    }
    Graphic::geometryChange(now, before);
}

QSGNode* TextItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (!IsEnabled() || content.text.isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    // A material gives the face its colour in place of the text's own, so that a look can swap it.
    const Ref<Material> face = GetMaterial();
    const Color color = face ? face->MainColor() : GetColor();
    const QList<TextPiece> pieces = layout.Pieces();
    // Plain letters draw from the sprite page, with the boxes and icons around them.
    if (Style() == Normal) {
        auto* flat = dynamic_cast<FlatTextNode*>(oldNode);
        if (!flat) {
            delete std::exchange(oldNode, nullptr);
            flat = new FlatTextNode;
        }
        if (flat->Show(*this, ContentOrigin(), pieces, color, Tint())) {
            return flat;
        }
        // Whether reused or just made, the flat node could not show this text, so it is deleted
        // below like any other old node.
        oldNode = flat;
    }
    delete oldNode;
    auto* const node = new TextNode(*this, ContentOrigin());
    node->Add(pieces, color, Tint());
    return node;
}

const QFont& TextItem::StartingFont() const {
    const int size = AutoSize() && FontSizeMax() > 0 ? FontSizeMax() : FontSize();
    // Copies of a font share their data until one is changed, so this compares cheaply. Holding
    // `preparedFrom` keeps that data alive, and its address cannot come back for another font.
    if (!preparedFrom || !preparedFrom->isCopyOf(Font()) || startingFont.pixelSize() != size) {
        preparedFrom = Font();
        QFont font = Font();
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setPixelSize(size);
        startingFont = Fonts::Shared(font);
    }
    return startingFont;
}

void TextItem::Reparse() {
    content = IsRichText() ? RichText::Parse(Text()) : RichText::Plain(Text());
    if (IsReadable() && Readers::Instance().active) {
        TellReader(true);
    }
    Remeasure();
}

void TextItem::Remeasure() {
    if (isComponentComplete()) {
        // An item as wide as its text is laid out again as the new width reaches it, from what is set now.
        const quint64 before = relayouts;
        // An item without a width of its own takes this one at once, and geometryChange lays it
        // out. One fixed at 80 does not change, the count stands still, and Relayout is called
        // below.
        setImplicitWidth(PreferredSize().width());
        if (relayouts == before) {
            Relayout();
        }
    }
}

// The implicit height never depends on the height, or a layout that hands it back would shrink the text for
// ever.
void TextItem::Relayout() {
    if (!isComponentComplete()) {
        return;
    }
    ++relayouts;
    // A width of 0 counts as not yet known, so the text is not wrapped to nothing.
    const bool awaitsWidth = width() <= 0;
    const qreal room = awaitsWidth ? TextFrame::Unlimited : width();
    const TextLayout unbounded = LayOut(room, TextFrame::Unlimited, &truncated);
    const qreal wantedHeight = std::ceil(unbounded.Size().grownBy(Margins()).height());
    // Only a height that was set explicitly can squeeze: with 58 wanted, a height of 40 calls for
    // a second layout, and 60 keeps the first.
    const bool isSqueezed = heightValid() && height() > 0 && height() < wantedHeight;
    layout = isSqueezed ? LayOut(room, height(), &truncated) : unbounded;

    // Without a set height the item takes this one at once and Relayout runs again from
    // geometryChange; at the same width it finds the same height, which ends the round. The
    // baseline comes after, since ContentOrigin reads the height.
    setImplicitHeight(wantedHeight);
    setBaselineOffset(ContentOrigin().y() + layout.FirstBaseline());
    update();
    Q_EMIT laidOut();
}

TextLayout TextItem::LayOut(qreal width, qreal height, bool* wasCut) const {
    // Padding wider than the item leaves no room rather than a negative one: 10 less 8 on each
    // side gives 0.
    const QSizeF room = QSizeF(width, height).shrunkBy(Margins()).expandedTo({0, 0});
    TextFrame frame{.font = StartingFont(),
                    .width = room.width(),
                    .height = room.height(),
                    .lineHeight = LineHeight(),
                    .wrapMode = QTextOption::WrapMode(Wrapping()),
                    .alignment = Qt::AlignmentFlag(HorizontalAlignment())};
    if (MaximumLineCount() > 0) {
        frame.maximumLineCount = MaximumLineCount();
    }
    if (AutoSize()) {
        // A size that the font already has leaves it shared.
        frame.font.setPixelSize(TextLayout::FittingFontSize(content, frame, FontSizeMin()));
    }

    const TextLayout whole(content, frame);
    const bool elides = Elide() == ElideRight;
    // Without eliding only the line limit cuts: three lines under a limit of two lose the third
    // with no ellipsis, while a text that is merely too tall stays whole and overflows.
    const bool cuts = elides ? !whole.Fits() : whole.LineCount() > frame.maximumLineCount;
    if (wasCut) {
        *wasCut = cuts;
    }
    return cuts ? whole.Truncated(elides ? QString(Ellipsis) : QString()) : whole;
}

void TextItem::Reread() {
    if (!IsReadable()) {
        Readers::Instance().texts.remove(this);
        return;
    }
    Readers::Instance().texts.insert(this);
    if (Readers::Instance().active) {
        TellReader(true);
    }
}

void TextItem::TellReader(bool readerActive) {
    // With no reader active this only finds an object made earlier, and gives null if there is
    // none.
    auto* const reader = qobject_cast<QQuickAccessibleAttached*>(
        qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, readerActive));
    if (reader) {
        // A role or a name given in QML, such as a heading's role or a count's own words, stays.
        if (reader->role() == QAccessible::NoRole) {
            reader->setRole(QAccessible::StaticText);
        }
        if (!reader->wasNameExplicitlySet()) {
            // Emptied as the reader stops, since Reparse renews the name only while one is active
            // and it would go stale.
            reader->setNameImplicitly(readerActive ? Text() : QString());
        }
    }
}

QMarginsF TextItem::Margins() const {
    // Zero is a side's own value; only a negative one falls back to the padding.
    const auto side = [this](qreal own) { return own < 0 ? Padding() : own; };
    return {side(LeftPadding()), side(TopPadding()), side(RightPadding()), side(BottomPadding())};
}

QPointF TextItem::ContentOrigin() const {
    const QMarginsF margins = Margins();
    // Negative when the text is too tall, so centred text then overflows on both sides. With a
    // height of 100, margins of 10 and content of 40, the spare 40 puts the top at 10, 30 or 50.
    const qreal spare = height() - margins.top() - margins.bottom() - ContentHeight();
    const qreal shareAbove = VerticalAlignment() == AlignTop      ? 0
                             : VerticalAlignment() == AlignBottom ? 1
                                                                  : 0.5;
    return {margins.left(), margins.top() + spare * shareAbove};
}

} // namespace Vexlin
