#include "platform/message_box.h"

#include <gtest/gtest.h>

namespace marnolt {
namespace {

TEST(MessageBox, RecorderTakesBoxesAndAnswersThem) {
  MessageBox::Recorder recorder;
  recorder.answers.push_back(MessageBox::Answer::No);
  EXPECT_EQ(MessageBox::show(nullptr, "Sure?", "Title", MessageBox::Icon::Question,
                             MessageBox::Buttons::YesNo),
            MessageBox::Answer::No);
  EXPECT_EQ(MessageBox::show(nullptr, "Done", "Title"), MessageBox::Answer::Ok);
  ASSERT_EQ(recorder.shown.size(), 2u);
  EXPECT_EQ(recorder.shown[0].text, "Sure?");
  EXPECT_EQ(recorder.shown[0].icon, MessageBox::Icon::Question);
  EXPECT_EQ(recorder.shown[1].title, "Title");
}

TEST(MessageBox, ShowsADataSideMessageWithItsIconAndAnOkButton) {
  MessageBox::Recorder recorder;
  MessageBox::show(nullptr, programMessage("The file Caf\xE9.Dat could not be read."));
  MessageBox::show(nullptr, Message{"Done", "Title", MessageIcon::Information});
  MessageBox::show(nullptr, Message{"Plain", "", MessageIcon::None});
  ASSERT_EQ(recorder.shown.size(), 3u);
  // The text is Windows-1252, like the files it names.
  EXPECT_EQ(recorder.shown[0].text, QString::fromUtf8("The file Caf\u00E9.Dat could not be read."));
  EXPECT_EQ(recorder.shown[0].title, MessageBox::programTitle());
  EXPECT_EQ(recorder.shown[0].icon, MessageBox::Icon::Exclamation);
  EXPECT_EQ(recorder.shown[1].icon, MessageBox::Icon::Information);
  EXPECT_EQ(recorder.shown[2].icon, MessageBox::Icon::None);
  for (const auto& box : recorder.shown) EXPECT_EQ(box.buttons, MessageBox::Buttons::Ok);
}

}  // namespace
}  // namespace marnolt
