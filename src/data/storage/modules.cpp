#include "data/storage/modules.h"

namespace brannock::data {
namespace {

void ForEachModule(auto&& visit) {
    visit("StorageVersionData", std::type_identity<StorageVersionData>());
    visit("StorageAccountInfo", std::type_identity<StorageAccountInfo>());
    visit("StorageActivityInfo", std::type_identity<StorageActivityInfo>());
    visit("StorageChatInfo", std::type_identity<StorageChatInfo>());
    visit("StorageMapInfo", std::type_identity<StorageMapInfo>());
    visit("StorageTaskInfo", std::type_identity<StorageTaskInfo>());
    visit("StorageUserInfo", std::type_identity<StorageUserInfo>());
    visit("StorageVisitInfo", std::type_identity<StorageVisitInfo>());
}

}  // namespace

std::vector<StorageModuleKind> StorageModuleKinds() {
    std::vector<StorageModuleKind> kinds;
    ForEachModule([&]<class T>(const char*, std::type_identity<T>) {
        kinds.push_back({[]() -> Ref<StorageBase> { return MakeRef<T>(); }, T::Attribute()});
    });
    return kinds;
}

void DescribeStorageModules(TypeRegistry& types) {
    ForEachModule([&]<class T>(const char* className, std::type_identity<T>) {
        types.Class<T, StorageBase>(className).template Constructor<>().Constant("StorageModukeKey",
                                                                                 T::StorageModukeKey);
        DescribeFields(detail::MutableTypeOf<T>(), T());
    });
    types.Class<StorageVersionData>("StorageVersionData").Constant("STORAGE_KEY", StorageVersionData::StorageModukeKey);
}

}  // namespace brannock::data
