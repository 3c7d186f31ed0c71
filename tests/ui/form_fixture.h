// A fixture with the client running and one form open, in the middle of a screen of 1080 by 1920.
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "support/client_test.h"
#include "support/touch.h"

namespace brannock {

// A test calls Open first: it boots the client and sets m_form, through which the lookups below
// go.
class FormTest : public ClientTest {
protected:
    static constexpr Vector2 kMiddle{540, 960};

    void Open(const std::string& children) {
        // The children text is pasted between the brackets as raw JSON, so it holds objects
        // separated by commas.
        m_resources.Write("Assets/Form.prefab", R"({"name": "Form", "layer": "UI", "components": {"RectTransform": {},
            "Canvas": {"overrideSorting": true, "sortingLayer": "UI", "sortingOrder": 30000}}, "children": [)" +
                                                    children + "]}");
        Boot();
        m_form = InstantiateUnmarked(*engine::Assets::Load("Assets/Form.prefab").As<engine::SceneObject>(),
                                     engine::Scenes::Find("Brannock/UIRoot")->GetTransform());
        // Gives the form's components two frames to run before a test touches them.
        Frames(2);
    }
    // Paths start below the form's root. The path must exist, as the result of Find is
    // dereferenced directly.
    engine::SceneObject& Node(std::string_view path) { return m_form->GetTransform().Find(path)->GetSceneObject(); }
    template <class T>
    T& Get(std::string_view path) {
        return *Node(path).GetComponent<T>();
    }
    engine::RectTransform& RectOf(std::string_view path) { return Node(path).GetRectTransform(); }

    Ref<engine::SceneObject> m_form;
};

}  // namespace brannock
