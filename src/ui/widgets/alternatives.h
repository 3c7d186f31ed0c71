// Looks that a template prepares and that the scripts choose among by index.
#pragma once

#include "engine/scene/scene_object.h"

namespace brannock::ui {

// Shows one transform of its list and hides the others.
class DisplayGroupItem : public engine::Behaviour {
public:
    void Refresh(int nIndex);
    void Clear() { list.clear(); }

    std::vector<Ref<engine::Transform>> list;
    // The entry for an index outside the list.
    Ref<engine::Transform> defaultItem;
};

// Switches several items together.
class DisplayGroup : public engine::Behaviour {
public:
    void SetShowIndex(int nIndex);
    void AddToGroup(DisplayGroupItem& item);
    void RemoveFromGroup(DisplayGroupItem& item);
    // Empties the items, too.
    void Clear();

    std::vector<Ref<DisplayGroupItem>> list;
    int mShowIndex = 0;
};

struct TextOutLineData {
    Color effectColor{1, 0, 0, 1};
    // Zero for no outline.
    Vector2 effectDistance{0};
    bool useGraphicAlpha = true;
};

struct TextStatus {
    Color color;
    int fontSize = 35;
    std::optional<TextOutLineData> outLineData;
};

// Styles for the text beside it.
class TextStatusChange : public engine::Behaviour {
public:
    // An index outside the list changes nothing.
    void ChangeStatus(int index);

    std::vector<TextStatus> list;
};

void DescribeAlternatives(TypeRegistry& types);

}  // namespace brannock::ui
