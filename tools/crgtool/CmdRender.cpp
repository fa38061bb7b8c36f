// crgtool render FILE.crg OUT.png [--style FILE.st2]: draws the crossword as the
// game draws its grid picture (the style file when given, no letters, clues
// on), one drawing unit per pixel, and writes it as PNG.

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <memory>

#include "CommandRegistry.h"
#include "crossword/CrosswordFile.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "render/CrosswordDraw.h"
#include "render/StyleFile.h"
#include "util/Global.h"
#include "util/Messages.h"

namespace {

// Draws a crossword file into a PNG without a window. The header is read first, because its kind
// decides which crossword object is created, and that object then takes the style, the file name
// and the content in turn. The drawing is recorded in a picture, painted onto a white image and
// encoded in memory before the output file is written. Each failure ends the run through Fail with
// the messages shown so far.
int Fail(const wf::ScriptedMessages& messages, const char* what) {
  return crgtool::Failure("render", messages.Texts(), what);
}

int RunRender(const QStringList& args) {
  QString style;
  QStringList files;
  for (int i = 0; i < args.size(); ++i) {
    // Steps over the style name as well, so it is not counted among the two files.
    if (args[i] == "--style" && i + 1 < args.size()) style = args[++i];
    else files << args[i];
  }
  if (files.size() != 2) return crgtool::UsageError("render");
  wf::InstallFontSubstitutions();
  wf::ScriptedMessages messages;
  wf::ScopedMessages scope(messages);

  const std::string path = files[0].toLocal8Bit().toStdString();
  wf::Errors errors;
  const wf::TCrosswordHeader header = wf::ReadCrosswordHeader(path, errors);
  wf::ShowErrors(messages, errors);
  if (!header.ok) return Fail(messages, "not a crossword file");
  std::unique_ptr<wf::TCrossword> crossword = wf::CreateCrossword(header.kind);
  if (!crossword) return Fail(messages, "unknown crossword kind");
  if (!style.isEmpty()) wf::ReadCrosswordStyleFile(*crossword, style.toLocal8Bit().toStdString(), errors);
  // Set after the style file has been read, so that letters stay hidden and clues visible whatever
  // the style says.
  crossword->LetterStyle.NoPaint = true;
  crossword->ClueStyle.NoPaint = false;
  crossword->FileName = path;
  const bool loaded = crossword->LoadCrossword(wf::AskUnplacedWord(messages, errors), errors);
  wf::ShowErrors(messages, errors);
  if (!loaded) return Fail(messages, "the crossword did not load");

  wf::TPicture metafile;
  // The size comes from the drawing itself, and the image is made to match it one to one.
  const QSize size = wf::DrawCrossword(*crossword, metafile);
  QImage image(size, QImage::Format_RGB32);
  // QImage is null when it cannot allocate its pixels, and painting on it would produce nothing.
  if (image.isNull()) return Fail(messages, "the picture is too large");
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is encoded.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    metafile.Draw(painter, QRectF(0, 0, size.width(), size.height()));
  }
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  // The file is written only if encoding succeeded, so a failed encoding leaves an existing output
  // untouched.
  const bool written =
      image.save(&png, "PNG") && wf::WriteStringToFile(files[1].toLocal8Bit().toStdString(), png.data().toStdString(), errors);
  wf::ShowErrors(messages, errors);
  if (!written) return Fail(messages, "cannot write the PNG file");
  crgtool::PrintJson(QJsonObject{{"width", size.width()}, {"height", size.height()}});
  return crgtool::kExitOk;
}

const crgtool::Registrar registrar("render", {"render FILE.crg OUT.png [--style FILE.st2]",
                                              "draw a crossword as the game shows it, as PNG", RunRender});

}  // namespace
