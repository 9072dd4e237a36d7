// The VEK sample drawing: the scheme of an oil heating on an A4 page with
// its frame and title block, a record of every function a VEK reader
// accepts, each as a part of the scheme.
#pragma once

#include <vector>

#include "testkit/vek_builder.h"

namespace kw::testkit {

std::vector<VekRecordSpec> HeatingScheme();

}  // namespace kw::testkit
