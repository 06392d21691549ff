#pragma once

#include "core/assets/Asset.h"
#include "core/assets/AssetRegistry.h"
#include "core/logging/ConsoleLog.h"
#include "engine/objects/Authored.h"
#include "engine/text/TypeName.h"

namespace Vexlin {

/// Points at an asset: either by a runtime key (the name of a QML file, the path of a resource, or a key of a
/// content bundle), or directly. `T` is ObjectTemplate, TexturePtr or AudioClipPtr. A load that fails is
/// logged and gives an empty `T`; so does an empty reference, quietly. Copies share what was loaded.
template <class T>
class VexlinAssetReference {
public:
    VexlinAssetReference() = default;
    explicit VexlinAssetReference(const QString& key) { state->reference = BundleReference(key); }
    explicit VexlinAssetReference(T directAsset) { state->asset = std::move(directAsset); }

    const QString& RuntimeKey() const { return state->reference.RuntimeKey(); }
    bool IsAddressable() const { return !RuntimeKey().isEmpty(); }
    bool IsEmpty() const { return !IsAddressable() && !state->asset; }
    bool IsDone() const { return !AssetRegistry::Instance()->IsLoading(RuntimeKey()); }

    /// Names the owner in the log lines of loads that are given no context.
    VexlinAssetReference& SetDefaultMeta(const QString& meta) {
        state->defaultMeta = meta;
        return *this;
    }

    /// What was loaded last; without that, a blocking load.
    T Asset() const { return state->asset ? state->asset : Load(); }

    // Each success is one more hold, for an `Unload` to release.
    T Load(const QString& context = {}) const { return state->Load(ContextOr(context)); }
    Task<T> LoadAsync(const CancellationToken& token = {}, const QString& context = {}) const {
        return state->LoadAsync(ContextOr(context), token);
    }

    /// Releases one hold. True when this reference no longer holds the asset; always false for a direct one.
    bool Unload() const {
        if (!IsAddressable() ||
            (state->asset && !AssetRegistry::Instance()->ReleaseAsset(state->reference))) {
            return false;
        }
        state->asset = {};
        return true;
    }

    /// A new object under `parent`, given as a `C`.
    template <class C = SceneObject>
    Task<Ref<C>> CreateInstanceAsync(const Ref<QObject>& parent, const CancellationToken& token = {},
                                     const QString& context = {}) const {
        return state->template CreateInstanceAsync<C>(parent, ContextOr(context), token);
    }

    /// Destroys the latest instance that was made by the runtime key.
    bool ReleaseInstance() const { return AssetRegistry::Instance()->ReleaseInstance(state->reference); }

private:
    static constexpr ConsoleLog Log{"VexlinAssetReference"};

    struct State : std::enable_shared_from_this<State> {
        T Load(const QString& context) {
            if (reference.RuntimeKey().isEmpty()) {
                return asset;
            }
            return Keep(AssetRegistry::Instance()->LoadAsset(reference, context), context, "Load");
        }

        Task<T> LoadAsync(QString context, CancellationToken token) {
            if (reference.RuntimeKey().isEmpty()) {
                co_return asset;
            }
            const AnyAsset loaded =
                co_await AssetRegistry::Instance()->LoadAssetAsync(reference, context, token);
            const bool wasCancelled = token.IsCancelled() && std::holds_alternative<std::monostate>(loaded);
            co_return wasCancelled ? T() : Keep(loaded, context, "GetAssetAsync");
        }

        template <class C>
        Task<Ref<C>> CreateInstanceAsync(Ref<QObject> parent, QString context, CancellationToken token) {
            if (reference.RuntimeKey().isEmpty()) {
                co_return asset ? asset.template Instantiate<C>(parent) : Ref<C>();
            }
            AssetRegistry* const registry = AssetRegistry::Instance();
            const Ref<SceneObject> object =
                co_await registry->InstantiateAsync(parent, reference, context, token);
            const Ref<C> instance = Resolve<C>(object.Get());
            if (object && !instance) {
                Log.Error("{0} VexlinAssetReference.InstantiateAsync() Failed to cast bundleRef to type={1}",
                          context, TypeName<C>());
                registry->ReleaseInstance(reference);
            }
            co_return instance;
        }

        T Keep(const AnyAsset& loaded, const QString& context, const char* operation) {
            if (const T* const wanted = std::get_if<T>(&loaded)) {
                return asset = *wanted;
            }
            if (!std::holds_alternative<std::monostate>(loaded)) {
                AssetRegistry::Instance()->ReleaseAsset(reference);
            }
            Log.Error(
                "{0} VexlinAssetReference.{1}() Unable to load asset bundleRef.RuntimeKey={2}, type={3}",
                context, operation, reference.RuntimeKey(), TypeName<T>());
            return {};
        }

        BundleReference reference;
        T asset;
        QString defaultMeta;
    };

    QString ContextOr(const QString& context) const {
        return context.isEmpty() ? state->defaultMeta : context;
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

using TemplateReference = VexlinAssetReference<ObjectTemplate>;
using TextureReference = VexlinAssetReference<TexturePtr>;

} // namespace Vexlin

/// An asset reference that QML gives by its runtime key: `AUTHORED_ASSET(ObjectTemplate, view);`, given as
/// `view: "CardTemplate"`. Nothing is loaded until code asks.
#define AUTHORED_ASSET(Type, name)                                                                           \
    Q_PROPERTY(QString name READ Read_##name WRITE Write_##name)                                             \
    QString Read_##name() const {                                                                            \
        return name.RuntimeKey();                                                                            \
    }                                                                                                        \
    void Write_##name(const QString& key) {                                                                  \
        name = ::Vexlin::VexlinAssetReference<Type>(key);                                                    \
    }                                                                                                        \
    ::Vexlin::VexlinAssetReference<Type> name
