/*
 * Implements the log capture and the temporary folder for tests; a mutex lets one thread record
 * lines while another reads a copy of them.
 */
#include "support/checks.h"

#include "base/text.h"

namespace brannock {

LogCapture::LogCapture() { Log::AddHook({this, &LogCapture::Record}); }

LogCapture::~LogCapture() { Log::RemoveHook({this, &LogCapture::Record}); }

void LogCapture::Record(const std::string& message, const std::string&, LogType) {
    const std::scoped_lock lock(m_mutex);
    m_lines.push_back(message);
}

std::vector<std::string> LogCapture::Lines() const {
    const std::scoped_lock lock(m_mutex);
    return m_lines;
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(Lines(), [&](const auto& line) { return Contains(line, text); }));
}

TempFolder::TempFolder() {
    // mkdtemp writes the final name over the six X's, so it needs a buffer that may change.
    std::string pattern = std::filesystem::temp_directory_path() / "brannock-XXXXXX";
    m_root = &Require(mkdtemp(pattern.data()));
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    remove_all(m_root, ignored);
}

}  // namespace brannock
