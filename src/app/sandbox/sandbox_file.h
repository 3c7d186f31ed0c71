// What a sandboxed SDK remembers from one run to the next, in a file of its own as the real one would.
#pragma once

#include "base/json_record.h"
#include "base/log.h"
#include "engine/application.h"

namespace brannock::app {

template <class T>
class SandboxFile {
public:
    explicit SandboxFile(const std::string& name) : m_path(engine::Application::DataFolder() / "sandbox" / name) {
        if (IsFile(m_path)) Guarded([&] { value = FromJson<T>(Json::Parse(ReadFile(m_path))); });
    }

    void Save() const { WriteFile(m_path, ToJson(value)); }

    T value{};

private:
    Path m_path;
};

}  // namespace brannock::app
