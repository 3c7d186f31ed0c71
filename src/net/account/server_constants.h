// Named texts by which the server tunes the client. A lookup takes the first of three layers that has the key: what
// the server sent in this run, what it sent last, and the built-in defaults.
#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/object.h"
#include "base/text.h"

namespace brannock::net {

struct ConstData;

namespace TSServerConstExtension {

// Loads the two lower layers. One that cannot be read is logged and left out.
void Init(const Action& onLoadDoneCallBack = {});
// Replaces the two upper layers whole.
void SetServerConstData(const std::vector<ConstData>& datas);
OptionalText GetServerConst(const std::string& serverKey);
// Whether the server sent it in this run.
bool HasConst(const std::string& serverKey);

}  // namespace TSServerConstExtension

// Stores a received list, and takes the network's log switches and connect time-out from the constants.
void ApplyServerConstants(const std::vector<ConstData>& datas);
// Takes the network's log switches and connect time-out from the constants stored already.
void ApplyNetworkConstants();

void DescribeServerConstants(TypeRegistry& types);

}  // namespace brannock::net
