#pragma once
// A project directory that is not there yet, made whole: its files are written into a hidden
// staging directory beside it, which then takes the project directory's name in one step. A run
// killed on the way leaves no project directory, only the hidden one, which a later run removes.
#include <mutex>
#include <set>
#include <string>

#include "base/Host.h"
#include "base/Platform.h"
#include "templates/TemplatePlan.h"

namespace vlm {

// The directories from which the staging leftovers of killed runs have been removed, named by the
// projects of a batch, which may be written from several threads at once.
class ClearedDirectories {
 public:
  // True for the first call that names `directory`, false for every later one.
  bool nameFirstTime(const std::string& directory);
  std::set<std::string> names() const;

 private:
  mutable std::mutex mutex_;
  std::set<std::string> names_;
};

// Carries out the plan of a project directory that is not there yet as a whole: its missing
// parents are created, the staging directories killed runs left beside it are removed, and the
// plan is carried out into a fresh staging directory (CarryOutPlanInto) that is then moved to the
// project directory's name. A run that ends with its error line moves nothing; so does one whose
// directory appeared meanwhile, which is reported beside the log ("cannot create directory ...")
// and followed by the error line, with nothing of it replaced. Either way the staging directory is
// removed. False, having written nothing, when something is at the directory's name, a file of
// the plan is not directly in it or is written twice, or no staging directory can be made: the
// caller then writes file by file.
//
// With `cleared`, the leftovers beside the directory are looked for only when its parent is not
// among the directories named there yet, and the parent is added: a batch makes several projects
// side by side, and one look at their parent is enough. A project written meanwhile beside it is
// safe from that look: a staging directory in use is held locked, and one taken for a leftover
// in the moment before its lock is given up for another.
bool createProjectDirectoryWhole(const TemplateRunPlan& plan, Platform& platform, Host& host,
                                 ClearedDirectories* cleared = nullptr);

}  // namespace vlm
