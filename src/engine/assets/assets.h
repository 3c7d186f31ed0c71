// The game's resource files, and the assets made from them.
#pragma once

#include <unordered_map>

#include "base/delegate.h"
#include "base/file.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/scene/engine_object.h"

namespace brannock::engine {

// Data that objects share. One with stored fields can be a JSON file that names its class under "type".
class Asset : public EngineObject {
public:
    const std::string& Name() const override { return m_name; }
    void SetName(const std::string& name) override { m_name = name; }

private:
    std::string m_name;
};

class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }
    Bytes GetBytes() const { return ToBytes(m_text); }

private:
    std::string m_text;
};

// A path names a file below any of the resource folders, and never one outside them.
namespace Assets {

// The folder added last wins.
void AddFolder(const Path& folder);
const std::vector<Path>& Folders();
// Single files, by path, that win over every folder: the downloaded ones. Replaces those set before.
void SetOverrides(std::unordered_map<std::string, Path> files);

std::optional<Path> Locate(const std::string& path);
// An I/O error for a file that is missing, and a format error that names it for malformed JSON.
std::string Read(const std::string& path);
Json ReadJson(const std::string& path);
// "Settings/<name>.json", if there is one. A malformed one is an error that names it.
std::optional<Json> ReadSettings(std::string_view name);
// Reads the record, if there is one. False, after an error line that names the file, when it is malformed or `read`
// fails on it: then the defaults serve, as they do without a file.
bool ReadSettings(std::string_view name, const Delegate<void(const Json&)>& read);

// Makes the asset of a file. `wanted` lets one file serve as several kinds, as an image does.
using Loader = Ref<EngineObject> (*)(const std::string& path, const Type& wanted);
// Without one: ".prefab" is a template; ".txt", ".bytes", ".json" and ".xml" are texts; all else is a data asset.
void SetLoader(std::string_view extension, Loader loader);

// The same object for as long as it stays loaded; null when the file holds no asset of the wanted class. For a
// template that may be the class of a component of its root. A missing or bad file is an error that names it.
Ref<EngineObject> Load(const std::string& path, const Type* wanted = nullptr);
// While it is, `Load` reads no file for it, even one that has since gone.
bool IsLoaded(const std::string& path);

// Forgets the assets that nothing else refers to. Templates stay, since their parts refer to one another.
void UnloadUnused();
void UnloadAll();

}  // namespace Assets

void DescribeAssets(TypeRegistry& types);

}  // namespace brannock::engine
