// crgtool banner FILE.rek: what the game reads from a banner file, as JSON:
// {"loaded":b,"messages":[s],"checkValue":i,
//  "pictures":[{"name":s,"width":i,"height":i,"frames":i}],
//  "records":[{"duration":i,"picture":s,"link":s,"mail":s,"hint":s}]}
// A picture that does not decode is listed with width, height and frames 0.

#include <QJsonArray>

#include "CommandRegistry.h"
#include "media/Reklama.h"
#include "util/Cp1251.h"
#include "util/Messages.h"

namespace {

// Prints the JSON even when the load fails, so a caller can read the messages; the exit code alone
// tells success from failure.
int RunBanner(const QStringList& args) {
  if (args.size() != 1) return crgtool::UsageError("banner");
  wf::ScriptedMessages messages;
  // From here on texts sent to the current messages are collected for the output, until the
  // function returns.
  wf::ScopedMessages scope(messages);
  wf::TReklama banner;
  banner.SetFileName(args[0].toStdString());
  wf::Errors errors;
  const bool loaded = banner.LoadFromFile(errors);
  wf::ShowErrors(messages, errors);

  QJsonArray pictures;
  for (int i = 0; i < banner.Pictures().Count(); ++i) {
    const std::string name = banner.Pictures().NameAt(i);
    // A new image for each picture: after a failed decode it must not show the size of the picture
    // before it.
    wf::TGifImage image;
    banner.Pictures().LoadGif(name, image, errors);
    // Errors are passed on after each picture, so the messages follow the order of the pictures.
    wf::ShowErrors(messages, errors);
    pictures.append(QJsonObject{{"name", wf::FromCp1251(name)},
                                {"width", image.Width()},
                                {"height", image.Height()},
                                {"frames", image.FrameCount()}});
  }
  QJsonArray records;
  for (int i = 0; i < banner.Count(); ++i)
    records.append(QJsonObject{{"duration", banner.Duration(i)},
                               {"picture", wf::FromCp1251(banner.PictureName(i))},
                               {"link", wf::FromCp1251(banner.Link(i))},
                               {"mail", wf::FromCp1251(banner.Mail(i))},
                               {"hint", wf::FromCp1251(banner.Hint(i))}});
  // Built after both loops because the texts are taken here; any earlier, and the messages from
  // decoding pictures would be absent.
  crgtool::PrintJson(QJsonObject{{"loaded", loaded},
                                 {"messages", QJsonArray::fromStringList(messages.Texts())},
                                 {"checkValue", banner.CheckValue()},
                                 {"pictures", pictures},
                                 {"records", records}});
  return loaded ? crgtool::kExitOk : crgtool::kExitFailed;
}

// Constructed at program start, which hands over the name, the usage text and the handler; nothing
// in this file calls RunBanner itself.
const crgtool::Registrar registrar("banner", {"banner FILE.rek", "print a banner file's pictures and records as JSON",
                                              RunBanner});

}  // namespace
