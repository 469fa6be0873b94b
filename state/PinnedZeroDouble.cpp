/*
 * Every assignment, += and -= included, ends here and stores 0.
 */
#include "state/PinnedZeroDouble.h"

PinnedZeroDouble& PinnedZeroDouble::operator=(double /*value*/) {
  fw::Store().SetFloat(key_, 0.0f);
  return *this;
}
