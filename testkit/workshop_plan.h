// The release-1 sample drawing: a workshop with an office, drawn at 1:50 on
// an A4 sheet with its frame and title block. It holds an object of every
// type the legacy converters convert, each as a part of the plan, and two of
// types they pass over.
#pragma once

#include <vector>

#include "testkit/legacy_builder.h"

namespace kw::testkit {

std::vector<LegacyObject> WorkshopPlan();

}  // namespace kw::testkit
