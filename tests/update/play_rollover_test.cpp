#include "update/play_rollover.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "records/play_files_fixture.h"
#include "support/temp_folder.h"

namespace marnolt::update {
namespace {

// The files' work (moving the drawn plays, finishing a switch cut short) is
// tested with records/play_files.h; here only what the update adds: the
// companion program to start.

using ::marnolt::testing::FaultyFiles;
using ::marnolt::testing::Installation;
using ::marnolt::testing::kData;
using ::marnolt::testing::play;
using ::marnolt::testing::recordsText;

TEST(RolloverCompanion, NamesTheCompanionOnlyWhenItMayBeRun) {
  struct Case {
    const char* name;
    int mode;  // -1: no companion
    std::string next;
    bool named;
  };
  const std::string moving = recordsText({play("01-14-2020", 1)});
  const std::string staying = recordsText({play("01-17-2020", 1)});
  const Case cases[] = {{"executable, plays moved", 0755, moving, true},
                        {"executable, nothing moved", 0755, staying, true},
                        {"executable, no next plays", 0700, "", true},
                        {"not executable", 0644, moving, false},
                        {"absent", -1, moving, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Installation inst;
    inst.write("01-14-2020", c.next, {});
    if (c.mode >= 0) inst.makeCompanion(static_cast<mode_t>(c.mode));
    const RolloverResult result = rollOverPlays(inst.folder.path());
    ASSERT_TRUE(result.completed());
    if (c.named) {
      EXPECT_EQ(result.companion, inst.folder.path() / kData / "QUIBSOR.EXE");
    } else {
      EXPECT_EQ(result.companion, std::nullopt);
    }
  }
}

TEST(RolloverCompanion, FindsTheCompanionWhateverTheLetterCase) {
  const Installation inst;
  inst.write("01-14-2020", "", {});
  const auto path = inst.folder.write(kData + "quibsor.exe", "#!/bin/sh\n");
  ::chmod(path.c_str(), 0755);
  EXPECT_EQ(companionProgram(inst.folder.path()), path);
}

// A roll-over that does not complete names no companion, even one that may
// be run: unreadable input, or a file step refused at any point of the run.
TEST(RolloverCompanion, NamesNoCompanionWhenItFails) {
  const std::string next = recordsText({play("01-14-2020", 1), play("01-17-2020", 2)});
  {
    SCOPED_TRACE("no draw file");
    const Installation inst;
    inst.write("01-14-2020", next, {});
    inst.makeCompanion(0755);
    std::filesystem::remove(inst.folder.path() / kData / "QVLNUM6.Dat");
    const RolloverResult result = rollOverPlays(inst.folder.path());
    ASSERT_FALSE(result.completed());
    EXPECT_EQ(result.companion, std::nullopt);
  }
  // Step `at` is refused, until `at` is past the last step of a whole run.
  for (int at = 1;; ++at) {
    SCOPED_TRACE("step " + std::to_string(at));
    const Installation inst;
    inst.write("01-14-2020", next, {play("01-07-2020", 3)});
    inst.makeCompanion(0755);
    FaultyFiles faulty(at, FaultyFiles::Fault::Fail);
    const RolloverResult result = rollOverPlays(inst.folder.path(), faulty);
    if (faulty.steps < at) {
      ASSERT_GT(at, 1) << "a whole run changes files";
      EXPECT_TRUE(result.completed());
      break;
    }
    ASSERT_FALSE(result.completed());
    EXPECT_EQ(result.companion, std::nullopt);
  }
}

}  // namespace
}  // namespace marnolt::update
