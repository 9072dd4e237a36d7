/*
 * Checks the shell's path helpers. SplitPath cuts a path after its last slash into a folder and a
 * name, and keeps their case. FileNamePart shows the name part in upper case, or as stored.
 * ReplaceExtension swaps only the extension of the name part.
 */
#include "shell/path_routines.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(PathRoutines, SplitPathKeepsTheCaseOfFolderAndName) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  // A path with no slash gives an empty folder, and one that ends in a slash gives an empty name.
  const Case cases[] = {
      {"/data/Plan.dxf", "/data/", "Plan.dxf"},
      {"/", "/", ""},
      {"/data/", "/data/", ""},
      {"plan.dxf", "", "plan.dxf"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const SplitResult split = SplitPath(c.path);
    EXPECT_EQ(split.folder, c.folder) << c.path;
    EXPECT_EQ(split.name, c.name) << c.path;
  }
}

TEST(PathRoutines, FileNamePartIsShownInUpperCase) {
  EXPECT_EQ(FileNamePart("/plan/alt.k3g"), "ALT.K3G");
  EXPECT_EQ(FileNamePart("ohne-ordner.k2g"), "OHNE-ORDNER.K2G");
  // Upper-casing turns ä into Ä, but ß stays as it is.
  EXPECT_EQ(FileNamePart("/daten/plän ß.k2g"), "PLÄN ß.K2G");
  EXPECT_EQ(FileNamePart("/daten/Übersicht.k2g", NameCase::AsStored), "Übersicht.k2g");
}

TEST(PathRoutines, ReplaceExtension) {
  struct Case {
    const char* path;
    const char* extension;
    const char* result;
  };
  // Only the last extension of the name is replaced, and an empty extension drops the full stop
  // along with the old extension.
  const Case cases[] = {
      {"/a/plan.dxf", "k3g", "/a/plan.k3g"},
      {"/a/plan", "k3g", "/a/plan.k3g"},
      {"/v.1/plan", "k3g", "/v.1/plan.k3g"},  // the full stop of a folder is no extension
      {"/a/plan.tar.k2g", "k3g", "/a/plan.tar.k3g"},
      {"/a/.k2g", "k3g", "/a/.k2g.k3g"},  // a name that starts with its full stop
      {"plan.k2g", "", "plan"},
      {"plan.k2g", "k3g", "plan.k3g"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceExtension(c.path, c.extension), c.result) << c.path;
}

}  // namespace
}  // namespace kw
