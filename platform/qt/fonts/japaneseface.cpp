// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/fonts/japaneseface.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/services/fontnames.h"

namespace wg::qt {
namespace {

struct FaceFile {
  std::string path;
  int index = 0;
};

// The files that fontconfig lists for `family`, from its cache alone.
std::vector<FaceFile> FilesOf(const QString& family) {
  std::vector<FaceFile> files;
  FcPattern* pattern = FcPatternCreate();
  const QByteArray name = family.toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      int index = 0;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
      FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
      files.push_back({reinterpret_cast<const char*>(file), index & 0xFFFF});
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return files;
}

// Makes a fontconfig setup like the current one without `stale`, and makes
// it the current one: Qt reads its fonts from it when it first needs one.
void LeaveOut(const std::vector<std::string>& stale) {
  QString rules = "<fontconfig><selectfont><rejectfont>";
  for (const std::string& path : stale) {
    rules += "<pattern><patelt name=\"file\"><string>" + QString::fromStdString(path).toHtmlEscaped() +
             "</string></patelt></pattern>";
  }
  rules += "</rejectfont></selectfont></fontconfig>";
  FcConfig* config = FcInitLoadConfig();
  if (config == nullptr) return;
  const QByteArray xml = rules.toUtf8();
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.constData()), FcFalse) &&
      FcConfigBuildFonts(config)) {
    FcConfigSetCurrent(config);
  }
  FcConfigDestroy(config);
}

}  // namespace

QString ChooseFace(const QStringList& families) {
  struct Stale {
    std::string path;
    std::vector<std::string> names;
  };
  std::vector<Stale> stale;
  QString chosen;
  for (const QString& family : families) {
    const std::string wanted = family.toStdString();
    bool found = false;
    for (const FaceFile& file : FilesOf(family)) {
      // A file whose name table cannot be read is neither trusted nor left out.
      const std::string table = NameTableOf(file.path, file.index);
      if (table.empty()) continue;
      std::vector<std::string> names = FamilyNames(table);
      if (NamesFamily(names, wanted)) {
        found = true;
      } else {
        stale.push_back({file.path, std::move(names)});
      }
    }
    // A stale file holds a face too, under its own name.
    for (const Stale& file : stale) found = found || NamesFamily(file.names, wanted);
    if (found) {
      chosen = family;
      break;
    }
  }
  if (stale.empty()) return chosen;
  // Where only a stale file holds one of the faces, that face it is.
  for (const QString& family : families) {
    if (!chosen.isEmpty()) break;
    for (const Stale& file : stale) {
      if (NamesFamily(file.names, family.toStdString())) chosen = family;
    }
  }
  std::vector<std::string> paths;
  for (const Stale& file : stale) paths.push_back(file.path);
  LeaveOut(paths);
  // Read afresh, each stale file comes back under the names it holds, as a
  // fresh cache would list it.
  for (const std::string& path : paths) QFontDatabase::addApplicationFont(QString::fromStdString(path));
  return chosen;
}

bool JapaneseFaceInstalled() { return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty(); }

void WarnWithoutJapaneseFace() {
  if (JapaneseFaceInstalled()) return;
  std::fprintf(stderr,
               "walkgraph: no Japanese font is installed, so the window's texts show as empty boxes; "
               "install fonts-mona and fonts-ipafont-gothic (apt install fonts-mona fonts-ipafont-gothic).\n");
}

}  // namespace wg::qt
