// Must not compile: a platform's handler table with a handler for a type no host shows.
#include "HandlerRows.h"
#include "tests/common/UnhostedView.h"

using fixture::Handler;
using fixture::Shows;

std::size_t Rows() {
  return ui::HandlerRowsForEachHostedType<Handler, Shows, Shows<&fixture::UnhostedView::kType>>()
      .size();
}
