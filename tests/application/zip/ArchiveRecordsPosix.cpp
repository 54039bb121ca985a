/*
 * Both functions hand their work to Python: listing goes through ListWithPython, and crafting runs
 * a short inline script through the shell.
 */
#include "application/zip/ArchiveRecords.h"

#include <gtest/gtest.h>

namespace Halvex::Application::ZipTesting {

Listing ListEntries(const std::string& archive) { return ListWithPython(archive); }

void CraftArchive(const std::string& archive, const std::vector<std::string>& names,
                  const std::string& symlinkEntry) {
  // Without Python no archive is written and no failure is recorded here.
  if (!HaveTool("python3")) return;
  std::string list;
  // Each name is quoted separately, so it reaches the script as one argument even with spaces in
  // it.
  for (const std::string& name : names) list += " " + Quote(name);
  const RunResult run = RunShell("python3 -c " + Quote(R"PY(
import sys, zipfile
archive, link, names = sys.argv[1], sys.argv[2], sys.argv[3:]
with zipfile.ZipFile(archive, 'w') as z:
    z.writestr('good.txt', 'good')
    for name in names:
        info = zipfile.ZipInfo(name)
        if name == link:
            info.external_attr = 0o120777 << 16
            info.create_system = 3
            z.writestr(info, '../outside')
        else:
            z.writestr(info, 'x')
)PY") + " " + Quote(archive) + " " + Quote(symlinkEntry) + list);
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace Halvex::Application::ZipTesting
