#pragma once

#include "engine/records/Record.h"

namespace Vexlin {

/// A deep link as servers send it inside other records, to be shown as a button.
struct DeeplinkDTO {
    RECORD(DeeplinkDTO);
    /// A route word, or a whole deep link or web address.
    FIELD(QString, Url, "url", "");
    FIELD(std::optional<QStringList>, Args, "args");
    /// Where the link comes from, as a free label.
    FIELD(QString, Source, "source", "");
    /// The text of the button.
    FIELD(QString, Title, "title", "");
    FIELD(QString, Icon, "icon", "");
    FIELD(Value, Meta, "meta");
};

/// A read-only view of a received link. Each property is none when the model holds no record.
class DeeplinkModel {
public:
    DeeplinkModel() = default;
    explicit DeeplinkModel(std::shared_ptr<const DeeplinkDTO> dto) : dto(std::move(dto)) {}
    /// A new record with every field given, so a none replaces an empty default.
    DeeplinkModel(const QString& url, std::optional<QStringList> args = {}, const QString& source = {},
                  const QString& title = {}, const QString& icon = {}, const Value& meta = {});

    QString Url() const { return dto ? dto->Url : QString(); }
    std::optional<QStringList> Args() const { return dto ? dto->Args : std::nullopt; }
    QString Source() const { return dto ? dto->Source : QString(); }
    QString Title() const { return dto ? dto->Title : QString(); }
    QString Icon() const { return dto ? dto->Icon : QString(); }
    Value Meta() const { return dto ? dto->Meta : Value(); }

    /// The link that the button follows.
    QString Link() const;

private:
    std::shared_ptr<const DeeplinkDTO> dto;
};

} // namespace Vexlin
