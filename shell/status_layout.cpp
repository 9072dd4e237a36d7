/*
 * Places the status band on the client area's bottom three line heights, with both texts one line
 * height below its top.
 */
#include "shell/status_layout.h"

namespace kw {

StatusLayout ComputeStatusLayout(const Rect& client, int lineHeight, int counterWidth) {
  StatusLayout layout;
  layout.status = client;
  // With a bottom of 600 and lineHeight 16, the band starts at 552, the texts at y 568 and the
  // separator at 551.
  layout.status.top = client.bottom - 3 * lineHeight;
  layout.messageOrigin = {client.left + 20, layout.status.top + lineHeight};
  layout.counterOrigin = {client.right - counterWidth - 20, layout.status.top + lineHeight};
  layout.counter = {layout.counterOrigin.x, layout.status.top, client.right, client.bottom};
  layout.separatorY = layout.status.top - 1;
  return layout;
}

}  // namespace kw
