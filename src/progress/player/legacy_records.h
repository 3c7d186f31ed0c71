// The records of an earlier design of the player's state. Scripts still call them, and most calls do nothing.
#pragma once

#include <unordered_map>

#include "base/object.h"

namespace brannock::progress {

// A player record that the data manager makes on first use.
class IBaseInfo {
public:
    virtual ~IBaseInfo() = default;
    virtual void Initilize() = 0;
};

class UserInfo : public Object, public IBaseInfo {
public:
    void Initilize() override {}
    // "" for an icon that no skin has.
    std::string getRoomNameOfSkinIcon(const std::string& iconName);

    int Stars = 0, UnIncludeStar = 0, UnIncludeCoin = 0, UnIncludeFlower = 0, UnIncludeDices = 0;

private:
    std::unordered_map<std::string, std::string> m_roomsByIcon;
};

class RoomAwardInfo : public Object, public IBaseInfo {
public:
    void Initilize() override {}
};
class ChapterAwardInfo : public Object, public IBaseInfo {
public:
    void Initilize() override {}
};

void DescribeLegacyRecords(TypeRegistry& types);

}  // namespace brannock::progress
