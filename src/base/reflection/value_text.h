// A text kept in the box of the value that brought it: one pointer, for members of objects of which there are
// thousands, and the copies that files and cloning make from one value share that box.
#pragma once

#include <fmt/format.h>

#include "base/reflection/convert.h"

namespace brannock::inline base {

// A value's text never changes, so a text written to one holder never reaches another. A write of an equal text keeps
// the box held. Scripts, files and cloning see a text.
class ValueText {
public:
    ValueText() = default;
    ValueText(const char* text) : ValueText(Value::Text(text)) {}
    ValueText(const std::string& text) : ValueText(Value::Text(text)) {}
    // A text, or null, which reads as empty.
    explicit ValueText(const Value& text) : m_box(text.AsText().empty() ? nullptr : text.m_object) {}
    ValueText(const ValueText&) = default;
    ValueText(ValueText&&) noexcept = default;
    ValueText& operator=(ValueText other) noexcept {
        if (other.Get() != Get()) std::swap(m_box, other.m_box);
        return *this;
    }

    const std::string& Get() const {
        static const std::string kEmpty;
        return m_box.IsNull() ? kEmpty : static_cast<const Boxed<std::string>*>(m_box.Get())->value;
    }
    operator const std::string&() const { return Get(); }
    // Shares the box.
    Value ToValue() const { return m_box.IsNull() ? Value::Text({}) : Value(Kind::Text, m_box); }

    friend bool operator==(const ValueText& text, std::string_view other) { return text.Get() == other; }

private:
    // Of a `Value::Text`; null for the empty text.
    Ref<Object> m_box;
};

template <>
struct Convert<ValueText> {
    using DescribedAs = std::string;
    static Value To(const ValueText& text) { return text.ToValue(); }
    static ValueText From(const Value& value) { return ValueText(value); }
};

}  // namespace brannock::inline base

template <>
struct fmt::formatter<brannock::ValueText> : fmt::formatter<std::string_view> {
    auto format(const brannock::ValueText& text, format_context& context) const {
        return fmt::formatter<std::string_view>::format(text.Get(), context);
    }
};
