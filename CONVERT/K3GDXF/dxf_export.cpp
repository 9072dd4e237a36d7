#include "CONVERT/K3GDXF/dxf_export.h"

#include <cmath>
#include <memory>
#include <new>
#include <optional>

#include "CONVERT/K3GDXF/block_conversion.h"
#include "CONVERT/K3GDXF/conv_error.h"
#include "CONVERT/K3GDXF/curve_approximation.h"
#include "CONVERT/K3GDXF/dxf_attributes.h"
#include "CONVERT/K3GDXF/dxf_header.h"
#include "CONVERT/K3GDXF/dxf_writer.h"
#include "CONVERT/K3GDXF/k3gdxf_state.h"
#include "CONVERT/K3GDXF/object_conversion.h"
#include "CONVERT/K3GDXF/settings_layout.h"
#include "formats/drawing_body_reader.h"
#include "formats/k3g_reader.h"
#include "shell/conversion_sequence.h"

namespace kw::k3gdxf {

namespace {

// The standard messages; the drawing is read unit by unit in small pieces.
// The DXF writer collects its text in a buffer of its own, which goes to
// the file as it is, not copied into a second one.
constexpr SequencePolicy kExportPolicy{.readPattern = ReadPattern::Records, .writeBufferSize = 0};

// Line-type dash and gap lengths are stored in 0.005 mm.
constexpr double kDashUnit = 0.005;
constexpr double kMillimetresPerInch = 25.4;

// Millimetres become inches, or the other unit of x mm; an x of 0 or below
// (or one so small that 1/x is no number) keeps millimetres.
double UnitScaleOf(ConstBytes settings) {
  switch (Unit(settings)) {
    case kInches: return 1.0 / kMillimetresPerInch;
    case kOtherUnit: {
      const double size = OtherUnitSize(settings);
      const double scale = 1.0 / size;
      return size > 0.0 && std::isfinite(scale) ? scale : 1.0;
    }
    default: return 1.0;
  }
}

// The dash pairs a LINE slot uses: its count, taken within 0..8.
int UsedPairs(const LineStyle& style) {
  if (style.pairCount <= 0) return 0;
  return style.pairCount > static_cast<int>(style.pairs.size()) ? static_cast<int>(style.pairs.size())
                                                                : style.pairCount;
}

// One export: the tables, the unit reader and the writer, made once per file.
class DxfExport {
 public:
  DxfExport(Shell& shell, BinaryFile& source, BinaryFile& target, ConstBytes settings)
      : shell_(shell),
        source_(source),
        unitScale_(UnitScaleOf(settings)),
        writer_(target, error_, unitScale_),
        points_(static_cast<std::size_t>(BufferSize(settings)), Precision(settings)),
        body_(source) {}

  ConversionStatus Run();

 private:
  void WriteTables();
  void WriteLineTypes();
  void WriteLayers();
  void ConvertBody();
  void ConvertUnit(UnitReader& unit);
  void CountUnit();

