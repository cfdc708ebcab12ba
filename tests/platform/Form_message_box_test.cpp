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

}  // namespace
}  // namespace marnolt
