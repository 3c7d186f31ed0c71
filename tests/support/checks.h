// What most tests need: the kind of an error, the log, a folder.
#pragma once

#include <mutex>
#include <optional>

#include <gmock/gmock.h>

#include "base/file.h"
#include "base/log.h"

namespace brannock {

// The kind of the error that the action throws, if it throws one.
std::optional<ErrorKind> ErrorOf(auto&& action) {
    try {
        action();
        return std::nullopt;
    } catch (const Error& error) {
        return error.Kind();
    }
}

// The message of the error that the action throws, or "".
std::string MessageOf(auto&& action) {
    try {
        action();
        return "";
    } catch (const Error& error) {
        return error.what();
    }
}

// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Lines() const;
    // How many lines contain the text.
    int Count(std::string_view text) const;

private:
    void Record(const std::string& message, const std::string& trace, LogType type);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// An empty folder that is removed with its contents.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const Path& Root() const { return m_root; }
    Path operator/(const Path& name) const { return m_root / name; }
    void Write(const Path& name, std::string_view contents) const { WriteFile(m_root / name, contents); }

private:
    Path m_root;
};

}  // namespace brannock
