#pragma once
// Subcommands of crgtool register themselves here, one file each.

#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <map>
#include <string>

namespace crgtool {

// Exit codes shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

struct Command {
  std::string usage;    // "dump FILE.crg [--answer ok|cancel]"
  std::string summary;  // one line for --help
  std::function<int(const QStringList& args)> run;  // args after the command name
};

std::map<std::string, Command>& Commands();

struct Registrar {
  Registrar(const std::string& name, Command command);
};

// Writes a JSON value (object or array) as one line of UTF-8 to stdout.
void PrintJson(const QJsonObject& object);
// Usage error: answers {"error":"usage: crgtool ...","messages":[]} on stdout,
// prints the usage to stderr and returns kExitUsage.
int UsageError(const std::string& name);
// A command crgtool does not know: answered the same way, kExitUsage.
int UnknownCommand(const std::string& name);
// A failed run: answers {"error":what,"messages":[texts shown on the way]} on
// stdout like every other answer, repeats the texts and what failed on stderr
// for people, and returns kExitFailed.
int Failure(const std::string& name, const QStringList& messages, const std::string& what);

}  // namespace crgtool
