// The sorting members, for the description of each class that has them.
#pragma once

#include "base/reflection/type_registry.h"
#include "engine/render/sorting.h"

namespace brannock::engine {

// Binds one getter and one setter for each sorting value under both a field name and a property
// name, so a write by either goes through `Sorted`, where an unknown layer name becomes "Default".
// The builder is returned for further chaining.
template <std::derived_from<Sorted> T>
TypeBuilder<T> WithSorting(TypeBuilder<T> type) {
    const auto layer = [](T& self) { return self.SortingLayerName(); };
    const auto setLayer = [](T& self, const std::string& name) { self.SetSortingLayerName(name); };
    const auto order = [](T& self) { return self.SortingOrder(); };
    const auto setOrder = [](T& self, int value) { self.SetSortingOrder(value); };
    return type.Field("sortingLayer", layer, setLayer)
        .Field("sortingOrder", order, setOrder)
        .Property("SortingLayerName", layer, setLayer)
        .Property("SortingOrder", order, setOrder);
}

}  // namespace brannock::engine
