#pragma once

#include "engine/objects/Component.h"

#include <QStringList>

namespace Vexlin {

class Button;
class InputField;
class TextItem;
class Toggle;

/// The controls of the report form.
class ReportView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Toggle, hateSpeech);
    AUTHORED_REF(Toggle, scamTalk);
    AUTHORED_REF(Toggle, spam);
    AUTHORED_REF(Toggle, bullying);
    AUTHORED_REF(Toggle, userImage);
    AUTHORED_REF(Toggle, other);
    AUTHORED_REF(InputField, inputField);
    AUTHORED_REF(Button, cancelButton);
    AUTHORED_REF(Button, reportButton);
    AUTHORED_REF(TextItem, inputCharCountText);
};

/// What the form will send.
struct ReportPrefabModel {
    /// In the order they were ticked.
    QStringList Reason;
    QString AdditionalInfo;
    QString ProfileID;
};

/// Reports another user's profile: the reasons ticked and an optional note go to the moderators, and the
/// user is thanked. Taps while a report is on its way are ignored, so one tap sends one report.
class ReportController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int DefaultCharacterLimit = 256;

    void Init(const QString& profileID);
    /// Opens the community rules in the in-app browser; for a link in the form.
    Q_INVOKABLE void OnRulesClickedHandler();

    const ReportPrefabModel& Model() const { return reportModel; }
    bool IsSending() const { return sending; }

protected:
    void Start() override;

private:
    void Listen(const Ref<Toggle>& box, const QString& reason);
    void OnNoteChanged(const QString& note);
    void OnReportClicked();
    void OnReportSent();
    void OnReportFailed();

    AUTHORED_REQUIRED(ReportView, reportView);

    ReportPrefabModel reportModel;
    int charLimit = DefaultCharacterLimit;
    bool sending = false;
};

} // namespace Vexlin
