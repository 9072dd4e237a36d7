// The DXF group writer: all text of a DXF export passes through here. A
// group is two lines, its code ("%d") and its value, each ended by CR LF;
// reals have six decimals, byte for byte "%lf" of the C locale whatever the
// locale. On top of the groups: the attribute groups every entity carries
// (layer, colour, line type) and one writer per entity the export emits.
//
// Entities are held back until they are complete: each record (the groups
// from one code-0 group to the next) stays open at the end of the output
// buffer, and is written only once the next record has started or the
// output is flushed. A record with a real that is no number (NaN or
// infinite, which DXF readers cannot take) is dropped whole, none of its
// groups written. When the head of a POLYLINE, or of an INSERT that
// announces attributes, is dropped, its VERTEX, ATTRIB and SEQEND entities
// go with it, so the file keeps its structure. A bulge (group 42) belongs
// to the vertex written before it.
//
// Every operation does nothing once the export's error state is set; a
// failed write sets it to ConvError::Write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CONVERT/K3GDXF/conv_error.h"
#include "base/plane_geometry.h"
#include "formats/file_access.h"
#include "formats/pen_attributes.h"

namespace kw::k3gdxf {

// One DXF TEXT entity, in drawing millimetres and radians.
struct DxfText {
  std::int16_t layer = 0;
  DrawColor color;
  std::int16_t lineStyle = 0;
  double height = 0.0;
  double widthFactor = 1.0;  // not scaled
  std::string_view text;
  double rotation = 0.0;
  double obliqueAngle = 0.0;
  std::int16_t justification = 0;
  bool mirroredUpsideDown = false;
  bool mirroredBackwards = false;
  Point at;
};

class DxfWriter {
 public:
  // `unitScale` multiplies every coordinate, height and width written.
  DxfWriter(BinaryFile& target, ConvError& error, double unitScale);
  DxfWriter(const DxfWriter&) = delete;
  DxfWriter& operator=(const DxfWriter&) = delete;

  // Whether the export's error state is set: every operation then does
  // nothing.
  bool Silent() const { return error_ != ConvError::None; }

  // Appends text as it is (the fixed header); false once a write failed.
  bool DxfAppend(std::string_view text);
  // Writes everything pending to the target; false when a write failed.
  bool DxfFlush();

  // A string group. The value loses the characters 0..31 and is cut to
  // 255 bytes, never inside a "%%" code (dxf_string_value.h). Code 0
  // starts a new record.
  void DxfPutString(int code, std::string_view text);
  void DxfPutInt(int code, std::int16_t value);
  // A real group; a value that is no number drops the record it belongs to.
  void DxfPutReal(int code, double value);
  // Group 62: DxfColorNumber of the colour.
  void DxfPutColor(DrawColor color);
  // Group 6: LineTypeName of the line style.
  void DxfPutLineType(std::int16_t lineStyle);
  // Group 8: LayerName of the layer.
  void DxfPutLayer(std::int16_t layer);

  // POLYLINE with the given attributes; its layer and colour are those of
  // the vertices that follow.
  void DxfBeginPolyline(std::int16_t layer, DrawColor color, std::int16_t lineStyle, double width, bool closed);
  void DxfVertex(Point point);
  // The bulge of the arc of parameter a (ArcParameter) that runs from the
  // vertex written before to this one, then this vertex.
  void DxfBulgeVertex(Point point, double arcParameter, bool counterClockwise);
  void DxfSeqEnd();

  void DxfTextEntity(const DxfText& text);

  // INSERT of a block; its attributes follow as DxfAttrib, then DxfEndInsert.
  void DxfBeginInsert(bool attributesFollow, Point at, double xScale, double yScale, double rotation,
                      std::string_view blockName);
  // ATTRIB: attributes stand 0.15 units apart at the block's origin.
  void DxfAttrib(std::string_view tag, std::string_view value);
  // SEQEND when the INSERT announced attributes.
  void DxfEndInsert();

  void DxfBeginBlock(std::string_view blockName, bool hasAttributes);
  // ATTDEF with the tag as its prompt, 0.15 units apart like ATTRIB.
  void DxfAttdef(std::string_view tag, std::string_view defaultValue);
  void DxfEndBlock();

 private:
  // Starts an entity's record; one that belongs to the sequence of a
  // dropped POLYLINE or INSERT is dropped too.
  void BeginEntity(std::string_view name, bool inSequence);
  // The open record is complete: what follows starts the next.
  void CommitRecord() {
    recordStart_ = fill_;
    recordKept_ = true;
  }
  // Takes the open record back out of the output; the rest of its groups
  // are not written.
  void DropRecord() {
    fill_ = recordStart_;
    recordKept_ = false;
  }
  // Whether `bytes` more bytes fit at the end of the output, after making
  // room; false once the writer is silent.
  bool Room(std::size_t bytes) { return output_.size() - fill_ >= bytes || MakeRoom(bytes); }
  bool MakeRoom(std::size_t bytes);
  bool WriteBytes(const char* bytes, std::size_t count);
  // Makes the groups every VERTEX starts with: code 0, layer and colour.
  void SetVertexHead(std::int16_t layer, DrawColor color);

  BinaryFile& target_;
  ConvError& error_;
  double unitScale_;

  // The text not written yet. The records before recordStart_ are complete;
  // the open record, which may still be dropped, runs from there to fill_.
  std::vector<char> output_;
  std::size_t fill_ = 0;
  std::size_t recordStart_ = 0;
  bool recordKept_ = true;
  bool dropSequence_ = false;

  // The first groups of each VERTEX of the current POLYLINE, made once.
  std::string vertexHead_;
  std::int16_t attributeCount_ = 0;
  bool attributesFollow_ = false;
};

}  // namespace kw::k3gdxf
