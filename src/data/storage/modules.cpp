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

Ref<StorageBase> CreateStorageModule(std::string_view storageKey) {
    Ref<StorageBase> module;
    ForEachModule([&]<class T>(const char*, std::type_identity<T>) {
        if (storageKey == T::StorageModukeKey) module = MakeRef<T>();
    });
    return module;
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
