#pragma once
// The program folder (where the executable and its data files live) and the
// crossword folder inside it. Every data file is looked up in ProgramFolder().

#include <string>

namespace wf {

// The program folder, ending with '/'. Decided by InitProgramFolders() on first use.
const std::string& ProgramFolder();
// ProgramFolder() followed by "cross", without a trailing separator.
const std::string& CrossFolder();

// Sets both folders from `folder` (a trailing '/' is added when missing).
// Tests and tools call it to run the program's code over a folder of their own.
void SetProgramFolder(const std::string& folder);

// Decides the folders unless they are already set: the folder named by the
// environment variable WF_PROGRAM_DIR when it is set and not empty, otherwise
// the folder of the running executable (the current folder when there is no
// application object).
void InitProgramFolders();

}  // namespace wf
