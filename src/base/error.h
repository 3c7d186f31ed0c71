// The one exception family of the client, and the stack traces that its members carry.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace brannock::inline base {

// Return addresses, taken cheaply and turned into names only when read.
class StackTrace {
public:
    static StackTrace Capture();
    // One frame a line, each "\n  at " and a short name: the innermost few of the program's own, past the errors and
    // callbacks of the foundation.
    std::string ToString() const;

private:
    std::vector<const void*> m_frames;
};

enum class ErrorKind {
    General,
    NullReference,
    KeyNotFound,
    DuplicateKey,
    IndexOutOfRange,
    Cast,
    Format,
    Overflow,
    NotSupported,
    NotImplemented,
    Argument,
    InvalidOperation,
    Io,
};

class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const std::string& message);
    explicit Error(const std::string& message) : Error(ErrorKind::General, message) {}
    // With the usual text of that kind.
    explicit Error(ErrorKind kind);
    // With a trace of its own, or none: a script's error carries the script's stack in its message.
    Error(ErrorKind kind, const std::string& message, StackTrace trace);

    ErrorKind Kind() const { return m_kind; }
    const StackTrace& Trace() const { return m_trace; }

private:
    ErrorKind m_kind;
    StackTrace m_trace;
};

// For inline code, where a throw expression would be repeated in every caller.
[[noreturn]] void Throw(ErrorKind kind);

// Returns `index` once it is known to lie in a sequence of `size` items.
inline size_t CheckIndex(long long index, size_t size) {
    if (index < 0 || static_cast<size_t>(index) >= size) Throw(ErrorKind::IndexOutOfRange);
    return static_cast<size_t>(index);
}

// The item at `index`, or an index-out-of-range error.
decltype(auto) At(auto& sequence, long long index) { return sequence[CheckIndex(index, sequence.size())]; }

// What a pointer or an optional holds, or a null-reference error.
decltype(auto) Require(auto&& nullable) {
    if (!nullable) Throw(ErrorKind::NullReference);
    return *nullable;
}

}  // namespace brannock::inline base
