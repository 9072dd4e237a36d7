/*
 * Reads the LTYPE and LAYER tables of a DXF file into the import's tables. Each table reader first
 * passes the table's own groups. It then reads entries while the current keyword names one and the
 * tables have room. Each entry reader consumes one entry and stops on the next group 0 with its
 * keyword looked up, which is the keyword the loop tests next. Surplus entries are then passed
 * over and ENDTAB is required. The context's sticky status is shared by every step: once it is
 * set, each loop stops.
 */
#include "CONVERT/DXFK3G/table_reading.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "CONVERT/DXFK3G/required_groups.h"

namespace kw::dxfk3g {

namespace {

// The shortest dash or gap, in hundredths of a millimetre. It also replaces zero lengths and pads
// an odd dash list.
constexpr std::int16_t kShortestDash = 25;
// The most elements kept from one line type; further dashes are skipped.
constexpr int kMostElements = 16;

// Passes over the table's own groups (its entry count in group 70 is not
// used) up to its first entry or its end.
void SkipTableHead(DxfReader& reader, const StickyStatus& status) {
  do {
    reader.ReadPair();
  } while (!status.IsSet() && reader.GroupCode() != 70 && reader.GroupCode() != 0);
  while (!status.IsSet() && reader.GroupCode() != 0) reader.ReadPair();
  // Lets the caller's loop tell an entry from ENDTAB by the keyword of the group 0 just reached.
  reader.LookUpKeyword();
}

// Entries past a full table are passed over; the table must then end.
void SkipSurplus(DxfReader& reader, Keyword entry, DxfStatus notEnded, StickyStatus& status) {
  while (!status.IsSet() && reader.CurrentKeyword() == entry) reader.SkipItem();
  if (!status.IsSet() && reader.CurrentKeyword() != Keyword::Endtab) status.Set(notEnded);
}

// The head loop ends at group 0 or at the first dash (49), so the dash loop starts on a 49 pair.
// Example: group 73 giving 5 yields 3 pairs, with the sixth element padded; 20 keeps 16 elements
// in 8 pairs.
void ReadLineType(ImportContext& context) {
  DxfReader& reader = context.reader;
  LineTypeEntry entry;
  bool named = false;
  int items = 0;
  for (reader.ReadPair(); !context.status.IsSet() && reader.GroupCode() != 0 && reader.GroupCode() != 49;
       reader.ReadPair()) {
    if (reader.GroupCode() == 2) {
      entry.name = std::string(TableName(reader.GroupValue()));
      named = true;
    } else if (reader.GroupCode() == 73) {
      items = reader.GroupInt();
      if (items < 0) context.status.Set(DxfStatus::LineTypeNegativeDashes);
    }
  }
  if (context.status.IsSet()) return;
  if (!RequireGroups(std::array{named}, 1)) {
    context.status.Set(DxfStatus::LineTypeWithoutName);
    return;
  }
  const int elements = items > kMostElements ? kMostElements : items;
  entry.pairCount = static_cast<std::int16_t>(items > kMostElements ? kMostElements / 2 : (items + 1) / 2);
  for (int i = 0; i < elements && !context.status.IsSet(); ++i) {
    while (!context.status.IsSet() && reader.GroupCode() != 49 && reader.GroupCode() != 0) reader.ReadPair();
    // Group 0 came before all the announced dashes; the remaining elements stay as the entry was
    // built.
    if (reader.GroupCode() != 49) break;
    entry.elements[static_cast<std::size_t>(i)] = DashElement(reader.GroupReal(), context.values.importScale);
    reader.ReadPair();
  }
  if (elements % 2 == 1) entry.elements[static_cast<std::size_t>(elements)] = kShortestDash;
  while (!context.status.IsSet() && reader.GroupCode() != 0) reader.ReadPair();
  reader.LookUpKeyword();
  context.tables.AddLineType(entry);
}

void ReadLayer(ImportContext& context) {
  DxfReader& reader = context.reader;
  std::array<bool, 4> seen{};  // 2, 6, 62, 70
  std::string name;
  std::string lineType;
  int colour = 0;
  int flags = 0;
  for (reader.ReadPair(); !context.status.IsSet() && reader.GroupCode() != 0; reader.ReadPair()) {
    switch (reader.GroupCode()) {
      case 2: name = std::string(TableName(reader.GroupValue())), seen[0] = true; break;
      case 6: lineType = std::string(reader.GroupValue()), seen[1] = true; break;
      case 62: colour = reader.GroupInt(), seen[2] = true; break;
      case 70: flags = reader.GroupInt(), seen[3] = true; break;
      default: break;
    }
  }
  reader.LookUpKeyword();
  if (context.status.IsSet()) return;
  if (!RequireGroups(seen, seen.size())) {
    context.status.Set(DxfStatus::LayerIncomplete);
    return;
  }
  // Bit 1 of the flags freezes the layer, and a negative colour number switches it off. Both hide
  // the layer, and the colour itself is taken by magnitude.
  const bool frozen = (flags & 1) != 0;
  context.tables.AddLayer(LayerEntry{
      .name = name,
      .colour = context.tables.ColourOf(std::abs(colour), true, 0),
      .lineStyle = context.tables.LineStyleOf(lineType, true, 0),
      .frozen = frozen,
      .visible = !frozen && colour >= 0,
  });
}

}  // namespace

// Example: 0.5 with import scale 25.4 gives 1270, and 0.1 mm gives 10, which is raised to 25. The
// negated comparison also returns 0 for NaN.
std::int16_t DashElement(double length, double importScale) {
  if (length == 0.0) return kShortestDash;
  const double hundredths = std::fabs(length) * 100.0 * importScale;
  if (!(hundredths <= 32767.0)) return 0;
  const auto rounded = static_cast<std::int16_t>(hundredths + 0.5);
  return rounded < kShortestDash ? kShortestDash : rounded;
}

void ReadLineTypeTable(ImportContext& context) {
  SkipTableHead(context.reader, context.status);
  while (!context.status.IsSet() && context.reader.CurrentKeyword() == Keyword::Ltype &&
         context.tables.LineTypeHasRoom())
    ReadLineType(context);
  SkipSurplus(context.reader, Keyword::Ltype, DxfStatus::LineTypeTableNotEnded, context.status);
}

void ReadLayerTable(ImportContext& context) {
  SkipTableHead(context.reader, context.status);
  while (!context.status.IsSet() && context.reader.CurrentKeyword() == Keyword::Layer &&
         context.tables.LayerHasRoom())
    ReadLayer(context);
  SkipSurplus(context.reader, Keyword::Layer, DxfStatus::LayerTableNotEnded, context.status);
}

}  // namespace kw::dxfk3g
