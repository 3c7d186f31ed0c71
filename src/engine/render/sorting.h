// The order of drawing: by sorting layer, then by order within the layer. Larger is drawn later, on top.
#pragma once

#include <compare>
#include <string>

namespace brannock::engine {

struct SortKey {
    int layer = 0, order = 0;

    auto operator<=>(const SortKey&) const = default;
};

// The place of a renderer, a sorting group or a canvas. "Settings/SortingLayers.json" lists the layers from the back.
class Sorted {
public:
    const std::string& SortingLayerName() const;
    // An unknown name means "Default".
    void SetSortingLayerName(const std::string& name);
    int SortingOrder() const { return m_key.order; }
    void SetSortingOrder(int order) { m_key.order = order; }
    SortKey GetSortKey() const { return m_key; }

protected:
    Sorted() { SetSortingLayerName({}); }

private:
    SortKey m_key;
};

}  // namespace brannock::engine
