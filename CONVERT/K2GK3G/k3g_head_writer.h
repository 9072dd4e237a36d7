// Builds the release-3 head and its five counted tables from a release-2
// head and its layers.
#pragma once

#include "formats/k2g_head.h"
#include "formats/k3g_table_writer.h"

namespace kw {

// The release-3 head: the 686-byte document head with the release-3
// identification and head length 686, then the ZOOM, SYSTEM, PEN, LINE and
// LAYER tables holding only the used entries, each numbered by its release-2
// position (layers by their number), so the body's references stay valid.
void BuildK3gHead(const k2g::K2gHead& drawing, K3gTableWriter& out);

}  // namespace kw
