/*
 * Keeps the shader registry, the keyword lists and the light map list, and describes shaders,
 * materials and post-processing volumes to the type registry. Shaders are made on demand and
 * shared by name. Global keywords and each material's own are separate lists kept by the same
 * helper, and asking about one does not consult the other.
 */
#include "engine/render/material.h"

#include "base/reflection/type_registry.h"

namespace brannock::engine {
namespace {

std::unordered_map<std::string, Ref<Shader>> g_shaders;
std::vector<std::string> g_globalKeywords;

// Erasing first keeps a keyword from being listed twice. Switching on one already listed moves it
// to the end: A, B becomes B, A.
void SetListed(std::vector<std::string>& keywords, const std::string& keyword, bool isListed) {
    std::erase(keywords, keyword);
    if (isListed) keywords.push_back(keyword);
}

}  // namespace

Ref<Shader> Shader::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    // A new name inserts a null entry, which the next line fills; an entry that has become null is
    // filled again in the same way.
    Ref<Shader>& shader = g_shaders[name];
    if (!shader) (shader = MakeRef<Shader>())->SetName(name);
    return shader;
}

void Shader::SetGlobalKeyword(const std::string& keyword, bool isEnabled) {
    SetListed(g_globalKeywords, keyword, isEnabled);
}

bool Shader::IsGlobalKeywordEnabled(const std::string& keyword) { return Contains(g_globalKeywords, keyword); }

bool Material::IsKeywordEnabled(const std::string& keyword) const { return Contains(m_keywords, keyword); }

void Material::SetKeyword(const std::string& keyword, bool isEnabled) { SetListed(m_keywords, keyword, isEnabled); }

std::vector<LightMap>& LightMaps() {
    static std::vector<LightMap> maps;
    return maps;
}

void DescribeMaterials(TypeRegistry& types) {
    using Name = const std::string&;
    types.Class<Shader, Asset>("Shader")
        .Field("name", &Shader::Name, &Shader::SetName)
        .Static("Find", &Shader::Find, {"name"})
        .Static("IsGlobalKeywordEnabled", &Shader::IsGlobalKeywordEnabled, {"keyword"});
    // The shader is described by its name and set through `Shader::Find`, so an empty name gives a
    // null shader. The casts on floats and colors are needed because those members belong to
    // `MaterialPropertyBlock`, and their pointers would otherwise have that class's type.
    types.Class<Material, Asset>("Material")
        .Constructor<Ref<Shader>>({"shader"})
        .Field(
            "shader", [](Material& self) { return self.m_shader ? self.m_shader->Name() : ""; },
            [](Material& self, Name name) { self.m_shader = Shader::Find(name); })
        .Field("texture", &Material::m_mainTexture)
        .Field("renderQueue", &Material::m_renderQueue)
        .Field("keywords", &Material::m_keywords)
        .Field("floats", static_cast<decltype(Material::m_floats) Material::*>(&Material::m_floats))
        .Field("colors", static_cast<decltype(Material::m_colors) Material::*>(&Material::m_colors))
        .Property("Shader", &Material::GetShader, &Material::SetShader)
        .Method("GetFloat", [](Material& self, Name name) { return self.GetFloat(name); }, {"name"})
        .Method("SetFloat", [](Material& self, Name name, float value) { self.SetFloat(name, value); },
                {"name", "value"})
        .Method("GetColor", [](Material& self, Name name) { return self.GetColor(name); }, {"name"})
        .Method("SetColor", [](Material& self, Name name, Color value) { self.SetColor(name, value); },
                {"name", "value"});
    types.NativeClass<PostProcessVolume, Behaviour>("PostProcessVolume")
        .Field("weight", &PostProcessVolume::weight)
        .Field("isGlobal", &PostProcessVolume::isGlobal);
}

}  // namespace brannock::engine
