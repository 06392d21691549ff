#pragma once

#include "platform/analytics/AnalyticsSink.h"

namespace Vexlin {

/// An analytics service on the desktop. It contacts nobody: each event becomes a line
/// `{"event": ..., "parameters": {...}}` of `analytics/<service>.jsonl` in the data folder.
class FileAnalyticsSink : public AnalyticsSink {
public:
    // The services that the app reports to.
    static constexpr auto Attribution = "attribution";
    static constexpr auto Marketing = "marketing";
    static constexpr auto Product = "product";

    explicit FileAnalyticsSink(QString serviceName) : service(std::move(serviceName)) {}

    bool IsReady() const override { return true; }
    void SendEvent(const QString& name, const ValueMap& parameters) override;

    QString FilePath() const;

private:
    QString service;
};

} // namespace Vexlin
