#pragma once

#include "ui/fields/GenericFieldKinds.h"
#include "ui/fields/KeyPairLookup.h"

#include <QUrl>

namespace Vexlin {
class VideoPanel;
class VideoPlayer;
} // namespace Vexlin

namespace Vexlin::Fields {

/// The base of the fields that drive a video panel, or a bare player where no panel is set.
class VideoPanelPropertyField : public PropertyField {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using PropertyField::PropertyField;

    Ref<VideoPanel> GetVideoPanel() const;
    Ref<VideoPlayer> GetVideoPlayer() const;

    /// Lets the panel go of its video.
    void Cleanup() override;

private:
    AUTHORED_REF(VideoPanel, videoPanel);
    AUTHORED_REF(VideoPlayer, videoPlayer);
};

/// A packaged video clip, by its address.
class KeyVideoClipPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(QUrl, clip);
};

/// Gives the panel (or the player) the clip that the value's key maps to, without playing it.
class VideoClipMapPropertyField : public VideoPanelPropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using VideoPanelPropertyField::VideoPanelPropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_LIST(KeyVideoClipPair, keyPairs);
    KeyPairLookup<QUrl> lookup;
};

/// Loads the streamed video at the value's web address into the panel, without playing it.
class VideoUrlPropertyField : public VideoPanelPropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using VideoPanelPropertyField::VideoPanelPropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
};

/// A clip, and the model flags that must all hold for it.
class VideoClipSwapGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QUrl, value);
    AUTHORED_LIST(OrderedSwapKeyComparison, comparisons);
};

/// Fed the whole model: gives the panel (or the player) the clip of the first group whose flags hold, else
/// `defaultValue`. Cards and upgrade celebrations alike name their flags by property name.
class VideoClipSwapPropertyField : public OrderedSwapPropertyField<QUrl> {
    Q_OBJECT
    QML_ELEMENT

public:
    using OrderedSwapPropertyField::OrderedSwapPropertyField;

protected:
    QList<Group> Groups() const override;
    QUrl DefaultValue() const override { return defaultValue; }
    void ApplyValue(const QUrl& clip) override;

private:
    AUTHORED(QUrl, defaultValue);
    AUTHORED_LIST(VideoClipSwapGroup, groups);
    AUTHORED_REF(VideoPanel, videoPanel);
    AUTHORED_REF(VideoPlayer, videoPlayer);
};

} // namespace Vexlin::Fields
