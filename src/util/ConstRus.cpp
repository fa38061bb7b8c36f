/*
 * Fills message placeholders; both FormatMsg overloads end in Fill, the integer one after turning
 * its values into text.
 */
#include "util/ConstRus.h"

#include <span>
#include <vector>

namespace wf {
namespace {

QString Fill(const char* format, std::span<const QString> args) {
  const QString f = QString::fromUtf8(format);
  QString out;
  std::size_t next = 0;
  for (qsizetype i = 0; i < f.size(); ++i) {
    const QChar c = f[i];
    if (c == u'%' && i + 1 < f.size()) {
      const QChar k = f[i + 1];
      if (k == u'%' || k == u's' || k == u'd' || k == u'f') {
        // A placeholder with no argument left vanishes, and surplus arguments are ignored.
        // Inserted text isn't scanned again, so a percent sign inside a file name comes through
        // unchanged.
        if (k == u'%')
          out += u'%';
        else if (next < args.size())
          out += args[next++];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace

QString FormatMsg(const char* format, std::initializer_list<QString> args) {
  return Fill(format, std::span<const QString>(args.begin(), args.size()));
}

QString FormatMsg(const char* format, std::initializer_list<long long> args) {
  std::vector<QString> texts;
  for (long long v : args) texts.push_back(QString::number(v));
  return Fill(format, texts);
}

QString FormatPoints(double value) { return QString::number(value, 'f', 2); }

}  // namespace wf
