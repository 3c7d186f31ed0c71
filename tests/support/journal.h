// Reads the sandbox's journal of device-service calls.
#pragma once

#include "base/file.h"
#include "base/json.h"

namespace brannock {

class Journal {
public:
    explicit Journal(Path file) : m_file(std::move(file)) {}

    const Path& File() const { return m_file; }
    // Each as its name and its arguments: `pay["gold",499]`. For the services whose names contain the text.
    std::vector<std::string> Calls(std::string_view service = {}) const;
    // The arguments of each call of that name.
    std::vector<Json> ArgumentsOf(std::string_view call) const;
    // The parameters of each analytics event of that name.
    std::vector<Json> Events(std::string_view name) const;
    // The progress code of each launch report.
    std::vector<std::string> LaunchReports() const;

private:
    std::vector<Json> Lines() const;

    Path m_file;
};

}  // namespace brannock
