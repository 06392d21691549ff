#pragma once

#include "engine/objects/Component.h"
#include "ui/design/tables/TablesManager.h"
#include "ui/design/tokens/TokenData.h"

namespace Vexlin {

/// Takes a token and shows the value that it names.
template <class TD>
class ISaffelTokenController {
public:
    virtual ~ISaffelTokenController() = default;

    /// Applies the value at once. No token hides the controller's object.
    virtual void SetData(const std::optional<TD>& data) = 0;
};

/// The base of all design controllers.
class SaffelControllerBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void ReportMissingValue() const;
};

/// Looks up the record `V` that a token `TD` names, and has its subclass apply it. Until the first token
/// comes, the target keeps its authored look.
template <class V, class TD>
class TokenController : public SaffelControllerBase, public ISaffelTokenController<TD> {
public:
    void SetData(const std::optional<TD>& token) override {
        data = token && !token->IsEmpty() ? token : std::nullopt;
        SetActive(data.has_value());
        if (const V* record = GetVariant()) {
            ApplyTemplate(*record);
        } else if (data) {
            ReportMissingValue();
        }
    }

    const V* GetVariant() const { return data ? TablesManager::Find<V>(data->Type, data->Variant) : nullptr; }

protected:
    virtual void ApplyTemplate(const V& record) = 0;

private:
    std::optional<TD> data;
};

} // namespace Vexlin
