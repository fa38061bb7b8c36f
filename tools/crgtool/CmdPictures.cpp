// crgtool pictures FILE: loads a picture collection file (graph2.dat or any
// file of the same layout) and lists its entries with their decoded sizes.

#include <QJsonArray>
#include <QJsonObject>

#include "CommandRegistry.h"
#include "media/GraphCollection.h"
#include "util/Cp1251.h"
#include "util/Messages.h"

namespace {

// Loads one collection file and prints a single JSON object with the load result, the messages and
// the list of pictures. The listing runs even after a failed load and then holds whatever entries
// the collection reports. Only the exit code and the "loaded" field tell the two cases apart.
int RunPictures(const QStringList& args) {
  if (args.size() != 1) return crgtool::UsageError("pictures");
  wf::ScriptedMessages messages;
  wf::ScopedMessages scope(messages);
  wf::TGraphCollection pictures;
  pictures.FileName = args[0].toLocal8Bit().toStdString();
  wf::Errors errors;
  const bool loaded = pictures.LoadFromFile(errors);
  // Has to come before messages.Texts() is read below, or the load errors would be absent from the
  // answer.
  wf::ShowErrors(messages, errors);

  QJsonArray list;
  for (int i = 0; i < pictures.Count(); ++i) {
    const wf::TPicture& picture = pictures.PictureAt(i);
    list.append(QJsonObject{{"name", wf::FromCp1251(pictures.NameAt(i))},
                            {"kind", pictures.KindAt(i)},
                            {"width", picture.Width()},
                            {"height", picture.Height()}});
  }
  QJsonArray texts;
  for (const QString& text : messages.Texts()) texts.append(text);
  crgtool::PrintJson(QJsonObject{{"loaded", loaded}, {"messages", texts}, {"pictures", list}});
  return loaded ? crgtool::kExitOk : crgtool::kExitFailed;
}

const crgtool::Registrar registrar("pictures",
                                   {"pictures FILE", "list the pictures of a collection file (graph2.dat)", RunPictures});

}  // namespace
