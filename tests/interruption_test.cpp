// Spoils one file operation of a whole run after another, and sees what is left each time.
//
// Every sync, rename and close takes its turn, and so do the writes next to them. Of the writes
// in between, which are records, every 23rd does; YOXARUP_EVERY_CALL=1 has them all do so.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "support/desk.h"
#include "support/faults.h"
#include "support/installation.h"

namespace {

using namespace support;
using testing::HasSubstr;

constexpr std::size_t kShares = 8;  // so that the work spreads over the cores

std::vector<std::size_t> CallsToSpoil(const std::string& calls, std::size_t share) {
  const std::size_t stride = std::getenv("YOXARUP_EVERY_CALL") ? 1 : 23;
  std::vector<std::size_t> chosen;
  for (std::size_t call = 0, count = 0; call < calls.size(); ++call) {
    const bool among_records = call > 0 && calls.substr(call - 1, 3) == "www";
    if ((!among_records || call % stride == 0) && count++ % kShares == share)
      chosen.push_back(call);
  }
  return chosen;
}

// The live records in any order: a run that is finished later may append in another.
Installation SortedRecords(const Path& directory) {
  Installation records = Installation::ReadFrom(directory);
  std::ranges::sort(records.area_master);
  std::ranges::sort(records.island_master);
  return records;
}

// If the first section fails and the third runs, the duplicate of Bute can no longer be told from
// the true record, and stays.
Installation WithoutBute(Installation records) {
  for (Rows* rows : {&records.island_master, &records.island_transactions}) {
    std::erase_if(*rows, [](const Row& row) { return row.at("ISLAND") == "ISLAND OF BUTE"; });
  }
  return records;
}

Texts NamesIn(const Snapshot& snapshot) {
  Texts names;
  for (const auto& file : snapshot) names.push_back(file.first);
  return names;
}

class InterruptionTest : public testing::TestWithParam<std::size_t> {
 protected:
  InterruptionTest() {
    const TemporaryFolder folder;
    original_.WriteTo(folder.Root());
    files_ = SnapshotOf(folder.Root());
    const Fault counter;
    Desk(folder.Root()).Update();
    calls_ = CallsToSpoil(counter.Calls(), GetParam());
    undisturbed_ = SortedRecords(folder.Root());
    names_ = NamesIn(SnapshotOf(folder.Root()));
  }

  void ExpectNothingLost(const Path& directory, std::string told) const {
    const Snapshot now = SnapshotOf(directory);
    for (const auto& [name, contents] : BackupsOf(files_)) {
      EXPECT_TRUE(!now.contains(name) || now.at(name) == contents) << name;
    }

    const Installation left = Installation::ReadFrom(directory);
    EXPECT_EQ(left.area_transactions, original_.area_transactions);
    EXPECT_EQ(left.authority_transactions.size(), original_.authority_transactions.size());
    if (now.contains("REMOVISL.TXT")) told += now.at("REMOVISL.TXT");
    for (const Row& contact : left.island_transactions) told += contact.at("CALL");
    for (const Row& contact : original_.island_transactions) {
      EXPECT_THAT(told, HasSubstr(contact.at("CALL")));
    }
  }

  void ExpectANewRunToFinish(const Path& directory, bool first_section_failed = false) const {
    RecordingOperator window;
    RunHeadless(directory, window);
    AuditIndexes(directory);
    EXPECT_EQ(NamesIn(SnapshotOf(directory)), names_);
    EXPECT_THAT(Contents(directory / "REMOVISL.TXT"),
                testing::MatchesRegex("((Islands Removed|-{15}|[^\r\n]{70})\r\n)+"));
    const Installation records = SortedRecords(directory);
    EXPECT_TRUE(first_section_failed ? WithoutBute(records) == WithoutBute(undisturbed_)
                                     : records == undisturbed_);
  }

  void FailEachCall(Fault::Kind kind) const {
    ASSERT_FALSE(calls_.empty());
    for (const std::size_t call : calls_) {
      SCOPED_TRACE("call " + std::to_string(call));
      const TemporaryFolder folder;
      Restore(files_, folder.Root());
      std::vector<Sight> sights;
      {
        Desk desk(folder.Root());
        Find(desk.Main(), "Label1").hide();  // painting it would take most of the time
        const Fault fault(kind, call);
        sights = desk.Update();
        ASSERT_TRUE(fault.Struck());
      }
      std::string told;
      for (const Sight& sight : sights) told += sight.text + '\n';

      EXPECT_GT(std::ranges::count(sights, QMessageBox::Critical, &Sight::icon), 0);
      EXPECT_THAT(told, testing::Not(HasSubstr("FILES UPDATED")));
      EXPECT_THAT(NamesIn(SnapshotOf(folder.Root())), testing::IsSubsetOf(names_));
      ExpectNothingLost(folder.Root(), told);
      ExpectANewRunToFinish(folder.Root(),
                            told.find("\nUpdate Island Files\n") != std::string::npos);
    }
  }

  Installation original_ = SmallInstallation();
  Snapshot files_;
  std::vector<std::size_t> calls_;
  Installation undisturbed_;
  Texts names_;
};

TEST_P(InterruptionTest, ACallFailsOnce) { FailEachCall(Fault::Kind::kOnce); }

TEST_P(InterruptionTest, TheDiskStaysFull) { FailEachCall(Fault::Kind::kLasting); }

// Keeps the notices where they outlive the process.
struct Diarist : RecordingOperator {
  void ShowNotice(std::string_view text) override { std::ofstream(diary, std::ios::app) << text; }
  Path diary;
};

TEST_P(InterruptionTest, TheProcessIsKilled) {
  ASSERT_FALSE(calls_.empty());
  for (const std::size_t call : calls_) {
    SCOPED_TRACE("call " + std::to_string(call));
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    Restore(files_, folder.Root());
    Diarist window;
    window.diary = elsewhere / "diary";
    SetContents(window.diary, "");

    const pid_t child = fork();
    if (child == 0) {
      const Fault fault(Fault::Kind::kKill, call);
      [&]() noexcept { RunHeadless(folder.Root(), window); }();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    ExpectNothingLost(folder.Root(), Contents(window.diary));
    ExpectANewRunToFinish(folder.Root());
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, InterruptionTest, testing::Range<std::size_t>(0, kShares));

}  // namespace
