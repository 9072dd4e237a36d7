/*
 * Builds the nine converter profiles once, on the first call of AllProfiles, from three shared
 * wordings plus per-program overrides. It also maps each menu layout to its items, accelerators
 * and command meanings. MakeProfile sets the common fields, including a window title made from the
 * two tags. BuildProfiles then adds settings files, the older shell, single-click folder lists and
 * the file kinds for file information. FindProfile searches that array by upper-cased name, and
 * the pattern helpers derive dialog and listing filters from the tags.
 */
#include "shell/converter_profile.h"

#include <array>

#include "shell/path_routines.h"
#include "shell/shell_variant.h"

namespace kw {

namespace {

// The wording of the DXF converters and the legacy converters.
Prompts FirstWording(const std::string& source, const std::string& target, const std::string& unitWord) {
  // The texts are positional and must follow the field order of Prompts. For unitWord "Einheiten"
  // the file-done text becomes "Konvertierung beendet. Es wurden %ld Einheiten konvertiert.".
  return {
      "Drücken Sie F2 um eine Datei zu konvertieren, F3 um einen ganzen Ordner zu konvertieren.",
      "Wählen Sie die zu konvertierende " + source + "-Datei.",
      "Quelldatei wählen - " + source,
      "Wählen Sie den Namen der zu erzeugenden " + target + "-Datei.",
      "Zieldatei wählen - " + target,
      "Konvertiere \"%s\" in \"%s\"...",
      "Konvertierung beendet. Es wurden %ld " + unitWord + " konvertiert.",
      "Wählen Sie den Ordner, der die zu konvertierenden " + source + "-Dateien enthält.",
      "Quellordner wählen - " + source,
      "Wählen Sie den Ordner, der die erzeugten " + target + "-Dateien aufnehmen soll.",
      "Zielordner wählen - " + target,
      "Konvertierung beendet. Es wurden %d Dateien konvertiert.",
      "\nKonvertierung mit der nächsten\nDatei fortsetzen ?",
  };
}

// The wording of the two release upgraders.
Prompts SecondWording(const std::string& source, const std::string& target) {
  // The file-done text has no placeholder for the unit count, and the continue question lacks the
  // first wording's leading newline.
  return {
      "Mit F2 können Sie eine einzelne " + source + "-Datei konvertieren, mit F3 den Inhalt eines Ordners.",
      "Wählen Sie die zu konvertierende " + source + "-Datei.",
      "Quelldatei wählen - " + source,
      "Wählen Sie den Namen der " + target + "-Datei.",
      "Zieldatei wählen - " + target,
      "Konvertiere \"%s\" in \"%s\".",
      "Konvertierung beendet. Es wurde 1 Datei konvertiert.",
      "Wählen Sie den Quellordner (" + source + "-Dateien).",
      "Quellordner wählen - " + source,
      "Wählen Sie den Zielordner (" + target + "-Dateien).",
      "Zielordner wählen - " + target,
      "Konvertierung beendet. Es wurden %d Dateien konvertiert.",
      "Konvertierung mit der nächsten\nDatei fortsetzen ?",
  };
}

Prompts ListerWording() {
  // The lister counts Blöcke in its file-done text and bearbeitet files in its folder text; its
  // continue question still speaks of Konvertierung.
  return {
      "Mit F2 können Sie eine einzelne K3L-Datei auflisten, mit F3 den Inhalt eines Ordners.",
      "Wählen Sie die aufzulistende K3L-Datei.",
      "Quelldatei wählen - K3L",
      "Wählen Sie den Namen der TXT-Datei.",
      "Zieldatei wählen - TXT",
      "Erzeuge Liste von \"%s\" in \"%s\".",
      "Auflistung beendet. Es wurden %ld Blöcke gefunden.",
      "Wählen Sie den Quellordner (K3L-Dateien).",
      "Quellordner wählen - K3L",
      "Wählen Sie den Zielordner (TXT-Dateien).",
      "Zielordner wählen - TXT",
      "Auflistung beendet. Es wurden %d Dateien bearbeitet.",
      "Konvertierung mit der nächsten\nDatei fortsetzen ?",
  };
}

// The older shell of VEKMPG ends both commands with one text without a count.
Prompts VekWording() {
  // The empty unit word only reaches the file-done text, which is replaced below anyway.
  Prompts prompts = FirstWording("VEK", "MPG", "");
  prompts.fileDoneFormat = "Konvertierung beendet.";
  prompts.folderDoneFormat = "Konvertierung beendet.";
  return prompts;
}

ConverterProfile MakeProfile(std::string name, std::string version, std::string source, std::string target,
                             Prompts prompts, MenuLayoutKind menu, DialogGeneration generation) {
  ConverterProfile profile;
  profile.name = std::move(name);
  profile.version = std::move(version);
  // Built from the tags before they are moved into the profile; for K2G and K3G it reads
  // "Kestrelwright® K2G-->K3G".
  profile.windowTitle = "Kestrelwright® " + source + "-->" + target;
  profile.sourceTag = std::move(source);
  profile.targetTag = std::move(target);
  profile.prompts = std::move(prompts);
  profile.menuLayout = menu;
  profile.dialogGeneration = generation;
  return profile;
}

std::array<ConverterProfile, 9> BuildProfiles() {
  using enum MenuLayoutKind;
  constexpr DialogGeneration first = DialogGeneration::First;
  constexpr DialogGeneration second = DialogGeneration::Second;

  ConverterProfile k3gdxf = MakeProfile("K3GDXF", "1.15", "K3G", "DXF", FirstWording("K3G", "DXF", "Einheiten"), A, first);
  k3gdxf.hasSettings = true;
  k3gdxf.settingsFileName = "K3GDXF.INF";
  ConverterProfile dxfk3g = MakeProfile("DXFK3G", "1.13", "DXF", "K3G", FirstWording("DXF", "K3G", "Zeilen"), A, first);
  dxfk3g.hasSettings = true;
  dxfk3g.settingsFileName = "DXFK3G.INF";
  ConverterProfile kvgk2g = MakeProfile("KVGK2G", "1.40", "KVG", "K2G", FirstWording("KVG", "K2G", "Objekte"), B, first);
  ConverterProfile mpgk2g = MakeProfile("MPGK2G", "1.40", "MPG", "K2G", FirstWording("MPG", "K2G", "Objekte"), B, first);
  ConverterProfile kvlk2l = MakeProfile("KVLK2L", "1.41", "KVL", "K2L", FirstWording("KVL", "K2L", "Objekte"), B, first);
  // Only these three and VEKMPG change folder on a single click.
  for (ConverterProfile* legacy : {&kvgk2g, &mpgk2g, &kvlk2l}) legacy->folderListFollowsSelection = true;
  ConverterProfile vekmpg = MakeProfile("VEKMPG", "1.40", "VEK", "MPG", VekWording(), Vek, first);
  // Every other profile keeps the default, the later shell.
  vekmpg.shellVariant = &kOlderShell;
  vekmpg.folderListFollowsSelection = true;
  ConverterProfile k3ltxt = MakeProfile("K3LTXT", "1.00", "K3L", "TXT", ListerWording(), C, second);
  // Replaces the title MakeProfile built.
  k3ltxt.windowTitle = "Kestrelwright® K3L Lister";
  ConverterProfile k2gk3g = MakeProfile("K2GK3G", "1.10", "K2G", "K3G", SecondWording("K2G", "K3G"), C, second);
  ConverterProfile k2lk3l = MakeProfile("K2LK3L", "1.10", "K2L", "K3L", SecondWording("K2L", "K3L"), C, second);

  using enum FileKind;
  // File kinds are set once all profiles exist, so one loop covers programs of different wordings.
  // VEKMPG gets no kinds, so its file information shows file-system data only.
  for (ConverterProfile* release3 : {&k3gdxf, &dxfk3g, &k3ltxt}) {
    release3->infoFullKinds = {Release3Drawing, Release3Library};
    release3->infoShortKinds = {Sym033, Inf033};
  }
  for (ConverterProfile* upgrader : {&k2gk3g, &k2lk3l}) {
    upgrader->infoFullKinds = {Release2Drawing, Release2Library};
    upgrader->infoShortKinds = {Kvb200, Kvi210};
  }
  kvgk2g.infoFullKinds = {Release2Drawing, Release2Library, Release1Drawing};
  mpgk2g.infoFullKinds = {Release2Drawing, Release2Library, MpgDrawing};
  kvlk2l.infoFullKinds = {Release2Drawing, Release2Library, Release1Library};
  for (ConverterProfile* legacy : {&kvgk2g, &mpgk2g, &kvlk2l}) legacy->infoShortKinds = {Kvb200, Kvi200};

  // This order is the fixed order AllProfiles returns.
  return {k3gdxf, dxfk3g, kvgk2g, mpgk2g, kvlk2l, vekmpg, k3ltxt, k2gk3g, k2lk3l};
}

// A default MenuItem has command 0 and empty text, which marks a separator.
MenuItem Separator() { return {}; }

}  // namespace

std::string ConverterProfile::AboutTitle() const { return windowTitle + " · Version " + version; }
std::string ConverterProfile::SourcePatternLower() const { return "*." + LowerCaseAscii(sourceTag); }
// Upper-case patterns feed the dialogs; lower-case ones feed ListMatchingFiles in the folder run.
std::string ConverterProfile::SourcePatternUpper() const { return "*." + UpperCaseName(sourceTag); }
std::string ConverterProfile::TargetPatternLower() const { return "*." + LowerCaseAscii(targetTag); }
std::string ConverterProfile::TargetPatternUpper() const { return "*." + UpperCaseName(targetTag); }
std::string ConverterProfile::TargetExtension() const { return LowerCaseAscii(targetTag); }

const MenuLayout& MenuLayoutOf(MenuLayoutKind kind) {
  // Each layout is built once on first use and returned by reference, so callers may keep the
  // reference for the program's life.
  static const MenuLayout layoutA{MenuLayoutKind::A, "&Datei", "CONVERTMENU",
      {{100, "&Datei konvertieren...\tF2"}, {101, "&Ordner konvertieren...\tF3"},
       {102, "&Parameter einstellen...\tF4"}, {103, "&Einstellungen merken", true}, Separator(),
       {104, "Infos übe&r Konverter..."}, Separator(), {105, "&Beenden"}},
      {{"F2", 100}, {"F3", 101}, {"F4", 102}}};
  static const MenuLayout layoutB{MenuLayoutKind::B, "&Datei", "CONVERTMENU",
      {{100, "&Datei konvertieren...\tF2"}, {101, "&Ordner konvertieren...\tF3"}, Separator(),
       {102, "Infos übe&r Konverter..."}, Separator(), {103, "&Beenden"}},
      {{"F2", 100}, {"F3", 101}}};
  // Layout C skips 102 and 103, so About and Exit keep layout A's numbers 104 and 105.
  static const MenuLayout layoutC{MenuLayoutKind::C, "&Datei", "SHORTMENU",
      {{100, "&Datei konvertieren...\tF2"}, {101, "&Ordner konvertieren...\tF3"}, Separator(),
       {104, "Infos übe&r Konverter..."}, Separator(), {105, "&Beenden"}},
      {{"F2", 100}, {"F3", 101}}};
  // The older shell right-aligns the key names with the character 08h.
  static const MenuLayout layoutVek{MenuLayoutKind::Vek, "&Datei", "CONVERTMENU",
      {{100, "&Datei konvertieren...\bF2"}, {101, "&Ordner konvertieren...\bF3"}, {102, "&Auflösung...\bF4"},
       Separator(), {103, "Infos übe&r Konverter..."}, Separator(), {104, "&Beenden\bAlt+F4"}},
      {{"F2", 100}, {"F3", 101}, {"F4", 102}}};
  // Every enumerator returns here; the fallback after the switch only serves out-of-range values.
  switch (kind) {
    case MenuLayoutKind::A: return layoutA;
    case MenuLayoutKind::B: return layoutB;
    case MenuLayoutKind::C: return layoutC;
    case MenuLayoutKind::Vek: return layoutVek;
  }
  return layoutC;
}

ShellCommand CommandMeaning(MenuLayoutKind kind, int command) {
  // 100 and 101 mean the same in every layout. The other numbers differ per layout and must agree
  // with MenuLayoutOf: 102 is Parameters in A and Vek but About in B.
  if (command == 100) return ShellCommand::ConvertFile;
  if (command == 101) return ShellCommand::ConvertFolder;
  switch (kind) {
    case MenuLayoutKind::A:
      if (command == 102) return ShellCommand::Parameters;
      if (command == 103) return ShellCommand::ToggleRememberSettings;
      if (command == 104) return ShellCommand::About;
      if (command == 105) return ShellCommand::Exit;
      break;
    case MenuLayoutKind::B:
      if (command == 102) return ShellCommand::About;
      if (command == 103) return ShellCommand::Exit;
      break;
    case MenuLayoutKind::C:
      if (command == 104) return ShellCommand::About;
      if (command == 105) return ShellCommand::Exit;
      break;
    case MenuLayoutKind::Vek:
      if (command == 102) return ShellCommand::Parameters;
      if (command == 103) return ShellCommand::About;
      if (command == 104) return ShellCommand::Exit;
      break;
  }
  // Numbers a layout does not use, including a separator's 0, mean no command.
  return ShellCommand::None;
}

std::span<const ConverterProfile> AllProfiles() {
  // Built on the first call and kept for the process, so the pointers FindProfile returns stay
  // valid.
  static const std::array<ConverterProfile, 9> profiles = BuildProfiles();
  return profiles;
}

const ConverterProfile* FindProfile(std::string_view name) {
  // Upper-cased so that "k2gk3g" finds the profile stored as "K2GK3G".
  const std::string wanted = UpperCaseName(name);
  for (const ConverterProfile& profile : AllProfiles())
    if (profile.name == wanted) return &profile;
  return nullptr;
}

}  // namespace kw
