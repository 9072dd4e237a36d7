/*
 * Maps each library fault to a German message pattern, fills in the library's file name in upper
 * case and the unit word, and shows the message in an alert box whose size depends on the fault.
 */
#include "CONVERT/K3LTXT/library_faults.h"

#include "shell/path_routines.h"
#include "shell/shell.h"
#include "shell/text_format.h"

namespace kw {

namespace {

std::string_view Pattern(LibraryFault fault) {
  switch (fault) {
    case LibraryFault::UnexpectedEnd:
      return "Fehler in der Datei %s:\nUnerwartetes Ende der Datei.\nErwarte \"END\".";
    case LibraryFault::UnitOutsideBlock:
      return "Fehler in der Datei %s:\nUngültige Einheit \"%s\"\nin Sektion BLOCK.\nErwarte \"BLK\".";
    case LibraryFault::UnitInsideBlock:
      return "Fehler in der Datei %s:\nUngültige Einheit \"%s\"\nin einem BLOCK.\nErwarte \"OBJ\" oder \"INS\".";
    case LibraryFault::DataTooLarge:
      return "Fehler in der Datei %s:\nDatenbereich einer Einheit\ngrößer als 60000 Bytes.";
    case LibraryFault::UnitLength: return "Fehler in der Datei %s:\nUngültige Längenangabe\nin einer Einheit.";
    case LibraryFault::BlockLength: return "Fehler in der Datei %s:\nUngültige Längenangabe\nin einem Datenblock.";
    case LibraryFault::Identification:
      return "Fehler in der Datei %s:\nUngültige Kennung.\nErwarte \"Kestrelwright KVL 3.00\".";
    case LibraryFault::UnknownUnit: return "Fehler in der Datei %s:\nUnbekannte Einheit #%s.";
  }
  // Reached only for a value outside the enumeration, which yields an empty pattern.
  return {};
}

}  // namespace

std::string LibraryFaultText(LibraryFault fault, std::string_view sourcePath, std::string_view word) {
  const std::string name = FileNamePart(sourcePath, NameCase::Upper);
  // The file name fills the first %s and the word the second, in that order.
  return FormatText(Pattern(fault), {name, word});
}

void ShowLibraryFault(Shell& shell, LibraryFault fault, std::string_view sourcePath, std::string_view word) {
  const std::string text = LibraryFaultText(fault, sourcePath, word);
  // Only the two unit-kind messages, four lines long, get the large box; both boxes offer
  // kLabelCancel as their only label.
  if (fault == LibraryFault::UnitOutsideBlock || fault == LibraryFault::UnitInsideBlock)
    shell.AlertBoxLarge(text, kLabelCancel, 0, 0, 1);
  else
    shell.AlertBox(text, kLabelCancel, 0, 0, 1);
}

}  // namespace kw