  Shell& shell_;
  BinaryFile& source_;
  ConvError error_ = ConvError::None;
  double unitScale_;
  DxfWriter writer_;
  PointBuffer points_;
  K3gTables tables_;
  DrawingBodyReader body_;
  BlockNames blockNames_;
  int enclosingBlock_ = 0;  // the block whose members are being read, 0 outside
};

ConversionStatus StatusOf(ConvError error) {
  switch (error) {
    case ConvError::None: return ConversionStatus::None;
    case ConvError::Read: return ConversionStatus::SourceFaulty;
    case ConvError::Write: return ConversionStatus::WriteError;
  }
  return ConversionStatus::SourceFaulty;
}

ConversionStatus DxfExport::Run() {
  writer_.DxfAppend(DxfHeaderText());
  writer_.DxfPutString(0, "SECTION");
  writer_.DxfPutString(2, "TABLES");
  WriteTables();
  ConvertBody();
  if (error_ == ConvError::None) {
    writer_.DxfPutString(0, "ENDSEC");
    writer_.DxfPutString(0, "EOF");
    writer_.DxfFlush();
  }
  return StatusOf(error_);
}

void DxfExport::WriteTables() {
  if (LoadK3gTables(source_, tables_).kind != K3gTablesFaultKind::None) {
    error_ = ConvError::Read;
    return;
  }
  WriteLineTypes();
  WriteLayers();
  writer_.DxfPutString(0, "ENDSEC");
}

// The default entry "0", then one entry "L%02d" per non-empty LINE slot.
void DxfExport::WriteLineTypes() {
  std::int16_t used = 0;
  for (int slot = 1; slot <= k3g::kMaxLines; ++slot) used = static_cast<std::int16_t>(used + tables_.LineUsed(slot));
  writer_.DxfPutString(0, "TABLE");
  writer_.DxfPutString(2, "LTYPE");
  writer_.DxfPutInt(70, static_cast<std::int16_t>(used + 1));
  writer_.DxfPutString(0, "LTYPE");
  writer_.DxfPutString(2, "0");
  writer_.DxfPutInt(70, 64);
  writer_.DxfPutString(3, "Default-Style");
  writer_.DxfPutInt(72, 65);
  writer_.DxfPutInt(73, 0);
  writer_.DxfPutReal(40, 0.0);
  for (int slot = 1; slot <= k3g::kMaxLines; ++slot) {
    if (!tables_.LineUsed(slot)) continue;
    const LineStyle style = tables_.Line(slot);
    const int pairs = UsedPairs(style);
    double length = 0.0;
    for (int k = 0; k < pairs; ++k) length += style.pairs[k].first + style.pairs[k].second;
    writer_.DxfPutString(0, "LTYPE");
    writer_.DxfPutString(2, LineTypeName(static_cast<std::int16_t>(slot)));
    writer_.DxfPutInt(70, 64);
    writer_.DxfPutString(3, style.name);
    writer_.DxfPutInt(72, 65);
    writer_.DxfPutInt(73, static_cast<std::int16_t>(2 * pairs));
    writer_.DxfPutReal(40, length * kDashUnit * unitScale_);
    for (int k = 0; k < pairs; ++k) {
      writer_.DxfPutReal(49, style.pairs[k].first * kDashUnit * unitScale_);
      writer_.DxfPutReal(49, -(style.pairs[k].second * kDashUnit * unitScale_));
    }
  }
  writer_.DxfPutString(0, "ENDTAB");
}

// The default layer "0", then one layer "E%03d" per non-empty LAYER slot.
void DxfExport::WriteLayers() {
  std::int16_t used = 0;
  for (int slot = 1; slot <= k3g::kMaxLayers; ++slot) used = static_cast<std::int16_t>(used + tables_.LayerUsed(slot));
  writer_.DxfPutString(0, "TABLE");
  writer_.DxfPutString(2, "LAYER");
  writer_.DxfPutInt(70, static_cast<std::int16_t>(used + 1));
  writer_.DxfPutString(0, "LAYER");
  writer_.DxfPutString(2, "0");
  writer_.DxfPutInt(70, 64);
  writer_.DxfPutInt(62, 7);
  writer_.DxfPutString(6, "0");
  for (int slot = 1; slot <= k3g::kMaxLayers; ++slot) {
    if (!tables_.LayerUsed(slot)) continue;
    const Layer layer = tables_.LayerAt(slot);
    // A layer that is switched off is told by a negative colour.
    std::int16_t colour = DxfColorNumber(layer.attributes.lineColor);
    if (!layer.visible && colour > 0) colour = static_cast<std::int16_t>(-colour);
    // A line style whose slot is empty has no entry in LTYPE: solid.
    const std::int16_t style = tables_.LineUsed(layer.attributes.lineStyle) ? layer.attributes.lineStyle : 0;
    writer_.DxfPutString(0, "LAYER");
    writer_.DxfPutString(2, LayerName(static_cast<std::int16_t>(slot)));
    writer_.DxfPutInt(70, layer.frozen ? 65 : 64);
    writer_.DxfPutInt(62, colour);
    writer_.DxfPutLineType(style);
  }
  writer_.DxfPutString(0, "ENDTAB");
}

// The BLOCK section becomes BLOCKS, the GEOMETRY section is read past, the
// OBJECT section becomes ENTITIES.
void DxfExport::ConvertBody() {
  if (error_ != ConvError::None) return;
  writer_.DxfPutString(0, "SECTION");
  writer_.DxfPutString(2, "BLOCKS");
  for (;;) {
    const BodyItem item = body_.Next();
    switch (item) {
      case BodyItem::Block:
        CountUnit();
        ConvertBlockHeader(body_.Units(), blockNames_, writer_);
        enclosingBlock_ = blockNames_.Count();
        break;
      case BodyItem::Member:
      case BodyItem::Object:
        CountUnit();
        ConvertUnit(body_.Units());
        break;
      case BodyItem::Geometry: CountUnit(); break;
      case BodyItem::BlockEnd:
        writer_.DxfEndBlock();
        enclosingBlock_ = 0;
        break;
      case BodyItem::BlocksEnd:
        writer_.DxfPutString(0, "ENDSEC");
        writer_.DxfPutString(0, "SECTION");
        writer_.DxfPutString(2, "ENTITIES");
        break;
      case BodyItem::GeometryEnd: break;
      case BodyItem::End: return;
      case BodyItem::Fault: error_ = ConvError::Read; return;
    }
    if (error_ != ConvError::None) return;
  }
}

void DxfExport::ConvertUnit(UnitReader& unit) {
  if (unit.Kind() == UnitKind::Obj) ConvertObject(unit, tables_, writer_, points_);
  if (unit.Kind() == UnitKind::Ins) ConvertInsertion(unit, blockNames_, enclosingBlock_, writer_);
}

void DxfExport::CountUnit() {
  shell_.AddUnits(1);
  shell_.PumpTimer();
}

}  // namespace

bool ConvertK3gToDxf(Shell& shell, const std::string& source, const std::string& target) {
  const ConstBytes settings = shell.ProgramStateAs<K3gdxfState>().settings.block.Data();
  return RunConversionSequence(shell, source, target, kExportPolicy, [&](BinaryFile& from, BinaryFile& to) {
    std::unique_ptr<DxfExport> conversion;
    // The point buffer is the one allocation of the size the user chose.
    try {
      conversion = std::make_unique<DxfExport>(shell, from, to, settings);
    } catch (const std::bad_alloc&) {
      shell.ShowOutOfMemory();
      return ConversionStatus::Reported;
    }
    return conversion->Run();
  });
}

}  // namespace kw::k3gdxf
