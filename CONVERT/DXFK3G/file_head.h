// The head of an imported drawing: the document head (identification,
// title from the DXF file's name, the converter as author, the time of the
// import, the sheet from the parameters) and the five tables, of which only
// LINE and LAYER hold entries.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "CONVERT/DXFK3G/import_tables.h"
#include "CONVERT/DXFK3G/working_values.h"
#include "formats/k3g_table_writer.h"

namespace kw::dxfk3g {

// The name part of a source path without its extension: what follows the
// last slash, up to its first full stop.
std::string SourceTitleOf(std::string_view sourcePath);

// The moment written into the head: SOURCE_DATE_EPOCH (seconds, read in
// UTC) when that is set to a whole number, else the local time now.
std::tm HeadTime();

// The head's time stamp, "Montag, 3. März 1997, 14.05 Uhr", in Windows-1252.
std::string HeadTimeText(const std::tm& time);

void BuildImportHead(const ImportTables& tables, const WorkingValues& values, std::string_view sourceTitle,
                     const std::tm& time, K3gTableWriter& out);

}  // namespace kw::dxfk3g
