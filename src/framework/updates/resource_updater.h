// The resource manager's updatable mode: fetch the version list, compare, download what differs, and install it whole.
// Until then, and after any failure, the resources of before stay as they were.
#pragma once

#include <deque>

#include "base/text.h"
#include "engine/web/http.h"
#include "framework/event_component.h"
#include "framework/updates/resource_store.h"

namespace brannock::framework {

// Delivered as they happen, so that none comes after the completion.
template <class T>
struct ResourceUpdateEventArgs : TypedEventArgs<T> {
    std::string Name;
};
struct ResourceUpdateStartEventArgs : ResourceUpdateEventArgs<ResourceUpdateStartEventArgs> {};
struct ResourceUpdateChangedEventArgs : ResourceUpdateEventArgs<ResourceUpdateChangedEventArgs> {
    int CurrentLength = 0;
};
struct ResourceUpdateSuccessEventArgs : ResourceUpdateEventArgs<ResourceUpdateSuccessEventArgs> {
    int CompressedLength = 0;
};
struct ResourceUpdateFailureEventArgs : ResourceUpdateEventArgs<ResourceUpdateFailureEventArgs> {
    int RetryCount = 0, TotalRetryCount = 0;
};

// Its steps are taken in the order of their declarations, once, before the game's assets are loaded.
class ResourceUpdater : public Object {
public:
    static constexpr int kRetries = 3;

    // Takes the reason of a failure, or nothing.
    using Completion = Delegate<void(const OptionalText&)>;

    struct Shortfall {
        int count = 0;
        int64_t compressedLength = 0;
    };

    ResourceUpdater(Path folder, int builtInVersion) : m_store(std::move(folder), builtInVersion) {}

    const ResourceStore& Store() const { return m_store; }
    bool NeedsVersionList(int latestVersion) const { return latestVersion > m_store.Version(); }

    void UpdateVersionList(const VersionListStamp& stamp, Completion completion);
    // What is still to download. When nothing is, the newest complete set is installed and mounted; an I/O error when
    // that fails.
    Shortfall CheckResources();
    // Succeeds once the new set is installed and mounted. The first resource to run out of retries ends it.
    void UpdateResources(Completion completion);

    // Where the list and the resources are, up to and including the last slash.
    std::string updatePrefixUri;

private:
    struct Download {
        ListedResource resource;
        int retryCount = 0;
        size_t reportedBytes = 0;
        std::shared_ptr<ArrivingResource> arriving;
    };

    Ref<engine::HttpRequest> Request(const std::string& remoteName, int64_t announcedLength) const;
    void StartDownloads();
    void ReportProgress();
    void OnDownloaded(const Ref<engine::HttpRequest>& request, const std::optional<engine::HttpResponse>& response);
    void Finish(const OptionalText& failure);
    void InstallAndMount();
    template <class Record>
    void Report(const Download& download, auto&& fill);

    ResourceStore m_store;
    // The downloaded list; once checked, only what differs from the built-in files.
    std::optional<VersionList> m_next;
    std::deque<Download> m_waiting;
    std::vector<std::pair<Ref<engine::HttpRequest>, Download>> m_running;
    Completion m_completion;
};

}  // namespace brannock::framework
