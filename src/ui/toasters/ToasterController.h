#pragma once

#include "engine/objects/Component.h"
#include "ui/pools/MonoBehaviourPool.h"
#include "ui/toasters/IToaster.h"
#include "ui/toasters/ToasterStateChangedEvent.h"

namespace Vexlin {

class ToasterItemView;
class ToasterView;

/// The stack of toasters: it shows them one at a time for the display time, keeps those that come while
/// toasters may not show, and follows their buttons.
class ToasterController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float DEFAULT_DISPLAY_TIME = 8.0F;
    static constexpr auto DISPLAY_TIME_CONFIG_KEY = "ToasterDisplayTimeSec";
    /// The least time that a toaster should still have when it resumes.
    static constexpr float UNPAUSE_MIN_DISPLAY_TIME = 5.0F;
    static constexpr int MaxPooledItems = 10;

    void AddToaster(const ToasterData& data);
    void SetState(ToasterStates::State state);
    void ShowNext();
    void RemoveItem(const Ref<ToasterItemView>& item, bool immediate);
    /// Toasters on screen, not counting one that is already hiding.
    int GetVisibleItemCount() const;
    Ref<ToasterItemView> ActiveItem() const;

    int QueuedCount() const { return static_cast<int>(queuedData.size()); }
    float CurrentDisplayTime() const { return currentDisplayTime; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnClearAll();
    void OnLink(const Ref<ToasterItemView>& item, const QString& deepLink);
    void OnClose(const Ref<ToasterItemView>& item);
    void OnHideComplete(const Ref<ToasterItemView>& item);
    Ref<ToasterItemView> TakeItemView();

    AUTHORED_REQUIRED(ToasterView, view);
    AUTHORED_TEMPLATE(itemTemplate);
    /// Where the toasters stack.
    AUTHORED_REF(SceneObject, itemContainer);

    float displayTime = DEFAULT_DISPLAY_TIME;
    float currentDisplayTime = 0;
    QList<ToasterData> queuedData;
    QList<Ref<ToasterItemView>> items;
    std::unique_ptr<MonoBehaviourPool<ToasterItemView>> pool;
};

} // namespace Vexlin
