// How code that must not know the resource manager loads assets: through a loader that the game installs.
#pragma once

#include <memory>

#include "core/resources/resource_extensions.h"
#include "core/services/global_service.h"

namespace brannock::core {

class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;

    virtual void LoadAssetAsync(const std::string& assetPath, const Type* assetType,
                                const LoadObjectCallback& loaded) = 0;
    virtual Ref<engine::EngineObject> LoadAssetSync(const std::string& assetPath, const Type* assetType) = 0;
};

// Yields nothing until a loader is installed.
class ResourceLoader : public LazySingleton<ResourceLoader>, public IResourceLoader {
public:
    void RegisterResourceLoader(std::unique_ptr<IResourceLoader> implementation) {
        m_resourceLoaderBridge = std::move(implementation);
    }

    void LoadAssetAsync(const std::string& assetPath, const Type* assetType, const LoadObjectCallback& loaded) override;
    Ref<engine::EngineObject> LoadAssetSync(const std::string& assetPath, const Type* assetType) override;

private:
    std::unique_ptr<IResourceLoader> m_resourceLoaderBridge;
};

// Installs the game's loader.
class EngineCoreBridgeComponent : public GlobalService<EngineCoreBridgeComponent> {
public:
    void Start() override;
};

}  // namespace brannock::core
