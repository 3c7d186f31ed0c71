// The downloaded resources on the device. Each file is kept under its digest, so a download never touches a file that
// is in use, and one record says which of them are: replacing that record is the whole of an installation.
#pragma once

#include <fstream>

#include "base/codec.h"
#include "base/file.h"
#include "framework/updates/version_list.h"

namespace brannock::framework {

// Whether these are the contents that the list promises.
bool Matches(const ListedResource& resource, std::string_view contents);
// A format error for a name that leaves the resource folder, and for lengths or a digest that no file can have.
void Validate(const VersionList& list);

// A resource as its download arrives: unpacked, measured and digested piece by piece into a draft of its own beside
// its file, so that neither the download nor the contents are ever held whole.
class ArrivingResource {
public:
    ArrivingResource(ListedResource resource, Path file);
    ArrivingResource(const ArrivingResource&) = delete;
    // A draft that was not kept is removed.
    ~ArrivingResource();

    // A format error as soon as the contents pass their listed length or are not gzip; an I/O error when they
    // cannot be written.
    void Add(std::string_view packed);
    // Puts the file in place, or gives a format error when the download differs from what was listed.
    void Keep();

private:
    void Write(std::string_view contents);
    Error WriteError() const;

    const ListedResource m_resource;
    const Path m_file, m_draft;
    std::ofstream m_output;
    GunzipStream m_unpacking;
    Sha256Stream m_digest;
    int64_t m_packedLength = 0, m_length = 0;
    bool m_isKept = false;
};

class ResourceStore {
public:
    // An installed update that is damaged, or that was made over other built-in resources, is set aside whole.
    ResourceStore(Path folder, int builtInVersion);

    // Of the installed update, or else of the built-in resources.
    int Version() const { return m_installed.list.InternalResourceVersion; }

    bool Holds(const ListedResource& resource) const;
    // Where a download of the resource goes.
    std::unique_ptr<ArrivingResource> Receive(const ListedResource& resource) const;
    // The list names what differs from the built-in files, all of which is held. An I/O error leaves the old update.
    void Install(VersionList list);
    // From now on the installed files stand in for the built-in ones.
    void Mount() const;

private:
    struct Installed {
        int builtInVersion = 0;
        VersionList list;

        static void Fields(auto& self, auto&& field) {
            field("BuiltInVersion", self.builtInVersion);
            field("List", self.list);
        }
    };

    void ReadInstalled();
    void RemoveUnused() const;
    Path FileOf(const ListedResource& resource) const { return m_files / resource.Sha256; }

    const Path m_record, m_files;
    Installed m_installed;
};

}  // namespace brannock::framework
