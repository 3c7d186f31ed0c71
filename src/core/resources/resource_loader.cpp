/*
 * Passes asset loads on to whichever loader is installed, and supplies the one that goes to
 * ResourceExtensions. EngineCoreBridgeComponent::Start installs it, so it has to run before the
 * first load is asked for.
 */
#include "core/resources/resource_loader.h"

namespace brannock::core {
namespace {

class EngineCoreResourceLoader : public IResourceLoader {
    void LoadAssetAsync(const std::string& assetPath, const Type*, const LoadObjectCallback& loaded) override {
        // The type is not passed on: without a template argument this loads as EngineObject, so
        // the callback has to check the class itself.
        ResourceExtensions::LoadAssetAsync(assetPath, loaded);
    }
    Ref<engine::EngineObject> LoadAssetSync(const std::string& assetPath, const Type* assetType) override {
        return ResourceExtensions::LoadAssetSync(assetPath, assetType);
    }
};

}  // namespace

void ResourceLoader::LoadAssetAsync(const std::string& assetPath, const Type* assetType,
                                    const LoadObjectCallback& loaded) {
    // Without a loader the request is dropped, and the callback never runs.
    if (m_resourceLoaderBridge) m_resourceLoaderBridge->LoadAssetAsync(assetPath, assetType, loaded);
}

Ref<engine::EngineObject> ResourceLoader::LoadAssetSync(const std::string& assetPath, const Type* assetType) {
    return m_resourceLoaderBridge ? m_resourceLoaderBridge->LoadAssetSync(assetPath, assetType) : nullptr;
}

void EngineCoreBridgeComponent::Start() {
    ResourceLoader::Instance().RegisterResourceLoader(std::make_unique<EngineCoreResourceLoader>());
}

}  // namespace brannock::core
