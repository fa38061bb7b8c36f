/*
 * Supplies the program's user-visible strings as UTF-8 constants, together with the functions that
 * turn them into QString. A text without placeholders can go through Text; one with placeholders
 * needs FormatMsg, which matches arguments by position alone. The compiler can't check that match,
 * so reordering or adding a placeholder means changing the callers as well. Several texts also
 * carry layout in the string itself: line breaks, tabs, leading or trailing spaces and ampersands.
 * Keep these when rewording, because text joined to them relies on the spacing.
 */
#pragma once
// The program's message table: every Russian text the user sees, in one place.
// Texts are UTF-8 here; placeholders %s, %d and %f are filled by FormatMsg.

#include <QString>
#include <initializer_list>

namespace wf {

// Fills the placeholders %s, %d and %f of `format` from `args` in order
// ("%%" is a literal percent sign). Numbers are formatted by the caller (%f
// texts carry two decimals, see FormatPoints).
QString FormatMsg(const char* format, std::initializer_list<QString> args = {});
// Takes whole numbers only and prints them as plain decimals, without padding or digit grouping. A
// text that mixes words and numbers, such as kSizeItem, needs the QString overload with its
// numbers already converted: "Средний", "15", "15" gives "Средний, 15 × 15". A double variable in
// the braces doesn't compile here, as that would be a narrowing conversion; pass the result of
// FormatPoints to the other overload.
QString FormatMsg(const char* format, std::initializer_list<long long> args);
// "%f" as the program prints it: two decimals.
QString FormatPoints(double value);
// A text of the table (or any UTF-8 literal) as the widgets take it.
inline QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

namespace msg {

// Product
inline constexpr const char* kAppTitle = "WordFiesta";
inline constexpr const char* kMainCaption = "Словофиеста";

// Command line ("--help")
inline constexpr const char* kCommandLineAbout = "Словофиеста: сканворды для одного и двух игроков.";
inline constexpr const char* kCommandLineFile = "файл";
// One argument stands for either kind of file, so the help has to name both extensions.
inline constexpr const char* kCommandLineFileHelp =
    "кроссворд (.crg), на котором начать игру, или записанная игра (.sve), которую продолжить";
// The square brackets are the usual usage-line mark for an argument that may be left out.
inline constexpr const char* kCommandLineFileSyntax = "[файл]";

// File routines
inline constexpr const char* kFileReadError = "Ошибка чтения файла %s";
inline constexpr const char* kFileWriteError = "Ошибка записи в файл %s";
inline constexpr const char* kIniWriteError = "Unable to write to %s";

// Start-up data files and banner
inline constexpr const char* kGraphFileDamaged = "Файл графики %s поврежден!\r\nРабота программы невозможна!";
// Differs from kGraphFileDamaged in the cause it reports, a failed load instead of a damaged file.
// The \r\n puts the consequence on a line of its own.
inline constexpr const char* kGraphFileLoadError = "Ошибка загрузки файла графики %s!\r\nРабота программы невозможна!";
inline constexpr const char* kBannerOpenError = "Ошибка открытия рекламного файла %s! Работа программы прекращена.";
inline constexpr const char* kGifCollectionError = "Ошибка загрузки коллекция GIF-картинок!";
inline constexpr const char* kStreamError = "Ошибка работы с потоком";
// Same wording as kStreamError but for the exclamation mark; the two are separate constants, so a
// rewording has to be made in both.
inline constexpr const char* kStreamErrorBang = "Ошибка работы с потоком!";
inline constexpr const char* kNoCanvas = "Не определена канва вывода изображений!";

// Crossword file and template
inline constexpr const char* kTemplateFormatError = "Неверный формат шаблона!";
inline constexpr const char* kTemplateKindError = "Несовместимый тип шаблона!";
inline constexpr const char* kTemplateReadError = "Ошибка чтения шаблона кроссворда!";
// The placeholder takes the word itself, not a file name as in the messages around it, and the
// text ends in a question that needs a yes or no.
inline constexpr const char* kWordNotPlaced = "Слово %s не удалось поместить в кроссворд.\r\nПродолжить со следующим словом?";
inline constexpr const char* kStyleReadError = "Ошибка чтения файла стилей %s";
inline constexpr const char* kExportError = "Ошибка экспорта!";
inline constexpr const char* kCdrExportTemplate = "Экспорт в формате CDR. Шаблон...";

// Game and saved game
inline constexpr const char* kCannotOpenFile = "Не могу открыть файл %s!";
inline constexpr const char* kResumeInterruptedGame = "Продолжить прерванную игру?";
inline constexpr const char* kFileFormatError = "Ошибка формата файла %s";
inline constexpr const char* kNotScanword = "Кроссворд %s не является сканвордом: играть можно только в сканворды!";
// This text and the three after it are questions, so whatever shows them must offer a way to
// refuse. kFileFormatError and kNotScanword above only inform.
inline constexpr const char* kCloseCurrentGame = "Закрыть текущую игру?";
inline constexpr const char* kSaveCurrentGame = "Текущая игра не сохранена. Сохранить?";
inline constexpr const char* kFinishAndScore = "Закончить текущую игру и подсчитать очки?";
inline constexpr const char* kCrosswordFull = "Кроссворд заполнен полностью! Желаете закончить игру?";

// Main menu
inline constexpr const char* kMenuGame = "И&гра";
// In Qt menus the ampersand isn't shown; it makes the character after it the item's shortcut
// letter. Within one menu these letters should differ, since a repeated letter only moves between
// the items that share it. From here to kMenuExit they are 1, 2, к, е, о, т, а and ы, with no
// repeats.
inline constexpr const char* kMenuOnePlayer = "&1 игрок";
inline constexpr const char* kMenuTwoPlayers = "&2 игрока";
inline constexpr const char* kMenuNewScanword = "Новый с&канворд...";
inline constexpr const char* kMenuPassTurn = "П&ередать ход";
// A search for this word typed wholly in Cyrillic won't find the line. The shortcut letter isn't
// affected: it is the Cyrillic о after the ampersand.
inline constexpr const char* kMenuSave = "C&охранить";  // first letter is the Latin capital C
inline constexpr const char* kMenuOpen = "О&ткрыть";
inline constexpr const char* kMenuFinishGame = "З&акончить игру";
inline constexpr const char* kMenuExit = "В&ыход";
inline constexpr const char* kMenuScale = "М&асштаб";
inline constexpr const char* kMenuScalePlus = "У&величить";
inline constexpr const char* kMenuScaleMinus = "У&меньшить";
// A single percent sign is enough here because the text has no placeholder. Even FormatMsg would
// keep it, as a percent sign at the very end is copied as it stands.
inline constexpr const char* kMenuScaleNormal = "&100%";
inline constexpr const char* kMenuMisc = "Ра&зное";
inline constexpr const char* kMenuTimerGame = "И&гра на время";
inline constexpr const char* kMenuJpgExport = "Экспорт в JPG";
inline constexpr const char* kMenuAbout = "О &программе";
inline constexpr const char* kMenuKeys = "&Клавиши";
// The compiler joins these literals into one string, so each line must bring its own \r\n; without
// it two lines run together. The keys are named as plain text, so a changed shortcut has to be
// changed here by hand. The "100%." inside would pass through FormatMsg intact, since a full stop
// after the percent sign doesn't form a placeholder.
inline constexpr const char* kKeysHelp =
    "Клавиши\r\n\r\n"
    "Стрелки — переход по клеткам сетки.\r\n"
    "Пробел или второй щелчок по клетке — слово по горизонтали или по вертикали.\r\n"
    "Tab, Shift+Tab — следующее или предыдущее неразгаданное слово.\r\n"
    "Буква на сетке — начать ответ в окне «Установка слов».\r\n"
    "Enter — поставить ответ уверенно, Shift+Enter — с сомнением.\r\n"
    "Esc — вернуться к сетке.\r\n"
    "Ctrl+щелчок — слово по горизонтали, Shift+щелчок — по вертикали.\r\n"
    "F7, F8, F6 — крупнее, мельче, 100%.\r\n"
    "F10 — передать ход.";
// The view's tooltip: Alt with a click is taken by many desktops.
inline constexpr const char* kViewClickHint =
    "Ctrl+щелчок — слово по горизонтали, Shift+щелчок — по вертикали";

// File dialogs
inline constexpr const char* kDlgNewCrossword = "Новый кроссворд";
// Description and file mask are separated by a bar. QFileDialog expects the form "Name (*.crg)"
// instead, so a filter written this way has to be converted before it gets there.
inline constexpr const char* kFilterCrosswords = "Кроссворды |*.crg";
inline constexpr const char* kDlgOpenSaved = "Недоигранная игра";
inline constexpr const char* kFilterSaved = "Файлы записи|*.sve";
inline constexpr const char* kDlgSaveGame = "Запись игры";
inline constexpr const char* kDlgExport = "Экспорт кроссворда";
inline constexpr const char* kDlgChoosePicture = "Выбор картинки";
// Several masks share one description and are separated by a semicolon and a space, so code that
// splits them has to drop the space too.
inline constexpr const char* kFilterPictures = "Графические файлы|*.wmf; *.emf; *.bmp; *.jpg; *.jpeg";

// Status bar
inline constexpr const char* kStatusWords = "Слов: %d/%d/%d";
// Takes minutes, then seconds. Nothing is carried over, so the caller divides first: 125 seconds
// must arrive as 2 and 5 to give "Прошло 2 мин. 5 сек"; passing 0 and 125 would print 125 seconds.
inline constexpr const char* kStatusElapsed = "Прошло %d мин. %d сек";
inline constexpr const char* kStatusExpected = "Ожидаемое число очков: %d";
// The doubled percent sign becomes one in FormatMsg, so 150 gives "150%". Text would show the
// placeholder and both signs as they are.
inline constexpr const char* kStatusScale = "%d%%";
inline constexpr const char* kStatusTimeLeft = "Осталось %d мин. %d сек";
// The wording already says the time is exceeded, so the overrun has to be passed as positive
// numbers; a negative value would print its minus sign.
inline constexpr const char* kStatusTimeOver = "Сверх срока %d мин. %d сек";
inline constexpr const char* kStatusTurn = "Ход: %s";
// The player's name comes first and the strength second. Both are strings, so swapping them would
// compile and go unnoticed until seen on screen.
inline constexpr const char* kStatusTurnComputer = "Ход: %s (компьютер, %s)";
// The computer's strength as the turn panel names it.
inline constexpr const char* kStrengthWeak = "слабый";
// The strength words are masculine to agree with "компьютер" in kStatusTurnComputer; a replacement
// has to fit the same sentence.
inline constexpr const char* kStrengthNormal = "средний";
inline constexpr const char* kStrengthStrong = "сильный";

// New scanword dialog
inline constexpr const char* kNewScanwordCaption = "Новый сканворд";
inline constexpr const char* kSizeSmall = "Маленький";
inline constexpr const char* kSizeMedium = "Средний";
inline constexpr const char* kSizeLarge = "Большой";
// A size in the size list: its name and the grid's side, "Средний, 15 × 15".
inline constexpr const char* kSizeItem = "%s, %d × %d";
inline constexpr const char* kDifficultyEasy = "Лёгкая";
// The difficulty words are feminine to agree with "Сложность", while the size words above are
// masculine to agree with "Размер".
inline constexpr const char* kDifficultyMedium = "Средняя";
inline constexpr const char* kDifficultyHard = "Высокая";
// In a QLabel the ampersand marks a shortcut only when the label has a buddy widget; without one
// it is shown as an ordinary character.
inline constexpr const char* kSizeCaption = "&Размер:";
inline constexpr const char* kDifficultyCaption = "&Сложность:";
inline constexpr const char* kMakeScanword = "Сост&авить";
inline constexpr const char* kCancel = "Отмена";
inline constexpr const char* kCannotReadWordList = "Не могу прочитать список слов %s";
inline constexpr const char* kCannotMakeFolder = "Не могу создать папку %s";
inline constexpr const char* kMakingScanword = "Составляю сканворд...";
// Wording for the gap between asking for a stop and the work really ending; kScanwordStopped is
// for the moment after it has ended.
inline constexpr const char* kStoppingScanword = "Останавливаю...";
inline constexpr const char* kScanwordStopped = "Составление сканворда прервано.";
// Kept apart from kScanwordStopped so that a failed attempt, which is worth repeating, doesn't
// read like one the user broke off.
inline constexpr const char* kScanwordNotMade = "Не удалось составить сканворд. Попробуйте ещё раз.";
// The full stop follows the placeholder directly, so the file name should be passed without
// punctuation of its own.
inline constexpr const char* kScanwordNotWritten = "Не удалось записать сканворд в файл %s.";

// Word entry dialog
inline constexpr const char* kSetWordCaption = "Установка слов";
inline constexpr const char* kSetWordLength = "Количество букв в слове:";
inline constexpr const char* kSetWordMask = "Маска:";
inline constexpr const char* kSetWordWord = "Слово";
inline constexpr const char* kSetWordCertain = "Ставлю уверенно";
inline constexpr const char* kSetWordDoubtful = "Сомневаюсь в ответе";
inline constexpr const char* kSetWordHint = "Требую подсказку";
inline constexpr const char* kSetWordClear = "Очистить слово";
inline constexpr const char* kSetWordRightAnswer = "Правильный ответ";
// The form with the answer inside the sentence; kSetWordRightAnswer is the bare caption and has no
// place for a word.
inline constexpr const char* kSetWordRightAnswerIs = "Правильный ответ %s";
inline constexpr const char* kWrongLength = "Неверная длина устанавливаемого слова!";
// Unlike kWrongLength, which only states a refusal, this ends in a question and lets the player
// place the word despite the mismatch.
inline constexpr const char* kMaskMismatch = "Слово не совпадает с маской (т.е. с пересекаемыми словами). Все равно будем ставить?";
inline constexpr const char* kClearFirst = "Сначала очистите поставленное слово!";
// The price is filled in as a whole number, so the integer overload of FormatMsg serves: 50 gives
// "Ее стоимость 50 очков!" on the second line.
inline constexpr const char* kAskHint = "Хотите взять подсказку?\r\nЕе стоимость %d очков!";

// Two-player setup
inline constexpr const char* kTwoPlayerCaption = "Игра вдвоем";
inline constexpr const char* kPlayer1Name = "Имя 1-го игрока";
inline constexpr const char* kPlayer2Name = "Имя 2-го игрока";
inline constexpr const char* kPlayer1Icon = "Иконка 1-го игрока";
inline constexpr const char* kPlayer2Icon = "Иконка 2-го игрока";
inline constexpr const char* kPlayer1Colour = "Цвет 1-го игрока";
inline constexpr const char* kPlayer2Colour = "Цвет 2-го игрока";
inline constexpr const char* kPlayerKind = "Тип игрока";
inline constexpr const char* kColour = "Цвет:";
inline constexpr const char* kPhoto1 = "Фото 1";
inline constexpr const char* kPhoto2 = "Фото 2";
inline constexpr const char* kStartGame = "Начать игру";
inline constexpr const char* kStart = "Начать!";
inline constexpr const char* kNamesMustDiffer = "Имена игроков не должны совпадать!";
inline constexpr const char* kColoursMustDiffer = "Цвета игроков не должны совпадать!";
inline constexpr const char* kNoComputerDuel = "Не стравливайте компьютер! Играйте сами...";
// The two default names must stay different from each other, or an untouched pair would itself
// break the rule stated in kNamesMustDiffer.
inline constexpr const char* kDefaultPlayer1 = "Игрок 1";
inline constexpr const char* kDefaultPlayer2 = "Игрок 2";
inline constexpr const char* kKindHuman = "человек";
// These names for the computer's strength are independent of kStrengthWeak, kStrengthNormal and
// kStrengthStrong, so renaming a level means editing both sets.
inline constexpr const char* kKindWeak = "комп-слабак";
inline constexpr const char* kKindNormal = "комп-нормал";
inline constexpr const char* kKindSuper = "комп-супер";

// Result window and report
inline constexpr const char* kResultCaption = "Результаты игры";
inline constexpr const char* kResultOfGame = "Результат игры:";
inline constexpr const char* kResultComputer = "(компьютер)";
inline constexpr const char* kAnswersPage = "Ответы";
// After a wrong answer on the answers page: what the player entered.
inline constexpr const char* kEnteredAnswer = " (введено: %s)";
inline constexpr const char* kPlayerHeader = "Игрок";
inline constexpr const char* kPlayer1Header = "1 игрок:";
inline constexpr const char* kPlayer2Header = "2 игрок:";
inline constexpr const char* kWin = "победа";
inline constexpr const char* kLoss = "проигрыш";
inline constexpr const char* kDraw = "ничья";
inline constexpr const char* kRightWords = "Правильно угаданных слов:";
// The Sp variants end in a space so that a value can be appended directly; the plain ones suit a
// caption whose value stands in a separate field.
inline constexpr const char* kRightWordsSp = "Правильно угаданных слов: ";
inline constexpr const char* kWrongWords = "Неправильно угаданных слов:";
inline constexpr const char* kWrongWordsSp = "Неправильно угаданных слов: ";
inline constexpr const char* kOfThemCertain = "из них уверенно:";
inline constexpr const char* kWithDoubt = "с сомнением:";
inline constexpr const char* kNotDoubted = "в которых не сомневались:";
inline constexpr const char* kWereDoubtful = "бывших под сомнением:";
// The kReport texts begin with their own line break and end in a space, so pieces and numbers can
// simply be joined. kRightWordsSp, 12, this text, 9, kReportWithDoubt and 3 give three lines: the
// total, then two dashed items. An extra break between the pieces would leave an empty line.
inline constexpr const char* kReportOfThemCertain = "\r\n- из них уверенно: ";
inline constexpr const char* kReportWithDoubt = "\r\n- с сомнением: ";
inline constexpr const char* kReportNotDoubted = "\r\n- в которых не сомневались: ";
inline constexpr const char* kReportWereDoubtful = "\r\n- бывших под сомнением: ";
inline constexpr const char* kHintsTaken = "Взято подсказок:";
inline constexpr const char* kReportHintsTaken = "\r\nВзято подсказок: ";
inline constexpr const char* kBonusTwoThirds = "Премия за 2/3 кроссворда";
inline constexpr const char* kBonusTwoThirdsSp = "Премия за 2/3 кроссворда: ";
inline constexpr const char* kBonusWhole = "Премия за весь кроссворд";
// Starts a new line by itself, whereas kBonusTwoThirdsSp doesn't; text that comes before that one
// has to supply the break.
inline constexpr const char* kReportBonusWhole = "\r\nПремия за весь кроссворд: ";
inline constexpr const char* kTimePenalty = "Штраф за просрочку времени";
// One of three forms of the same caption: bare, with a colon, and with a line break before and a
// space after. A change of wording belongs in all three.
inline constexpr const char* kTimePenaltyColon = "Штраф за просрочку времени:";
inline constexpr const char* kReportTimePenalty = "\r\nШтраф за просрочку времени: ";
inline constexpr const char* kTimeSpent = "Затрачено времени:";
inline constexpr const char* kTimeSpentSp = "Затрачено времени: ";
inline constexpr const char* kTotalPoints = "Всего очков:";
inline constexpr const char* kTotalPointsSp = "Всего очков: ";
// The leading tab moves the value into a column after its caption, so the text is meant to follow
// another on the same line.
inline constexpr const char* kTabPoints = "\t%d очков";
// Two tabs here against one in kTabPoints. Minutes come before seconds, without zero padding: 2
// and 5 give "2 мин. 5 сек." after the tabs.
inline constexpr const char* kTabMinSec = "\t\t%d мин. %d сек.";

// About box
inline constexpr const char* kAboutCaption = "О программе";
// Needs four numbers in order; with only three the last placeholder disappears and the text ends
// in a bare dot, as in "Версия 1.2.3.".
inline constexpr const char* kVersion = "Версия %d.%d.%d.%d";
inline constexpr const char* kAuthor = "Автор программы:";
inline constexpr const char* kEMailCaption = "E-mail:";
inline constexpr const char* kIcqCaption = "ICQ:";
inline constexpr const char* kAboutOk = "Ok";

}  // namespace msg
}  // namespace wf
