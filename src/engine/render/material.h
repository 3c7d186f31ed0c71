// Shaders, materials, light maps and post-processing. All are kept as state: nothing runs a shader.
#pragma once

#include "base/ordered_map.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace brannock::engine {

// A shader is no more than its name.
class Shader : public Asset {
public:
    // One object for each name; null for the empty one.
    static Ref<Shader> Find(const std::string& name);

    static void SetGlobalKeyword(const std::string& keyword, bool isEnabled);
    static bool IsGlobalKeywordEnabled(const std::string& keyword);
};

// Named values for a shader: a material's own, or those that one renderer lays over them.
class MaterialPropertyBlock {
public:
    float GetFloat(const std::string& name) const { return m_floats.ValueOr(name); }
    void SetFloat(const std::string& name, float value) { m_floats.Set(name, value); }
    Color GetColor(const std::string& name) const { return m_colors.ValueOr(name); }
    void SetColor(const std::string& name, Color value) { m_colors.Set(name, value); }
    bool HasProperty(const std::string& name) const { return m_floats.Contains(name) || m_colors.Contains(name); }

protected:
    OrderedMap<std::string, float> m_floats;
    OrderedMap<std::string, Color> m_colors;
};

class Material : public Asset, public MaterialPropertyBlock {
public:
    static constexpr int kOpaqueQueue = 2000;

    explicit Material(Ref<Shader> shader = nullptr) : m_shader(std::move(shader)) {}
    Ref<Material> Copy() const { return MakeRef<Material>(*this); }

    const Ref<Shader>& GetShader() const { return m_shader; }
    void SetShader(const Ref<Shader>& shader) { m_shader = shader; }
    const Ref<Texture>& MainTexture() const { return m_mainTexture; }
    void SetMainTexture(const Ref<Texture>& texture) { m_mainTexture = texture; }
    int RenderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int queue) { m_renderQueue = queue; }
    bool IsKeywordEnabled(const std::string& keyword) const;
    void SetKeyword(const std::string& keyword, bool isEnabled);

private:
    friend void DescribeMaterials(TypeRegistry& types);

    Ref<Shader> m_shader;
    Ref<Texture> m_mainTexture;
    int m_renderQueue = kOpaqueQueue;
    std::vector<std::string> m_keywords;
};

struct LightMap {
    Ref<Texture> color, direction, shadowMask;

    bool operator==(const LightMap&) const = default;
};

// The light maps of the loaded scenes, which renderers name by index.
std::vector<LightMap>& LightMaps();

class PostProcessVolume : public Behaviour {
public:
    float weight = 1;
    bool isGlobal = false;
};

void DescribeMaterials(TypeRegistry& types);

}  // namespace brannock::engine
