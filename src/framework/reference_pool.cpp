#include "framework/reference_pool.h"

#include <mutex>
#include <unordered_map>

namespace brannock::framework::ReferencePool {
namespace {

// Some classes are only ever returned.
constexpr size_t kMostIdle = 32;

std::mutex g_mutex;
std::unordered_map<const std::type_info*, std::vector<Ref<PooledRecord>>> g_idle;

}  // namespace

Ref<PooledRecord> TakeIdle(const std::type_info& type) {
    const std::scoped_lock lock(g_mutex);
    for (std::vector<Ref<PooledRecord>>& idle = g_idle[&type]; !idle.empty();) {
        Ref<PooledRecord> record = std::move(idle.back());
        idle.pop_back();
        // One that a script has kept stays cleared, rather than turning into another event under its hands.
        if (record.IsOnlyReference()) return record;
    }
    return nullptr;
}

void Release(PooledRecord& record) {
    record.Clear();
    const std::scoped_lock lock(g_mutex);
    std::vector<Ref<PooledRecord>>& idle = g_idle[&typeid(record)];
    if (idle.size() < kMostIdle) idle.push_back(record);
}

}  // namespace brannock::framework::ReferencePool
