/*
 * Puts the save's eight module classes into the type registry and later finds them there again, so
 * that a caller can create all the modules without naming a class. DescribeStorageModules has to
 * run before StorageModuleKinds, which sees only described classes.
 */
#include "data/storage/modules.h"

#include "base/reflection/type_registry.h"
#include "core/utils/reflection_helper.h"

namespace brannock::data {
namespace {

// A class missing here gets no script properties and is not among the kinds. The type_identity
// passes the class along without building a module.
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

// The classes of the module library that carry the mark, in the order in which they were described.
std::vector<StorageModuleKind> StorageModuleKinds() {
    std::vector<StorageModuleKind> kinds;
    for (const Type* type :
         core::ReflectionHelper::GetAssemblyCustomAttributeTypeList<StorageModuleAttribute>(&TypeOf<StorageBase>())) {
        // The pointer is captured by value, as the module is created long after the loop variable
        // is gone.
        kinds.push_back(
            {[type] { return type->create().As<StorageBase>(); }, *type->Annotation<StorageModuleAttribute>()});
    }
    return kinds;
}

void DescribeStorageModules(TypeRegistry& types) {
    ForEachModule([&]<class T>(const char* className, std::type_identity<T>) {
        types.Class<T, StorageBase>(className)
            .template Constructor<>()
            .Constant("StorageModukeKey", T::StorageModukeKey)
            .Mark(T::Attribute());
        // The temporary module only lends its field list and is gone after this call, so nothing
        // described may point into it.
        DescribeFields(detail::MutableTypeOf<T>(), T());
    });
    types.Class<StorageVersionData>("StorageVersionData").Constant("STORAGE_KEY", StorageVersionData::StorageModukeKey);
}

}  // namespace brannock::data
