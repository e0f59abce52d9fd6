// Times whole updates of installations with 7,000 areas, 7,000 islands and three tags a table.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>

#include "support/desk.h"
#include "support/installation.h"

namespace {

using namespace support;

constexpr std::size_t kMasterRecords = 7000;
constexpr int kRepeats = 3;

struct Target {
  std::size_t contacts;  // in each transaction table
  double seconds;
  std::optional<double> ratio;  // of a run with windows to its status texts in a bare label
};

constexpr Target kTargets[] = {{10'000, 0.5, 1.5}, {100'000, 2.0, std::nullopt}};
constexpr int kTargetMegabytes = 300;

// Every list finds its keys, and the contacts are spread evenly and stored in no order.
void WriteInstallation(const Path& directory, std::size_t contacts) {
  Installation large = ListedInstallation();
  for (std::size_t i = large.area_master.size(); i < kMasterRecords; ++i) {
    large.area_master.push_back(AreaRow(std::to_string(1000 + i) + "DVN"));
  }
  for (std::size_t i = large.authority_master.size(); i < 500; ++i) {
    large.authority_master.push_back(
        {{"AUTHORITY", std::to_string(i) + " SHIRE"}, {"COUNTY", "DVN"}});
  }
  for (std::size_t i = large.island_master.size(); i < kMasterRecords; ++i) {
    const std::string name = std::string("SGEIR ").append(std::to_string(i));
    large.island_master.push_back(IslandRow({name, i % 2 == 0 ? "HIG" : "HLD", "NG25"}));
  }
  large.area_transactions = Contacts(large.area_master, contacts);
  large.authority_transactions = Contacts(large.authority_master, contacts);
  large.island_transactions = Contacts(large.island_master, contacts);
  std::mt19937 random(1);
  for (Rows* rows :
       {&large.area_transactions, &large.authority_transactions, &large.island_transactions}) {
    std::ranges::shuffle(*rows, random);
  }
  large.WriteTo(directory);
}

double SecondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Does `work` in a process of its own, and answers that one's peak memory in megabytes.
long Apart(const std::function<void()>& work) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    work();
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || status != 0) std::exit(1);
  return usage.ru_maxrss * 1024 / 1'000'000;
}

// A copy that is already on the disk, so that the run's syncs pay only for its own writes.
struct FreshCopy : TemporaryFolder {
  explicit FreshCopy(const Path& original) {
    std::filesystem::copy(original, Root());
    sync();
  }
};

void TimeWithoutWindows(const Path& original, const Target& target) {
  const FreshCopy copy(original);
  const long megabytes = Apart([&] {
    RecordingOperator window;
    std::printf("  without windows: %.2f s (target %.1f s)",
                SecondsFor([&] { RunHeadless(copy.Root(), window); }), target.seconds);
  });
  std::printf(", %ld MB (target %d MB)\n", megabytes, kTargetMegabytes);
}

// What it costs to show `statuses` in a bare label with the size and font of `model`.
double SecondsForBareLabel(const Texts& statuses, const QLabel& model) {
  QWidget window;
  window.resize(model.window()->size());
  QLabel label(&window);
  label.setGeometry(model.geometry());
  label.setFont(model.font());
  label.setAlignment(model.alignment());
  label.setTextFormat(Qt::PlainText);
  window.show();
  while (!window.windowHandle()->isExposed()) QApplication::processEvents();
  return SecondsFor([&] {
    for (const std::string& status : statuses) {
      label.setText(QString::fromStdString(status));
      QApplication::processEvents();
    }
  });
}

void TimeWithWindows(const Path& original, const Target& target, char** argv) {
  RecordingOperator recorded;
  RunHeadless(FreshCopy(original).Root(), recorded);

  int name_only = 1;
  const QApplication application(name_only, argv);
  const FreshCopy copy(original);
  Desk desk(copy.Root());
  std::string last_message;
  const double whole = SecondsFor([&] { last_message = desk.Update().back().text; });
  if (!last_message.starts_with("QUORLO AREA FILES UPDATED"))
    throw std::runtime_error(last_message);
  const double bare = SecondsForBareLabel(recorded.statuses, Find<QLabel>(desk.Main(), "Label1"));
  std::printf("  with windows: %.2f s; its %zu status texts in a bare label: %.2f s; ", whole,
              recorded.statuses.size(), bare);
  std::printf("ratio %.2f", whole / bare);
  if (target.ratio) std::printf(" (target %.1f)", *target.ratio);
  std::printf("\n");
}

}  // namespace

int main(int /*argc*/, char** argv) {
  for (const Target& target : kTargets) {
    std::printf("%zu worked records in each transaction table\n", target.contacts);
    const TemporaryFolder original;
    Apart([&] { WriteInstallation(original.Root(), target.contacts); });
    for (int i = 0; i < kRepeats; ++i) TimeWithoutWindows(original.Root(), target);
    for (int i = 0; i < kRepeats; ++i)
      Apart([&] { TimeWithWindows(original.Root(), target, argv); });
  }
  return 0;
}
