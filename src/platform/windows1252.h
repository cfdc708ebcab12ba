#pragma once
// The text boundary of the data files: they hold Windows-1252 bytes, the
// windows show Unicode. Every byte converts and converts back unchanged.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line_table.h"

namespace marnolt {

// The data files are Windows-1252 bytes.
QString fromWindows1252(std::string_view bytes);
// Each line converted, in order.
QStringList fromWindows1252Lines(const std::vector<std::string>& lines);
QStringList fromWindows1252Lines(const LineTable& lines);
// Characters outside Windows-1252 become '?'.
std::string toWindows1252(const QString& text);

}  // namespace marnolt
