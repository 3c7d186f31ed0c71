// What the row and record caches keep by id. The record cache looks its records up in the caller, so the tables
// include it.
#pragma once

#include <boost/unordered/unordered_flat_map.hpp>

#include "base/object.h"

namespace brannock::data {

// The number 7 and the text "7" are two ids. The first object added under an id stays.
class IdMap {
public:
    Object* Find(int id) const { return FindIn(m_byNumber, id); }
    Object* Find(std::string_view id) const { return FindIn(m_byText, id); }
    void Add(int id, Object& object) { m_byNumber.try_emplace(id, &object); }
    void Add(const std::string& id, Object& object) { m_byText.try_emplace(id, &object); }
    size_t Count() const { return m_byNumber.size() + m_byText.size(); }

private:
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    static Object* FindIn(const auto& map, const auto& id) {
        const auto found = map.find(id);
        return found == map.end() ? nullptr : found->second.Get();
    }

    boost::unordered_flat_map<int, Ref<Object>> m_byNumber;
    boost::unordered_flat_map<std::string, Ref<Object>, TextHash, std::equal_to<>> m_byText;
};

}  // namespace brannock::data
