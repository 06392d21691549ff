#pragma once

#include "features/articles/data/ArticleRecords.h"
#include "features/redemption/data/Redeemable.h"

namespace Vexlin::Articles {

/// The kinds of widget, by the exact text of "type".
namespace WidgetTypes {
inline constexpr auto Text = "text";
inline constexpr auto Image = "image";
inline constexpr auto Link = "link";
inline constexpr auto Collectible = "collectible";
inline constexpr auto Video = "video";
inline constexpr auto Claimable = "claimable_widget";
} // namespace WidgetTypes

struct WidgetTextData : WidgetData {
    RECORD(WidgetTextData, WidgetData);
    FIELD(QString, Text, "text");
};

struct WidgetLinkData : WidgetTextData {
    RECORD(WidgetLinkData, WidgetTextData);
    /// A web address or a deep link.
    FIELD(QString, Url, "url");
};

/// What the widgets that show something under a title have in common.
struct CaptionedWidgetData : WidgetData {
    RECORD(CaptionedWidgetData, WidgetData);
    FIELD(QString, Title, "title");
    FIELD(QString, Caption, "caption");
};

struct GraphicsData : CaptionedWidgetData {
    RECORD(GraphicsData, CaptionedWidgetData);
    /// The file name in the news media folder.
    FIELD(QString, Url, "url");
};

struct VideoData : GraphicsData {
    RECORD(VideoData, GraphicsData);
    FIELD(int, Width, "width");
    FIELD(int, Height, "height");
    FIELD(bool, Looped, "looped");
};

struct WidgetCollectibleData : CaptionedWidgetData {
    RECORD(WidgetCollectibleData, CaptionedWidgetData);
    /// Card ids in showcase order.
    FIELD(QStringList, Collectibles, "collectibles");
};

struct WidgetClaimableData : WidgetData {
    RECORD(WidgetClaimableData, WidgetData);
    FIELD(QString, Title, "title");
    FIELD(DateTime, ExpirationDate, "expires_at");
    FIELD(std::optional<DateTime>, AvailableAt, "available_at");
    FIELD(std::shared_ptr<Redemption::RedeemableData>, Redeemable, "redeemable");
};

/// A widget record, and the kind it names.
class WidgetModel {
public:
    explicit WidgetModel(WidgetData data) : widgetData(std::move(data)) {}
    virtual ~WidgetModel() = default;

    QString WidgetType() const { return widgetData.Type; }
    const WidgetData& GetWidgetData() const { return widgetData; }
    QString ArticleId() const { return widgetData.ArticleId; }

protected:
    /// The kind's own record read from "data"; null, after the server-error popup, when it cannot be read.
    template <class T>
    std::optional<T> Parse() const;

    WidgetData widgetData;
};

using WidgetModelPtr = std::shared_ptr<WidgetModel>;

class TextWidgetModel : public WidgetModel {
public:
    explicit TextWidgetModel(WidgetData data);
    QString TextData() const { return parsed ? parsed->Text : QString(); }

private:
    std::optional<WidgetTextData> parsed;
};

class LinkWidgetModel : public WidgetModel {
public:
    explicit LinkWidgetModel(WidgetData data);
    QString LinkText() const { return parsed ? parsed->Text : QString(); }
    QString LinkUrl() const { return parsed ? parsed->Url : QString(); }

private:
    std::optional<WidgetLinkData> parsed;
};

/// A picture or a video: `data` holds the kind's record.
template <class T>
class GraphicsWidgetModelBase : public WidgetModel {
public:
    explicit GraphicsWidgetModelBase(WidgetData record) : WidgetModel(std::move(record)) {
        data = Parse<T>();
    }
    QString Url() const { return data ? data->Url : QString(); }

    std::optional<T> data;
};

class ImageWidgetModel : public GraphicsWidgetModelBase<GraphicsData> {
public:
    using GraphicsWidgetModelBase::GraphicsWidgetModelBase;
};

class VideoWidgetModel : public GraphicsWidgetModelBase<VideoData> {
public:
    using GraphicsWidgetModelBase::GraphicsWidgetModelBase;
    int Width() const { return data ? data->Width : 0; }
    int Height() const { return data ? data->Height : 0; }
    bool Looped() const { return data && data->Looped; }
};

class CollectibleShowcaseWidgetModel : public WidgetModel {
public:
    explicit CollectibleShowcaseWidgetModel(WidgetData data);
    QStringList Collectibles() const { return parsed ? parsed->Collectibles : QStringList(); }

private:
    std::optional<WidgetCollectibleData> parsed;
};

/// A reward that can be claimed once, between "available_at" and "expires_at".
class ClaimableWidgetModel : public WidgetModel {
public:
    enum class StatusCode {
        COMING_SOON = 0,
        UNCLAIMED = 1,
        ALREADY_CLAIMED = 2,
        EXPIRED = 3,
        UNKNOWN_ERROR = 4
    };

    explicit ClaimableWidgetModel(WidgetData data);

    /// From the record's "status"; coming soon while `availableTime` is ahead, whatever it says.
    static StatusCode GetWidgetDataStatus(const WidgetData& widgetData, const DateTime& availableTime);

    /// None when the record could not be read.
    std::optional<Redemption::Redeemable> Redeemable;
    DateTime ExpirationDate = DateTime::MinValue();
    DateTime AvailableAt = DateTime::MinValue();
    QString Title;
    QString ID;
    StatusCode Status = StatusCode::COMING_SOON;
};

/// The typed model of a record, or null for a kind that is not known.
WidgetModelPtr CreateTypedModel(const WidgetData& data);

} // namespace Vexlin::Articles
