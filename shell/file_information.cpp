#include "shell/file_information.h"

#include <algorithm>
#include <vector>

#include "formats/file_access.h"
#include "formats/legacy_file.h"
#include "shell/alerts.h"
#include "shell/text_format.h"
#include "shell/time_format.h"
#include "shell/windows1252.h"

namespace kw {

namespace {

// Where a head keeps its texts: title, subject, author, creation time, last
// author, last change time (0: not in this head), then the comment.
struct TextLayout {
  std::size_t headSize;  // bytes read from the start of the file
  std::array<std::size_t, 6> texts;
  std::size_t comment;
};

// Drawing and library heads read up to the end of the comment.
constexpr TextLayout kDocumentHead{
    .headSize = head::kComment + head::kCommentSize,
    .texts = {head::kTitle, head::kSubject, head::kAuthor, head::kCreated, head::kLastAuthor, head::kLastChange},
    .comment = head::kComment};
constexpr TextLayout kShortHead{.headSize = kShortHeadSize,
                                .texts = {head::kTitle, head::kSubject, head::kAuthor, head::kCreated, 0, 0},
                                .comment = head::kShortHeadComment};
// The head of release-1 drawings, MPG drawings and release-1 libraries.
constexpr TextLayout kLegacyHead{
    .headSize = legacy::head::kTextsEnd,
    .texts = {legacy::head::kTitle, legacy::head::kSubject, legacy::head::kAuthor, legacy::head::kCreated,
              legacy::head::kLastAuthor, legacy::head::kLastChange},
    .comment = legacy::head::kComment};

bool IsLegacy(FileKind kind) {
  return kind == FileKind::Release1Drawing || kind == FileKind::MpgDrawing || kind == FileKind::Release1Library;
}

bool Contains(const std::vector<FileKind>& kinds, FileKind kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Fills the document texts when the file's kind is one the program knows
// and its head can be read whole; otherwise the information keeps the
// file-system form.
void ReadDocumentTexts(BinaryFile& file, const ConverterProfile& profile, FileInformation& info) {
  std::vector<std::uint8_t> head(kIdentificationFieldSize);
  if (!file.ReadExact(head)) return;
  const FileKind kind = IdentifyKind(head, TerminatorRule::Required);
  if (kind == FileKind::None) return;
  const bool full = Contains(profile.infoFullKinds, kind);
  if (!full && !Contains(profile.infoShortKinds, kind)) return;

  const TextLayout& layout = !full ? kShortHead : IsLegacy(kind) ? kLegacyHead : kDocumentHead;
  head.resize(layout.headSize);
  if (!file.ReadExact(Bytes(head).subspan(kIdentificationFieldSize))) return;

  info.form = full ? InfoForm::FullDocument : InfoForm::ShortDocument;
  for (std::size_t i = 0; i < layout.texts.size(); ++i)
    if (layout.texts[i] != 0) info.texts[i] = DecodeWindows1252(GetText(head, layout.texts[i], head::kShortText));
  info.comment = DecodeWindows1252(GetText(head, layout.comment, head::kCommentSize));
}

}  // namespace

std::variant<FileInformation, int> ReadFileInformation(const std::string& path, const std::string& name,
                                                       const ConverterProfile& profile) {
  BinaryFile file = BinaryFile::OpenForReading(path);
  if (!file.IsOpen()) return kFileMissing;
  const std::optional<std::uint64_t> length = FileLength(path);
  const std::optional<std::chrono::system_clock::time_point> modified = ModificationTime(path);
  if (!length || !modified) return kFileFaulty;

  FileInformation info;
  info.name = name;
  info.lengthText = FormatText("%ld %s", {static_cast<std::int64_t>(*length), "Bytes"});
  if (const std::optional<std::tm> local = LocalCalendarTime(*modified)) {
    info.dateText = FormatTime(*local, kTimeStyles[0].DateOnly());
    info.timeText = FormatTime(*local, kTimeStyles[0].TimeOnly());
  }
  ReadDocumentTexts(file, profile, info);
  return info;
}

}  // namespace kw
