/*
 * Holds the table of subcommands and the common ways of answering. Registrar objects fill the
 * table before main runs, and main and UsageError look commands up in it by name. Every answer is
 * one JSON line on stdout, while the error helpers also write plain text to stderr and return the
 * exit code to pass on.
 */
#include "CommandRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace crgtool {

// The table is created on first use. Registrars in other source files run in no fixed order, so a
// plain global might not exist yet.
std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

// emplace keeps the first command if a name is registered twice.
Registrar::Registrar(const std::string& name, Command command) { Commands().emplace(name, std::move(command)); }

void PrintJson(const QJsonObject& object) {
  const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
  std::fputc('\n', stdout);
}

int UsageError(const std::string& name) {
  auto it = Commands().find(name);
  // A name that is not registered has no usage text, so the hint points to --help.
  const std::string usage = it != Commands().end() ? "crgtool " + it->second.usage : "crgtool --help";
  PrintJson(QJsonObject{{"error", QStringLiteral("usage: ") + QString::fromStdString(usage)}, {"messages", QJsonArray()}});
  std::fprintf(stderr, "usage: %s\n", usage.c_str());
  return kExitUsage;
}

int UnknownCommand(const std::string& name) {
  const std::string what = "unknown command '" + name + "' (try --help)";
  PrintJson(QJsonObject{{"error", QString::fromStdString(what)}, {"messages", QJsonArray()}});
  std::fprintf(stderr, "crgtool: %s\n", what.c_str());
  return kExitUsage;
}

int Failure(const std::string& name, const QStringList& messages, const std::string& what) {
  PrintJson(QJsonObject{{"error", QString::fromStdString(what)}, {"messages", QJsonArray::fromStringList(messages)}});
  for (const QString& text : messages) std::fprintf(stderr, "%s\n", text.toUtf8().constData());
  std::fprintf(stderr, "crgtool %s: %s\n", name.c_str(), what.c_str());
  return kExitFailed;
}

}  // namespace crgtool
