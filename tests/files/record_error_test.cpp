#include "files/record_error.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <string>

namespace marnolt {
namespace {

using Kind = RecordError::Kind;

// Every kind of failure in the plain words and in a step's own words; the
// file is named without its folders.
TEST(FileFailureText, NamesTheFileAndWhatFailed) {
  const FileFailureWords search{.subject = "The draw history",
                                .cutShort = "ends in the middle of a record",
                                .outcome = "; nothing was found."};
  struct Case {
    Kind kind;
    std::string plain;
    std::string inWords;
  };
  const Case cases[] = {
      {Kind::Open, "The file QVLNUM62.Dat could not be read.",
       "The draw history QVLNUM62.Dat could not be read; nothing was found."},
      {Kind::ReadPastEnd,
       "The file QVLNUM62.Dat ends in the middle of a record and could not be read.",
       "The draw history QVLNUM62.Dat ends in the middle of a record; nothing was found."},
      {Kind::TooLarge, "The file QVLNUM62.Dat is too large to be read.",
       "The draw history QVLNUM62.Dat is too large to be read; nothing was found."},
      {Kind::Write, "The file QVLNUM62.Dat could not be written.",
       "The draw history QVLNUM62.Dat could not be written; nothing was found."},
      {Kind::Replace, "The file QVLNUM62.Dat could not be written.",
       "The draw history QVLNUM62.Dat could not be written; nothing was found."},
  };
  for (const Case& c : cases) {
    const RecordError error(c.kind, "install/QVLNUMBERS/QVL6MEG/QVLNUM62.Dat", "detail");
    EXPECT_EQ(fileFailureText(error), c.plain);
    EXPECT_EQ(fileFailureText(error, search), c.inWords);
  }
}

// A full disk is said one way wherever a write fails, the update's marker
// included; any other reason is the system's.
TEST(WriteFailureText, AFullDiskFirst) {
  EXPECT_EQ(writeFailureText("QVL6UPDT.PND", ENOSPC), "the disk is full: could not write QVL6UPDT.PND");
  EXPECT_EQ(writeFailureText("A.dat", EDQUOT), "the disk is full: could not write A.dat");
  EXPECT_EQ(writeFailureText("A.dat", EACCES), "could not write A.dat: permission denied");
}

}  // namespace
}  // namespace marnolt
