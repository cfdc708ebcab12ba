#pragma once
// The order in which the Tab key goes through a window's controls.

#include <vector>

class QWidget;

namespace marnolt {

// Tab goes from each widget of `chain` to the next, in that order.
void setTabChain(const std::vector<QWidget*>& chain);

}  // namespace marnolt
