// crgtool export FILE.crg OUT.jpg [--dpmm X]: the game's JPEG export (built-in
// style, 0.1 mm per unit at X pixels per millimetre, 96 dpi by default).

#include "CommandRegistry.h"
#include "crossword/CrosswordFile.h"
#include "platform/Fonts.h"
#include "render/JpegExport.h"
#include "util/Global.h"
#include "util/Messages.h"

namespace {

// Arguments other than --dpmm with its value count as file names. A lone --dpmm at the end or an
// unknown option therefore makes three names and ends in the usage error.
int RunExport(const QStringList& args) {
  double pixelsPerMm = wf::kDefaultPixelsPerMm;
  QStringList files;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == "--dpmm" && i + 1 < args.size()) {
      bool ok = false;
      pixelsPerMm = args[++i].toDouble(&ok);
      // Text that is not a number, zero and negative values are refused, as the picture size
      // depends on this scale.
      if (!ok || pixelsPerMm <= 0) return crgtool::UsageError("export");
    } else {
      files << args[i];
    }
  }
  if (files.size() != 2) return crgtool::UsageError("export");
  // Done before the export, which draws the text with these fonts.
  wf::InstallFontSubstitutions();
  wf::ScriptedMessages messages;
  wf::ScopedMessages scope(messages);
  std::string jpeg;
  QSize pixels;
  wf::Errors errors;
  const wf::ExportResult result = wf::ExportCrosswordJpeg(files[0].toLocal8Bit().toStdString(), pixelsPerMm, jpeg, pixels,
                                                         wf::AskUnplacedWord(messages, errors), errors);
  // The second half runs only after a successful export, so a failed one does not touch the output
  // path.
  bool written = result == wf::ExportResult::Ok && wf::WriteStringToFile(files[1].toLocal8Bit().toStdString(), jpeg, errors);
  // Errors of the export and of the write are both passed on here, before either failure branch
  // collects the texts.
  wf::ShowErrors(messages, errors);
  if (result != wf::ExportResult::Ok)
    return crgtool::Failure("export", messages.Texts(),
                            result == wf::ExportResult::NotExported ? "not a crossword file" : "the crossword was not exported");
  if (!written) return crgtool::Failure("export", messages.Texts(), "cannot write the JPEG file");
  crgtool::PrintJson(QJsonObject{{"width", pixels.width()}, {"height", pixels.height()}});
  return crgtool::kExitOk;
}

const crgtool::Registrar registrar("export", {"export FILE.crg OUT.jpg [--dpmm X]",
                                              "the game's JPEG export of a crossword file", RunExport});

}  // namespace
