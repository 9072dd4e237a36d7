#include "ui/qt/screenshots/file_dialog_pictures.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <variant>

#include "formats/byte_fields.h"
#include "formats/file_header.h"
#include "shell/file_info_dialog.h"
#include "shell/file_select_dialog.h"
#include "shell/shell_variant.h"
#include "shell/windows1252.h"
#include "testkit/drawing_builder.h"
#include "testkit/temp_folder.h"
#include "ui/qt/screenshots/picture.h"
#include "ui/qt/template_dialog.h"

namespace kw {

namespace {

bool Knows(const std::vector<FileKind>& kinds, FileKind kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

struct ExampleFile {
  std::string name;
  testkit::ByteString bytes;
};

// A drawing whose document texts use umlauts and a line break: release 2
// where the program shows the texts of release-2 drawings, else release 3.
ExampleFile MakeExampleDrawing(const ConverterProfile& profile) {
  testkit::DrawingTables tables;
  tables.info = {"Grundriß Erdgeschoß",
                 "Wohnhaus Müller, Bauantrag",
                 "Jürgen Weiß",
                 "Montag, 3. März 1997, 14.05 Uhr",
                 "Käthe Schröder",
                 "Dienstag, 4. März 1997, 9.12 Uhr",
                 "Maßstab 1:100\r\nKüche gegenüber dem Vorentwurf vergrößert"};
  if (Knows(profile.infoFullKinds, FileKind::Release2Drawing))
    return {"Erdgeschoss.k2g", testkit::BuildK2gDrawing(testkit::MakeRelease2(tables, testkit::EmptyBody()))};
  return {"Erdgeschoss.k3g", testkit::BuildK3gDrawing(tables, testkit::EmptyBody())};
}

// A file with the short head of the first kind the program shows in short
// form ("Kestrelwright KVB 2.00" gives Bauteile.kvb): identification, title,
// subject, author, time of creation and the comment, texts in Windows-1252.
ExampleFile MakeExampleShortHead(const ConverterProfile& profile) {
  const std::string_view identification = IdentificationText(profile.infoShortKinds.front());
  testkit::ByteString bytes(kShortHeadSize, 0);
  SetText(bytes, head::kIdentification, kIdentificationFieldSize, identification);
  SetText(bytes, head::kTitle, head::kShortText, EncodeWindows1252("Fenster und Türen"));
  SetText(bytes, head::kSubject, head::kShortText, EncodeWindows1252("Bauteile Wohnhaus Müller"));
  SetText(bytes, head::kAuthor, head::kShortText, EncodeWindows1252("Jürgen Weiß"));
  SetText(bytes, head::kCreated, head::kShortText, EncodeWindows1252("Freitag, 7. März 1997, 9.30 Uhr"));
  SetText(bytes, head::kShortHeadComment, head::kCommentSize, EncodeWindows1252("Alle Fenster- und Türtypen"));
  std::string extension(identification.substr(14, 3));
  for (char& c : extension) c = static_cast<char>(c - 'A' + 'a');
  return {"Bauteile." + extension, bytes};
}

bool SaveFileSelect(Shell& shell, QWidget& parent, const QDir& folder, FileDialogMode mode, const std::string& caption,
                    const std::string& filter, const FileSelectState& record) {
  const ConverterProfile& profile = shell.Profile();
  FileSelectProcedure procedure(shell, mode, caption, filter, record);
  TemplateDialog dialog(profile.Variant().fileSelectTemplate(profile.dialogGeneration), procedure, &parent);
  dialog.show();
  return Save(dialog, folder, QStringLiteral("fileselect-mode%1.png").arg(static_cast<int>(mode)));
}

// The source file dialog deep in a folder tree of long names: two drawings
// whose names differ only at their ends, a sub-folder with a long name, and
// a path longer than its line. The file list is scrolled to the ends of the
// names, where they differ.
bool SaveLongNamesFileSelect(Shell& shell, QWidget& parent, const QDir& folder, const std::string& root,
                             const testkit::ByteString& drawing) {
  const ConverterProfile& profile = shell.Profile();
  const std::string deep = root + "Wohnhaus Müller, Bauantrag 1997/Zeichnungen der Ausführungsplanung/";
  const std::string source = profile.SourcePatternLower().substr(1);
  std::filesystem::create_directories(deep + "Vorentwürfe_aus_dem_Sommer_1996_mit_Änderungen");
  for (const char* version : {"2024", "2025"})
    testkit::WriteFileBytes(deep + "Zeichnung_Erdgeschoss_Variante_B_final_überarbeitet_" + version + source, drawing);

  const FileSelectState opening{deep, deep + profile.SourcePatternLower(), 0, 0};
  FileSelectProcedure procedure(shell, FileDialogMode::ExistingFile, profile.prompts.sourceFileTitle,
                                profile.SourcePatternUpper(), opening);
  TemplateDialog dialog(profile.Variant().fileSelectTemplate(profile.dialogGeneration), procedure, &parent);
  dialog.show();
  QCoreApplication::processEvents();
  if (auto* files = qobject_cast<QAbstractScrollArea*>(dialog.ControlWidget(profile.Variant().fileSelect.fileList)))
    files->horizontalScrollBar()->setValue(files->horizontalScrollBar()->maximum());
  return Save(dialog, folder, QStringLiteral("fileselect-longnames.png"));
}

bool SaveFileInfo(const ConverterProfile& profile, QWidget& parent, const QDir& folder, const std::string& root,
                  const std::string& name, const QString& pictureName) {
  const std::string path = root + name;
  const std::variant<FileInformation, int> read = ReadFileInformation(path, name, profile);
  const FileInformation* info = std::get_if<FileInformation>(&read);
  if (info == nullptr) {
    std::cerr << "kw_screenshots: cannot read the information of " << path << '\n';
    return false;
  }
  // The older shell has a file information of its own, with other control numbers.
  const ShellVariant& variant = profile.Variant();
  FileInfoProcedure procedure(*info, variant.fileInfoControls);
  const DialogTemplate dialog = variant.fileInfoTemplate(*info, profile.dialogGeneration);
  TemplateDialog window(dialog, procedure, &parent);
  window.show();
  return Save(window, folder, pictureName);
}

}  // namespace

bool TakeFileDialogPictures(Shell& shell, QWidget& parent, const QDir& folder) {
  const ConverterProfile& profile = shell.Profile();
  const std::string source = profile.SourcePatternLower().substr(1);
  const std::string target = profile.TargetPatternLower().substr(1);
  const ExampleFile drawing = MakeExampleDrawing(profile);

  // "Projekte/": files of the program's source kind (one extension in upper
  // case) and target kind, the example drawing, a text file and two
  // sub-folders.
  const testkit::TempFolder temp;
  const std::string root = temp / "Projekte/";
  std::filesystem::create_directories(root + "Archiv");
  std::filesystem::create_directories(root + "Details");
  for (const std::string& name : {"Obergeschoss" + source, "Lageplan" + source,
                                  "SCHNITT" + profile.SourcePatternUpper().substr(1), "Ansicht Nord" + target})
    testkit::WriteFileBytes(root + name, drawing.bytes);
  testkit::WriteFileBytes(root + drawing.name, drawing.bytes);
  testkit::WriteFileBytes(root + "Notizen.txt", {'B', 'a', 'u', 'b', 'e', 's', 'c', 'h', 'r', 'i', 'e', 'b'});

  const FileSelectState opening{root, root + profile.SourcePatternLower(), 0, 0};
  const FileSelectState suggested{root, root + "Obergeschoss" + target, 0, 0};
  const Prompts& prompts = profile.prompts;
  bool saved = SaveFileSelect(shell, parent, folder, FileDialogMode::ExistingFile, prompts.sourceFileTitle,
                              profile.SourcePatternUpper(), opening);
  saved = SaveFileSelect(shell, parent, folder, FileDialogMode::NewFile, prompts.targetFileTitle,
                         profile.TargetPatternUpper(), suggested) && saved;
  saved = SaveFileSelect(shell, parent, folder, FileDialogMode::Folder, prompts.sourceFolderTitle,
                         profile.SourcePatternUpper(), opening) && saved;
  saved = SaveLongNamesFileSelect(shell, parent, folder, temp / "", drawing.bytes) && saved;
  saved = SaveFileInfo(profile, parent, folder, root, "Notizen.txt", QStringLiteral("fileinfo.png")) && saved;

  // A program that knows no file kinds (the older shell's) shows every file
  // in the file-system form.
  if (!profile.infoFullKinds.empty())
    saved = SaveFileInfo(profile, parent, folder, root, drawing.name, QStringLiteral("fileinfoextra.png")) && saved;
  if (!profile.infoShortKinds.empty()) {
    const ExampleFile shortHead = MakeExampleShortHead(profile);
    testkit::WriteFileBytes(root + shortHead.name, shortHead.bytes);
    saved = SaveFileInfo(profile, parent, folder, root, shortHead.name, QStringLiteral("fileinfoextra-short.png")) &&
            saved;
  }
  return saved;
}

}  // namespace kw
