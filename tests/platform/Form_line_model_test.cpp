#include "platform/widgets/line_model.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>

namespace marnolt {
namespace {

QStringList items(const QComboBox& combo) {
  QStringList result;
  for (int i = 0; i < combo.count(); ++i) result << combo.itemText(i);
  return result;
}

// The indent is shown before every line without being part of the lines; a
// row added later is shown as it was given, the others keep their indent.
TEST(LineModel, AnIndentShowsBeforeEveryLineAndSurvivesAnAddedRow) {
  QComboBox combo;
  useLineModel(&combo);
  shareComboLines(&combo, shareLines(std::vector<std::string>{"One", "", "Thr\xe9"}), "    ");
  EXPECT_EQ(items(combo), (QStringList{"    One", "    ", QString::fromUtf8("    Thr\u00e9")}));

  combo.addItem("Four");
  EXPECT_EQ(items(combo),
            (QStringList{"    One", "    ", QString::fromUtf8("    Thr\u00e9"), "Four"}));

  combo.clear();
  EXPECT_EQ(combo.count(), 0);
  shareComboLines(&combo, shareLines(std::vector<std::string>{"Five"}));
  EXPECT_EQ(items(combo), QStringList{"Five"});
}

}  // namespace
}  // namespace marnolt
