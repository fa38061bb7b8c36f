#pragma once
// The program folder (where the executable's data files live) with the
// crossword folder inside it, and the user's own folders. The program folder
// is only read: settings, automatic saves, saved games and pictures go to the
// user's folders.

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
// environment variable WF_PROGRAM_DIR when it is set and not empty; otherwise
// the folder of the running executable (the current folder when there is no
// application object), or, for an installed program whose executable stands in
// bin/, the data folder share/wordfiesta beside it.
void InitProgramFolders();

// The user's folders, by the XDG rules of the desktop, so XDG_CONFIG_HOME,
// XDG_DATA_HOME and HOME move them (the tests do). They are decided at every
// call, end with '/' and may not exist yet.
// Settings: the configuration folder, ~/.config/WordFiesta/.
std::string UserConfigFolder();
// The user's settings file, UserConfigFolder() + "cross.ini".
std::string UserSettingsFile();
// Automatic saves and crosswords the program makes: ~/.local/share/WordFiesta/.
std::string UserDataFolder();
// The crosswords the program makes for the user ("Новый сканворд..."):
// UserDataFolder() + "scanwords", without a trailing separator.
std::string UserCrossFolder();
// Saved games and exported pictures by default: a "WordFiesta" folder in the
// user's documents folder (~/Documents/WordFiesta/ unless the desktop names
// another documents folder).
std::string UserDocumentsFolder();

}  // namespace wf
