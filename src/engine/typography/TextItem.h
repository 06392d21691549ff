#pragma once

#include "engine/controls/Graphic.h"
#include "engine/objects/RefreshingObservable.h"
#include "engine/typography/Fonts.h"
#include "engine/typography/TextLayout.h"

namespace Vexlin {

/// Text in the app's rich-text dialect, white Inter by default. In files that import `Vexlin` it takes the
/// place of Qt's `Text`, whose markup can load addresses, and it is used in the same way. Its implicit size
/// and its measurements are up to date as soon as anything is set.
class TextItem : public Graphic {
    Q_OBJECT
    QML_NAMED_ELEMENT(Text)
    Q_PROPERTY(int fontSize READ FontSize WRITE SetFontSize NOTIFY fontChanged)
    Q_PROPERTY(int fittedFontSize READ FittedFontSize NOTIFY laidOut)
    Q_PROPERTY(qreal contentWidth READ ContentWidth NOTIFY laidOut)
    Q_PROPERTY(qreal contentHeight READ ContentHeight NOTIFY laidOut)
    Q_PROPERTY(int lineCount READ LineCount NOTIFY laidOut)
    Q_PROPERTY(bool truncated READ IsTruncated NOTIFY laidOut)

public:
    // The values are Qt's, so they also suit `TextInput`.
    enum HAlignment {
        AlignLeft = Qt::AlignLeft,
        AlignRight = Qt::AlignRight,
        AlignHCenter = Qt::AlignHCenter,
        AlignJustify = Qt::AlignJustify
    };
    enum VAlignment {
        AlignTop = Qt::AlignTop,
        AlignBottom = Qt::AlignBottom,
        AlignVCenter = Qt::AlignVCenter
    };
    enum WrapMode {
        NoWrap = QTextOption::NoWrap,
        WordWrap = QTextOption::WordWrap,
        WrapAnywhere = QTextOption::WrapAnywhere,
        Wrap = QTextOption::WrapAtWordBoundaryOrAnywhere
    };
    enum ElideMode { ElideRight = Qt::ElideRight, ElideNone = Qt::ElideNone };
    enum Effect { Normal, Outline, Raised, Sunken };
    Q_ENUM(HAlignment)
    Q_ENUM(VAlignment)
    Q_ENUM(WrapMode)
    Q_ENUM(ElideMode)
    Q_ENUM(Effect)

    /// Raised by `SetTextWithEvent`, with the item and its new text.
    static inline Event<Ref<TextItem>, QString> OnTextChange;

    explicit TextItem(QQuickItem* parent = nullptr);
    ~TextItem() override;

    OBSERVABLE_REFRESHING(QString, text, Text, Reparse);
    /// When false, tags show as they are written.
    OBSERVABLE_REFRESHING(bool, richText, IsRichText, Reparse, true);
    OBSERVABLE_REFRESHING(QFont, font, Font, Remeasure, Fonts::Text());
    OBSERVABLE_REFRESHING(HAlignment, horizontalAlignment, HorizontalAlignment, Relayout, AlignLeft);
    OBSERVABLE_REFRESHING(VAlignment, verticalAlignment, VerticalAlignment, Relayout, AlignTop);
    OBSERVABLE_REFRESHING(WrapMode, wrapMode, Wrapping, Relayout, NoWrap);
    OBSERVABLE_REFRESHING(ElideMode, elide, Elide, Relayout, ElideNone);
    /// 0 for no limit.
    OBSERVABLE_REFRESHING(int, maximumLineCount, MaximumLineCount, Relayout, 0);
    /// A multiple of the font's own.
    OBSERVABLE_REFRESHING(qreal, lineHeight, LineHeight, Remeasure, 1);
    OBSERVABLE_REFRESHING(Effect, style, Style, update, Normal);
    OBSERVABLE_REFRESHING(QColor, styleColor, StyleColor, update, Qt::black);

    /// Read by a screen reader as static text named by its words, as a `Label` is. The reader's object is
    /// made only while a reader is active, or for every such text as one starts: Qt looks up an item's
    /// accessible interface as that object is made, whether anything reads it or not.
    OBSERVABLE_REFRESHING(bool, readable, IsReadable, Reread, false);

    /// Shrinks the font from `fontSizeMax` (or its own size) as far as `fontSizeMin`, until the text fits.
    OBSERVABLE_REFRESHING(bool, autoSize, AutoSize, Remeasure, false);
    OBSERVABLE_REFRESHING(int, fontSizeMin, FontSizeMin, Relayout, 24);
    OBSERVABLE_REFRESHING(int, fontSizeMax, FontSizeMax, Remeasure, 0);

    /// A side that is negative takes `padding`.
    OBSERVABLE_REFRESHING(qreal, padding, Padding, Remeasure, 0);
    OBSERVABLE_REFRESHING(qreal, leftPadding, LeftPadding, Remeasure, -1);
    OBSERVABLE_REFRESHING(qreal, topPadding, TopPadding, Relayout, -1);
    OBSERVABLE_REFRESHING(qreal, rightPadding, RightPadding, Remeasure, -1);
    OBSERVABLE_REFRESHING(qreal, bottomPadding, BottomPadding, Relayout, -1);

    /// Sets the text and tells those who mirror it.
    void SetTextWithEvent(const QString& text);

    /// The text without its tags, whole even if it is elided.
    const QString& PlainText() const { return content.text; }

    /// The same as `font.pixelSize`.
    int FontSize() const;
    void SetFontSize(int size);
    /// The size in use, after auto-sizing.
    int FittedFontSize() const { return layout.Frame().font.pixelSize(); }

    qreal ContentWidth() const { return layout.Size().width(); }
    qreal ContentHeight() const { return layout.Size().height(); }
    int LineCount() const { return layout.LineCount(); }
    bool IsTruncated() const { return truncated; }
    /// Where the words are, in the item's coordinates.
    QRectF ContentRect() const;

    /// The size that the text would like if the item were that wide, padding included.
    QSizeF PreferredSize(qreal width = TextFrame::Unlimited) const;

    const QList<TextLink>& Links() const { return content.links; }
    /// The link at a point of screen space, such as a pointer event's position.
    std::optional<TextLink> LinkAt(Vector2 screenPoint) const;
    /// Where a link is shown, line by line, in the item's coordinates.
    QList<QRectF> LinkRects(int linkIndex) const;

Q_SIGNALS:
    void laidOut();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    class Readers;

    void Reparse();
    void Remeasure();
    void Relayout();
    /// The font that the text's layouts start from: unhinted, at the size that auto-sizing starts from.
    const QFont& StartingFont() const;
    TextLayout LayOut(qreal width, qreal height, bool* wasCut = nullptr) const;
    void Reread();
    /// Gives the reader's object the text's role and its words as its name, where QML gave it none, making it
    /// if a reader is active; without one, an object made earlier is left with no name but the one QML gave.
    void TellReader(bool readerActive);
    QMarginsF Margins() const;
    QPointF ContentOrigin() const;

    RichText content;
    /// Made again only when the font or the starting size has changed since, not for each layout.
    mutable QFont startingFont;
    /// The font that `startingFont` was made from.
    mutable std::optional<QFont> preparedFrom;
    TextLayout layout;
    /// Counts the layouts, for telling whether a change of size has already laid the text out again.
    quint64 relayouts = 0;
    bool truncated = false;
};

} // namespace Vexlin
