/*
 * Checks that preferences survive reopening their store just as they were last saved, that a
 * failed save can be repeated, and that a damaged store is moved aside and replaced.
 */
#include "engine/prefs/prefs.h"

#include <csignal>

#include <sys/resource.h>

#include "base/date_time.h"
#include "support/engine_test.h"

namespace brannock::engine {
namespace {

using PrefsTest = EngineTest;

TEST_F(PrefsTest, OnlyWhatWasSavedIsThereAfterwardsEachWithItsKind) {
    // The explicit length keeps the zero byte and the `x` after it; without it the text would end
    // at `12`.
    const std::string text("12\0x", 4);
    Prefs::SetString("text", text);
    Prefs::SetFloat("real", 2);
    Prefs::SetInt("gone", 1);
    Prefs::Save();
    Prefs::DeleteKey("gone");
    Prefs::Save();
    Prefs::SetInt("unsaved", 1);

    Prefs::Open(m_data / "prefs.db");
    EXPECT_EQ(Prefs::GetString("text"), text);
    EXPECT_EQ(Prefs::GetFloat("real"), 2);
    // The key holds a float, so asking for an int gives the default.
    EXPECT_EQ(Prefs::GetInt("real", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("gone") || Prefs::HasKey("unsaved"));
}

TEST_F(PrefsTest, AWriteThatFailsIsTriedAgain) {
    // Ignoring the signal makes a write beyond the limit fail with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{.rlim_cur = 200'000, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    Prefs::SetString("save", std::string(1'000'000, 'x'));
    EXPECT_FALSE(Prefs::Save());

    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Nothing is set again in between, so the failed save must have kept its changes pending.
    EXPECT_TRUE(Prefs::Save());
    Prefs::Open(m_data / "prefs.db");
    EXPECT_EQ(Prefs::GetString("save").size(), 1'000'000);
}

TEST_F(PrefsTest, ADamagedStoreIsKeptAsideByteForByteAndANewOneTakesItsPlace) {
    const std::string junk(5000, 'j');
    m_data.Write("junk.db", junk);
    m_data.Write("junk.db-wal", "log");
    DeviceClock::SetUnixSeconds(1'798'539'300);
    DeviceClock::Step(0);
    Prefs::Open(m_data / "junk.db");
    EXPECT_EQ(ReadFile(m_data / "junk.db.damaged-20261229T101500"), junk);
    EXPECT_EQ(ReadFile(m_data / "junk.db.damaged-20261229T101500-wal"), "log");
    EXPECT_EQ(m_log.Count("junk.db.damaged-20261229T101500"), 1);

    Prefs::SetInt("fresh", 1);
    EXPECT_TRUE(Prefs::Save());
    Prefs::Open(m_data / "other.db");
    // The clock has not moved, so the second damaged file gets the same time stamp and needs the
    // `-2`.
    m_data.Write("junk.db", junk);
    Prefs::Open(m_data / "junk.db");
    EXPECT_EQ(ReadFile(m_data / "junk.db.damaged-20261229T101500-2"), junk);
    EXPECT_FALSE(Prefs::HasKey("fresh"));
}

}  // namespace
}  // namespace brannock::engine
