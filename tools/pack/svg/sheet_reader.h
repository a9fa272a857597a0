#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/xml.h"
#include "pack/source.h"
#include "pack/svg/sheet.h"
#include "pack/variables.h"

namespace tambrel::pack {

// Reads SVG sheets and follows their includes.
class SheetReader {
 public:
  // Given every SVG file.
  explicit SheetReader(const Sources& sources);

  Sheet Read(const Source& source);

 private:
  // What one reading of a file starts from and builds up.
  struct Scope {
    void Fix(const std::string& name, std::string value);

    Variables variables;
    std::set<std::string> fixed;  // Set by this sheet or those that include it; an included palette gives way.
    std::vector<Tint> tints;      // Innermost first.
    std::vector<const Source*> openFiles;
  };

  Sheet ReadFile(const Source& source, Scope& scope);
  void ReadIncludes(const XmlElement& parent, Scope& scope, Sheet& sheet);
  Sheet Include(const XmlElement& include, Scope& scope);
  const Source& FindIncluded(const XmlElement& include, const std::string& href) const;

  std::map<std::string, const Source*> sourceOfPath;
  std::map<const Source*, XmlElement> parsed;
  Variables commonPalette;
};

}  // namespace tambrel::pack
