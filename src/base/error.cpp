/*
 * Builds the errors that the client throws and the traces they carry. Constructing an Error
 * records raw return addresses, unless the caller hands over a trace. Names are looked up only
 * when ToString runs, which shortens them through ShortName and keeps them in a table shared by
 * all traces.
 */
#include "base/error.h"

#include <mutex>
#include <unordered_map>

#include "base/function_name.h"

#define BOOST_STACKTRACE_USE_BACKTRACE
#define BOOST_STACKTRACE_BACKTRACE_FORCE_STATIC
#include <boost/stacktrace.hpp>

namespace brannock::inline base {
namespace {

// More than are shown, since frames of libraries and of the foundation are passed over later.
constexpr size_t kMaxFrames = 24;
// A trace is read by a person: the few innermost frames of our own code say where it went wrong.
constexpr size_t kShownFrames = 6;
// Symbol names spell out the inline namespace `base`, though code that uses it need not, so the
// foundation can be told apart by prefix.
constexpr std::string_view kOurs = "brannock::", kFoundation = "brannock::base::";

const char* UsualText(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::NullReference: return "Null reference: the object is absent or has been destroyed.";
        case ErrorKind::KeyNotFound: return "The key was not found.";
        case ErrorKind::DuplicateKey: return "An item with the same key has already been added.";
        case ErrorKind::IndexOutOfRange: return "The index is out of range.";
        case ErrorKind::Cast: return "The value is not of the expected type.";
        case ErrorKind::Format: return "The text is not in the expected format.";
        case ErrorKind::Overflow: return "The value is too large or too small for its type.";
        case ErrorKind::NotSupported: return "The operation is not supported.";
        case ErrorKind::NotImplemented: return "The operation is not implemented.";
        case ErrorKind::Argument: return "An argument is not valid.";
        // Also the text for General, InvalidOperation and Io.
        default: return "The operation failed.";
    }
}

// Without template arguments, parameters, return type or anonymous namespaces: "brannock::engine::Assets::Load".
// Empty for a frame that is not in our own code, or that belongs to the foundation that raises and forwards.
std::string ShortName(std::string name) {
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    // Must go first, as its parenthesis would be taken for the start of the parameters below.
    for (size_t at; (at = name.find(kAnonymous)) != std::string::npos;) name.erase(at, kAnonymous.size());
    std::string bare;
    int depth = 0;
    for (const char c : name) {
        if (c == '<') ++depth;
        if (depth == 0) bare += c;
        // Lowered after the copy test, so the closing bracket is dropped too. The depth check
        // leaves the '>' of "operator->" alone. "void brannock::engine::Pool<int>::Get(int)" ends
        // as "brannock::engine::Pool::Get".
        if (c == '>' && depth > 0) --depth;
    }
    bare.resize(std::min(bare.size(), bare.find('(')));
    const size_t start = bare.find(kOurs);
    if (start == std::string::npos || bare.compare(start, kFoundation.size(), kFoundation) == 0) return {};
    return bare.substr(start);
}

}  // namespace

StackTrace StackTrace::Capture() {
    StackTrace trace;
    // Skips one frame, this function's own. The Error constructor's frame is recorded, but
    // ShortName drops it as the foundation's.
    for (const auto& frame : boost::stacktrace::stacktrace(1, kMaxFrames)) trace.m_frames.push_back(frame.address());
    return trace;
}

std::string StackTrace::ToString() const {
    static std::mutex mutex;
    static std::unordered_map<const void*, std::string> names;
    // Guards the table for the whole call, because errors on several threads may be turned into
    // text at once.
    const std::scoped_lock lock(mutex);

    std::string text;
    size_t shown = 0;
    for (const void* address : m_frames) {
        const auto [entry, isNew] = names.try_emplace(address);
        // An empty name is stored as well, so a frame outside our code is looked up once and then
        // passed over without counting as shown.
        if (isNew) entry->second = ShortName(boost::stacktrace::frame(address).name());
        if (entry->second.empty()) continue;
        text += "\n  at " + entry->second;
        if (++shown == kShownFrames) break;
    }
    return text;
}

std::string FunctionName(const void* address) {
    // The full name, neither shortened nor remembered; empty for a null address.
    return address ? boost::stacktrace::frame(address).name() : std::string();
}

Error::Error(ErrorKind kind, const std::string& message)
    : std::runtime_error(message), m_kind(kind), m_trace(StackTrace::Capture()) {}

Error::Error(ErrorKind kind) : Error(kind, UsualText(kind)) {}

Error::Error(ErrorKind kind, const std::string& message, StackTrace trace)
    : std::runtime_error(message), m_kind(kind), m_trace(std::move(trace)) {}

void Throw(ErrorKind kind) { throw Error(kind); }

}  // namespace brannock::inline base
