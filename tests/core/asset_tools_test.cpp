#include "base/reflection/type_registry.h"
#include "core/bundles/asset_assign_config.h"
#include "core/bundles/asset_bundle_config.h"
#include "core/utils/cipher.h"
#include "core/utils/file_tools.h"
#include "engine/assets/object_reader.h"
#include "support/engine_test.h"

namespace brannock::core {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using AssetTools = EngineTest;

TEST_F(AssetTools, RenamingNeverLosesTheTarget) {
    m_data.Write("a", "kept");
    EXPECT_EQ(ErrorOf([&] { FileUtil::Rename(m_data / "absent", m_data / "a"); }), ErrorKind::Io);
    FileUtil::Rename(m_data / "a", m_data / "./a");
    FileUtil::CreateFile(m_data.Root(), "b", "old");
    FileUtil::Rename(m_data / "a", m_data / "b");
    FileUtil::AppendText(m_data.Root(), "b", "!");
    EXPECT_EQ(ReadFile(m_data / "b"), "kept!\n");
}

TEST_F(AssetTools, CopyingReplacesOnlyTheLeadingPath) {
    std::filesystem::current_path(m_data.Root());
    m_data.Write("art/art/art.png", "");
    m_data.Write("art/b.png", "");
    m_data.Write("art/b.png.meta", "");
    FileUtil::CopyFilesRecursively("art", "out");
    EXPECT_THAT(FileUtil::GetFiles("out"), ElementsAre("out/art/art.png", "out/b.png"));

    m_data.Write("bare/Sub.meta", "");
    EXPECT_FALSE(FileUtil::IsEmptyOrNotExit("bare"));
    FilePathTools::CreateFolder("bare/Sub");
    EXPECT_TRUE(FileUtil::IsEmptyOrNotExit("bare"));
    EXPECT_TRUE(FileUtil::IsEmptyOrNotExit("absent"));
    EXPECT_EQ(ErrorOf([] { FileUtil::IsEmptyDirectory("absent"); }), ErrorKind::Io);
}

TEST_F(AssetTools, TheCipherIsAesUnderTheKeyOfTheSettings) {
    m_resources.Write("Settings/EncryptDecrypt.json", R"({"key": "0123456789abcdef"})");
    EncryptDecrypt::Init();
    EXPECT_EQ(EncryptDecrypt::Encrypt("hello"), "Z0x+8454yr2c7JwSWCOmOQ==");
    for (const std::string& text : {std::string("你"), std::string(16, 'a'), std::string(32, 'a')}) {
        EXPECT_EQ(EncryptDecrypt::Decrypt(*EncryptDecrypt::Encrypt(text)), text);
    }
    EXPECT_EQ(EncryptDecrypt::Encrypt(""), std::nullopt);
    for (const char* damaged : {"?", " ", "====", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_EQ(ErrorOf([&] { EncryptDecrypt::Decrypt(damaged); }), ErrorKind::Format) << damaged;
    }

    // The key is read again by `Init`; one that is not sixteen bytes keys nothing.
    m_resources.Write("Settings/EncryptDecrypt.json", R"({"key": "short"})");
    EXPECT_EQ(ErrorOf([] { EncryptDecrypt::Init(); }), ErrorKind::Format);
    EXPECT_EQ(EncryptDecrypt::Encrypt("hello"), "Z0x+8454yr2c7JwSWCOmOQ==");
    m_resources.Write("Settings/EncryptDecrypt.json", R"({"key": "fedcba9876543210"})");
    EncryptDecrypt::Init();
    EXPECT_NE(EncryptDecrypt::Encrypt("hello"), "Z0x+8454yr2c7JwSWCOmOQ==");
}

TEST_F(AssetTools, AFolderEntryBecomesABundleForEachOfItsContents) {
    for (const char* file : {"Hero.png", "Hero.png.meta", "notes", "Wolf/a.png", "Bare/a.meta", "Unused/a.png"}) {
        m_resources.Write(Path("Assets/Export/Role") / file, "");
    }
    DescribeAssetBundleConfig(TypeRegistry::Instance());
    AssetBundleConfig config;
    engine::ReadFields(Json::Parse(R"({"Packs": [{"groups": [{"bundleInfos": [
        {"Path": "Role", "Multiple": true, "BaseBundle": true, "releaseMode": "Persistent"},
        {"Path": "Logo", "Multiple": true, "FileType": "png"}]}]}]})"),
                       config, "");
    config.UpdateIfChanged();

    const BundleGroup& group = *config.Packs.at(0).groups.at(0);
    // The folders come first, in the file system's order like the files after them.
    const std::vector<std::string> paths = group.GetBundlePaths(GetBundleMethod::All);
    EXPECT_THAT(paths, UnorderedElementsAre("Role/Wolf", "Role/Hero", "Role/notes", "Logo"));
    EXPECT_EQ(paths.front(), "Role/Wolf");
    EXPECT_EQ(paths.back(), "Logo");
    EXPECT_EQ(group.GetBundleInfo("Role/notes")->FileType, "Unknown");
    EXPECT_EQ(group.GetBundlePaths(GetBundleMethod::OnlyBase).size(), 3);
    EXPECT_EQ(group.GetBundleInfo("role/HERO.png")->FileType, "png");
    EXPECT_EQ(group.GetReleaseMode("Role/Wolf"), ReleaseMode::Persistent);
    EXPECT_FALSE(group.GetBundleInfo("Role"));

    std::vector<std::string> claimed{"Role/Wolf", "Role/Hero.png"};
    group.bundleInfos[0]->subBundleInfos.clear();
    group.bundleInfos[0]->ForceUpdate(&claimed);
    EXPECT_THAT(group.GetBundlePaths(GetBundleMethod::OnlyBase), ElementsAre("Role/notes"));
}

TEST(AssetAssignConfig, AKeyWithoutTagsIsItsOwnTagAndASpecialKeyGivesItsStoredList) {
    AssetAssignConfig config;
    config.SpecialTags = {{"Avatar", MakeRef<List<std::string>>(std::vector<std::string>{"Hair", "Coat"})},
                          {"Activity"}};
    EXPECT_THAT(*config.GetTags("Avatar"), ElementsAre("Hair", "Coat"));
    for (const char* key : {"Activity", "Emergency"}) EXPECT_THAT(*config.GetTags(key), ElementsAre(key));
    EXPECT_THAT(*config.SpecialTags[1].DownloadTags, ElementsAre("Activity"));
    const Ref<List<std::string>> kept = config.GetTags("Avatar");
    kept->push_back("Hat");
    EXPECT_THAT(*config.SpecialTags[0].DownloadTags, ElementsAre("Hair", "Coat", "Hat"));
    EXPECT_EQ(config.SpecialTags.size(), 2);
    // The list outlives the record that gave it.
    config.SpecialTags.clear();
    EXPECT_THAT(*kept, ElementsAre("Hair", "Coat", "Hat"));
}

}  // namespace
}  // namespace brannock::core
