/*
 * Brings the resources on the device up to an announced version. UpdateVersionList fetches the
 * list into m_next, CheckResources reduces it to what must be downloaded, and UpdateResources
 * downloads that. Downloads move from m_waiting to m_running, and each one that ends makes room
 * for the next; when both are empty, the list is installed and mounted. Finish is the one way out
 * of UpdateResources, for success and failure alike.
 */
#include "framework/updates/resource_updater.h"

#include "base/codec.h"
#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/frame.h"

namespace brannock::framework {
namespace {

using Response = std::optional<engine::HttpResponse>;

constexpr size_t kParallelDownloads = 8;
constexpr std::chrono::seconds kStallTimeout{15};

// Turns an Error into its text, and gives no text on success. Exceptions of other types pass
// through.
OptionalText FailureOf(auto&& action) {
    try {
        action();
        return std::nullopt;
    } catch (const Error& error) {
        return error.what();
    }
}

const std::string& BodyOf(const engine::HttpRequest& request, const Response& response) {
    if (response && response->IsSuccess()) return response->body;
    // A timeout or an absent response carries no answer of the server, so the request's own reason
    // is given instead.
    const bool wasRefused = response && !response->isTimedOut;
    throw Error(ErrorKind::Io,
                wasRefused ? fmt::format("The server answered {}.", response->status) : request.Failure());
}

void ExpectIntact(bool isIntact) {
    if (!isIntact) throw Error(ErrorKind::Format, "The download differs from what was announced.");
}

// The packed bytes are checked before they are unpacked, and the text before it is parsed. The
// casts bring the checksum to the signed form of the stamp: 0xFFFFFFFF is compared as -1.
VersionList UnpackList(std::string_view packed, const VersionListStamp& stamp) {
    ExpectIntact(std::ssize(packed) == stamp.compressedLength &&
                 static_cast<int>(Crc32(packed)) == stamp.compressedHashCode && stamp.length >= 0);
    const std::string text = Gunzip(packed, stamp.length);
    ExpectIntact(std::ssize(text) == stamp.length && static_cast<int>(Crc32(text)) == stamp.hashCode);
    auto list = FromJson<VersionList>(Json::Parse(text));
    Validate(list);
    return list;
}

// Nothing is mounted yet, so the engine finds the built-in file.
bool IsBuiltIn(const ListedResource& resource) {
    const std::optional<Path> file = engine::Assets::Locate(resource.Name);
    return file && Matches(resource, ReadFile(*file));
}

}  // namespace

// A download that passes its announced length ends there.
Ref<engine::HttpRequest> ResourceUpdater::Request(const std::string& remoteName, int64_t announcedLength) const {
    const auto request = MakeRef<engine::HttpRequest>(engine::HttpMethod::Get, updatePrefixUri + remoteName);
    request->SetStallTimeout(kStallTimeout);
    // A negative length is raised to 0 first; cast directly, -1 would become the largest size
    // there is.
    request->SetLargestBody(static_cast<size_t>(std::max<int64_t>(announcedLength, 0)));
    return request;
}

void ResourceUpdater::UpdateVersionList(const VersionListStamp& stamp, Completion completion) {
    const auto request = Request(stamp.RemoteName(), stamp.compressedLength);
    request->Send([self = Ref(this), request, stamp, completion](const Response& response) {
        // m_next is assigned only when the list passed every check, so a failure leaves it as it
        // was.
        completion(FailureOf([&] { self->m_next = UnpackList(BodyOf(*request, response), stamp); }));
    });
}

// Of five listed resources with two built in and one already held, two are counted and the
// installation waits for UpdateResources. When none is missing, it happens here, and an error from
// it goes to the caller instead of to a completion.
ResourceUpdater::Shortfall ResourceUpdater::CheckResources() {
    Shortfall shortfall;
    m_waiting.clear();
    if (m_next) {
        // Also shortens the list that is installed later, which must name only what differs from
        // the built-in files.
        std::erase_if(m_next->Resources, IsBuiltIn);
        // What an interrupted update has fetched is not fetched again.
        for (const ListedResource& resource : m_next->Resources) {
            if (m_store.Holds(resource)) continue;
            m_waiting.push_back({resource});
            ++shortfall.count;
            shortfall.compressedLength += resource.CompressedLength;
        }
    }
    if (m_waiting.empty()) InstallAndMount();
    return shortfall;
}

void ResourceUpdater::InstallAndMount() {
    // Taken out of m_next before the installation, so the list is gone even if Install throws.
    // Without a new list, the update installed earlier is mounted.
    if (auto next = std::exchange(m_next, std::nullopt)) m_store.Install(std::move(*next));
    m_store.Mount();
}

void ResourceUpdater::UpdateResources(Completion completion) {
    m_completion = std::move(completion);
    // Added before the downloads start, because StartDownloads may end in Finish at once, which
    // removes it again.
    OnPhase(engine::Phase::Arrivals).Add({this, &ResourceUpdater::ReportProgress});
    StartDownloads();
}

// The record is filled before FireNow, so the handlers see it complete.
template <class Record>
void ResourceUpdater::Report(const Download& download, auto&& fill) {
    const Ref<Record> record = ReferencePool::Acquire<Record>();
    record->Name = download.resource.Name;
    fill(*record);
    GetFrameworkComponent<EventComponent>()->FireNow(this, record);
}

void ResourceUpdater::StartDownloads() {
    // Ten waiting downloads start eight and leave two. The entry is popped only after the body, so
    // `download` stays valid throughout it.
    for (; !m_waiting.empty() && m_running.size() < kParallelDownloads; m_waiting.pop_front()) {
        Download& download = m_waiting.front();
        const ListedResource& resource = download.resource;
        const auto request = Request(resource.RemoteName(), resource.CompressedLength);
        const OptionalText failure = FailureOf([&] { download.arriving = m_store.Receive(resource); });
        if (failure) return Finish(fmt::format("'{}': {}", resource.Name, *failure));
        request->ReceiveInto([arriving = download.arriving](std::string_view piece) { arriving->Add(piece); });
        // OnDownloaded looks the request up in m_running, which is filled below, so the response
        // has to arrive after that.
        request->Send([self = Ref(this), request](const Response& response) { self->OnDownloaded(request, response); });
        Report<ResourceUpdateStartEventArgs>(download, [](auto&) {});
        m_running.emplace_back(request, std::move(download));
    }
    // With nothing running, the loop can only have ended because nothing waits either: everything
    // has arrived.
    if (m_running.empty()) Finish(FailureOf([this] { InstallAndMount(); }));
}

void ResourceUpdater::ReportProgress() {
    for (auto& [request, download] : m_running) {
        // Capped at the listed length, so that the progress shown never passes the whole.
        const size_t bytes = std::min<size_t>(request->ReceivedBytes(), download.resource.CompressedLength);
        // Stores the new count and compares the old one: a download that received nothing since
        // the last report sends no event.
        if (std::exchange(download.reportedBytes, bytes) == bytes) continue;
        Report<ResourceUpdateChangedEventArgs>(download,
                                               [&](auto& record) { record.CurrentLength = static_cast<int>(bytes); });
    }
}

void ResourceUpdater::OnDownloaded(const Ref<engine::HttpRequest>& request, const Response& response) {
    const auto running = std::ranges::find_if(m_running, [&](const auto& entry) { return entry.first == request; });
    // Moved out before the erase, which frees its place for StartDownloads; `resource` then refers
    // to this local copy.
    const Download download = std::move(running->second);
    const ListedResource& resource = download.resource;
    m_running.erase(running);

    const OptionalText failure = FailureOf([&] {
        // Called only for its error: the body itself went to the draft piece by piece.
        BodyOf(*request, response);
        download.arriving->Keep();
    });
    if (failure) {
        Report<ResourceUpdateFailureEventArgs>(download, [&](auto& record) {
            record.RetryCount = download.retryCount;
            record.TotalRetryCount = kRetries;
        });
        // The count starts at 0, so a resource is requested at most kRetries + 1 times before the
        // whole update fails.
        if (download.retryCount == kRetries) return Finish(fmt::format("'{}': {}", resource.Name, *failure));
        // Ahead of the others, so that a dead server is known to be after a few requests and not after all.
        m_waiting.push_front({resource, download.retryCount + 1});
    } else {
        Report<ResourceUpdateSuccessEventArgs>(
            download, [&](auto& record) { record.CompressedLength = resource.CompressedLength; });
    }
    StartDownloads();
}

// After a failure, the list has to be fetched again, but files already kept stay, and the next
// CheckResources skips them.
void ResourceUpdater::Finish(const OptionalText& failure) {
    OnPhase(engine::Phase::Arrivals).Remove({this, &ResourceUpdater::ReportProgress});
    for (const auto& [request, download] : std::exchange(m_running, {})) request->Abort();
    m_waiting.clear();
    m_next.reset();
    // Cleared before it is called, so that the callback can start another update without its
    // completion being overwritten.
    std::exchange(m_completion, nullptr)(failure);
}

}  // namespace brannock::framework
