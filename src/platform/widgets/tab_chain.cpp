/*
 * Links neighbours pairwise; a chain of fewer than two widgets changes nothing.
 */
#include "platform/widgets/tab_chain.h"

#include <QWidget>

namespace marnolt {

void setTabChain(const std::vector<QWidget*>& chain) {
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace marnolt
