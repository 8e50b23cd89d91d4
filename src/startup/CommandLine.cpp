/*
 * Turns the program's arguments into one CommandRequest and supplies the texts for help, version
 * and wrong usage. parseCommand looks at the first word after the program name and either settles
 * the request itself or hands the remaining words to parseErase, which serves both windowless
 * commands. Words stay bytes throughout, so that paths reach NativePath unchanged; text is made
 * from them just for messages. Nothing is printed or carried out here: a mistake comes back as a
 * request of kind UsageError with its message, and the caller acts on the kind.
 */
#include "startup/CommandLine.h"

#include <QCoreApplication>
#include <QFile>

namespace dravik {

// Drops the program name and joins the rest with single blanks, so the two words "My" and "Files"
// give "My Files". With no arguments the result is empty.
QString commandLineText(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

namespace {
// Narrows the range a to b from the wanted ends and copies it once. Both loops stop where the ends
// meet, so text made of blanks alone gives an empty result. Tabs and line ends are kept, as they
// can belong to a folder name.
template <typename Text> Text trimBlanks(const Text& s, bool left, bool right)
{
    qsizetype a = 0, b = s.size();
    if (left)
        while (a < b && s.at(a) == ' ')
            ++a;
    if (right)
        while (b > a && s.at(b - 1) == ' ')
            --b;
    return s.mid(a, b - a);
}

// The words as the bytes they are: a folder name that is not valid text keeps its true bytes.
QByteArray joinedWords(const QList<QByteArray>& words)
{
    QByteArray text;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += words.at(i);
    }
    return text;
}

// A lone "-" is too short to be an option and counts as a name. "--" does pass this test, so
// callers have to deal with it before they ask.
bool isOption(const QByteArray& word)
{
    return word.size() > 1 && word.startsWith('-');
}

CommandRequest usageError(const QString& error)
{
    // Built afresh, so options already read from a faulty line do not travel with the error.
    CommandRequest r;
    r.kind = CommandKind::UsageError;
    r.error = error;
    return r;
}

// A command's --help wins over whatever comes after it, as with the program's own.
CommandRequest helpFor(CommandKind command)
{
    CommandRequest r;
    r.kind = CommandKind::Help;
    // Any kind but WipeFree gets the help of erase.
    r.help = command == CommandKind::WipeFree ? HelpTopic::WipeFree : HelpTopic::Erase;
    return r;
}

// `erase` and `wipe-free` share their options; the wipe takes no -r nor --no-verify, and one path.
CommandRequest parseErase(const QList<QByteArray>& words, CommandKind kind)
{
    CommandRequest r;
    r.kind = kind;
    const bool wipe = kind == CommandKind::WipeFree;
    const QString command = wipe ? QStringLiteral("wipe-free") : QStringLiteral("erase");
    // Options and paths may be mixed in any order until "--" clears this; from then on each word
    // is a path, even "-r" or a second "--".
    bool options = true;
    for (qsizetype w = 0; w < words.size(); ++w) {
        const QByteArray& word = words.at(w);
        if (options && word == "--") {
            options = false;
        } else if (options && (word == "--report" || word.startsWith("--report="))) {
            // Has to come before words.at(++w) below, which must not be asked for an index past
            // the end.
            if (word == "--report" && w + 1 >= words.size())
                return usageError(
                    QCoreApplication::translate("CommandLine", "%1: option '--report' needs a file").arg(command));
            // The file is either the next word, which ++w also skips for the loop, or what follows
            // the 9 bytes of "--report=": "--report=out.json" gives "out.json". The next word is
            // taken as it stands, so "--report --yes" names a file "--yes" and does not switch on
            // yes.
            r.erase.report = NativePath(word == "--report" ? words.at(++w) : word.mid(9));
            // Catches "--report=" with nothing after it, and an empty word given as the file.
            if (r.erase.report.isEmpty())
                return usageError(
                    QCoreApplication::translate("CommandLine", "%1: option '--report' needs a file").arg(command));
        } else if (options && word.startsWith("--") && isOption(word)) {
            // Words are read from left to right and the first one that settles the matter wins:
            // "--help --bogus" gives the help, "--bogus --help" the error.
            if (word == "--help")
                return helpFor(kind);
            // The wipe tests in this chain make an option of the other command fall through to the
            // last branch, so "wipe-free --recursive" is reported as unrecognized instead of being
            // silently ignored.
            if (word == "--recursive" && !wipe)
                r.erase.recursive = true;
            else if (word == "--yes")
                r.erase.yes = true;
            else if (word == "--verbose")
                r.erase.verbose = true;
            else if (word == "--no-verify" && !wipe)
                r.erase.verify = false;
            else if (word == "--trash" && !wipe)
                r.erase.trash = true;
            else if (word == "--reach-ext4-margin" && wipe)
                r.erase.reachExt4Margin = true;
            else
                return usageError(QCoreApplication::translate("CommandLine", "%1: unrecognized option '%2'")
                                      .arg(command, QString::fromLocal8Bit(word)));
        } else if (options && isOption(word)) {
            // Short options may be written together: -ry.
            for (qsizetype i = 1; i < word.size(); ++i) {
                // Each letter after the dash is taken in turn: "-ry" sets recursive, then yes,
                // while "-rx" fails at x and the request holding recursive is dropped. Options
                // without a short form, such as --no-verify, can't be part of such a group.
                switch (word.at(i)) {
                case 'r':
                    // Refused here with the same wording as an unknown letter, because to
                    // wipe-free it is one.
                    if (wipe)
                        return usageError(QCoreApplication::translate("CommandLine", "%1: invalid option -- '%2'")
                                              .arg(command, QStringLiteral("r")));
                    r.erase.recursive = true;
                    break;
                case 'y':
                    r.erase.yes = true;
                    break;
                case 'v':
                    r.erase.verbose = true;
                    break;
                case 'h':
                    return helpFor(kind);
                default:
                    return usageError(QCoreApplication::translate("CommandLine", "%1: invalid option -- '%2'")
                                          .arg(command, QString(QLatin1Char(word.at(i)))));
                }
            }
        } else {
            // Reached by plain words, by a lone "-", and by everything after "--". Whether the
            // path exists is not looked at here.
            r.erase.paths.append(NativePath(word));
        }
    }
    // The checks on the whole line wait until all words are read, since --trash may stand before
    // or after a path. Just erase can set trash, which is why the message names that command
    // outright.
    if (r.erase.trash && !r.erase.paths.isEmpty())
        return usageError(QCoreApplication::translate(
            "CommandLine", "erase: --trash takes no paths: it erases everything in the trash"));
    // Together with the check above, this leaves an erase request with either trash or at least
    // one path, and not both.
    if (r.erase.paths.isEmpty() && !r.erase.trash)
        return usageError(wipe ? QCoreApplication::translate(
                                     "CommandLine", "wipe-free: no path named: name a folder on the volume to wipe")
                               : QCoreApplication::translate("CommandLine", "erase: no file or folder named"));
    // The list can't be empty any more, so a wipe request that gets past this holds exactly one
    // path.
    if (wipe && r.erase.paths.size() > 1)
        return usageError(QCoreApplication::translate(
            "CommandLine", "wipe-free: one path only: the free space of one volume is wiped at a time"));
    return r;
}

} // namespace

// Accepts a bare folder or the form folder=FOLDER, with the keyword in any mix of cases. For "
// Folder= /srv/a=b " the outer blanks go first, then everything up to the first "=", then the
// blank after it, which leaves "/srv/a=b"; the later "=" stays because the search stops at the
// first. Empty text gives an empty path.
NativePath parseStartFolder(const QByteArray& commandLine)
{
    QByteArray folder = trimBlanks(commandLine, true, true);
    if (folder.left(6).toUpper() == "FOLDER") {
        const qsizetype eq = folder.indexOf('='); // -1 when there is none: whole text kept
        // The right end was trimmed above already, so just the blanks after "=" are left to
        // remove.
        folder = trimBlanks(folder.mid(eq + 1), true, false);
    }
    return NativePath(folder);
}

QString parseStartFolder(const QString& commandLine)
{
    // Goes through the file name encoding to the byte version, so that both follow the same rules;
    // the result is display text, not the bytes of the name.
    return parseStartFolder(QFile::encodeName(commandLine)).displayText();
}

// Just the first word chooses the command. In "dravik old erase" the word erase is therefore part
// of the folder name "old erase". The named words are tested before the general option test, and
// whatever matches nothing is read as a folder.
CommandRequest parseCommand(const QList<QByteArray>& arguments)
{
    const QList<QByteArray> words = arguments.mid(1);
    CommandRequest r;
    // Nothing was asked for, so the request goes back with its default values; first() below needs
    // at least one word.
    if (words.isEmpty())
        return r;
    const QByteArray& first = words.first();
    if (first == "--help" || first == "-h") {
        r.kind = CommandKind::Help;
    } else if (first == "--version") {
        r.kind = CommandKind::Version;
    } else if (first == "erase") {
        return parseErase(words.mid(1), CommandKind::Erase);
    } else if (first == "wipe-free") {
        return parseErase(words.mid(1), CommandKind::WipeFree);
    } else if (first == "--mark") {
        // Words after --mark are all paths and are not checked for options, so "-x" is a file name
        // here. One leading "--" is dropped; a second one would be taken as a path.
        QList<QByteArray> paths = words.mid(1);
        if (!paths.isEmpty() && paths.first() == "--")
            paths.removeFirst();
        for (const QByteArray& p : paths)
            r.paths.append(NativePath(p));
        // Nothing selected: the window opens as it does without arguments.
        r.kind = r.paths.isEmpty() ? CommandKind::OpenWindow : CommandKind::Mark;
    } else if (first == "--") {
        // Lets a folder be opened whose name would otherwise be read as a command or option: "--
        // erase" opens the folder erase. The folder= form is still understood after it.
        r.startFolder = parseStartFolder(joinedWords(words.mid(1)));
    } else if (isOption(first)) {
        // Must stay below the tests for the known options and for "--", as isOption is true of
        // those as well.
        return usageError(
            QCoreApplication::translate("CommandLine", "unrecognized option '%1'").arg(QString::fromLocal8Bit(first)));
    } else {
        // An unquoted name with blanks arrives as several words and is put together again here.
        // Where the shell dropped a run of blanks, a single one comes back; quoting the name keeps
        // them all.
        r.startFolder = parseStartFolder(joinedWords(words));
    }
    return r;
}

// The help texts are translated whole, each as it is printed.  Option names, command names and
// the exit statuses stay as they are in every language.
QString usageText(HelpTopic topic)
{
    // Each text is also the key by which its translation is looked up, so changing even one blank
    // in it brings back the untranslated text until the translations follow. The options listed
    // have to be kept in step with parseErase by hand, both in a command's own help and in the
    // program's, which repeats them.
    switch (topic) {
    case HelpTopic::Erase:
        //: Option and command names stay as they are; FILE and PATH may be translated, keeping the layout.
        return QCoreApplication::translate(
            "CommandLine",
            R"(Usage: dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report FILE] PATH...
  or:  dravik erase --trash [--yes] [--verbose] [--no-verify] [--report FILE]
Erase files and folders without a window, with the window's steps and safety rules.

  -r, --recursive      erase folders and everything in them
  -y, --yes            erase without asking first (needed when not on a terminal)
  -v, --verbose        name each file and folder as it goes
      --no-verify      do not read each file back from the disk before deleting it
      --report FILE    write what became of every item to FILE, one JSON object a line
      --trash          erase everything in your trash (the home trash and each
                         volume's), with the records of where it came from;
                         the trash folders themselves are kept
  -h, --help           show this help and exit

Each file is overwritten once, lengthened, flushed to the disk, read back past the
page cache (a file that does not read back as written is kept), renamed to a random
name and deleted.  Links, devices, FIFOs and sockets are removed as names only.
Without --yes, on a terminal, it says what it will erase and asks first.

Exit status: 0 when everything was erased, 1 when something was left,
2 on wrong usage, 130 when Ctrl+C ended it early.  See dravik(1).
)");
    case HelpTopic::WipeFree:
        //: Option and command names stay as they are; FILE and PATH may be translated, keeping the layout.
        return QCoreApplication::translate("CommandLine",
                                           R"(Usage: dravik wipe-free [--yes] [--verbose] [--report FILE] PATH
  or:  dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report FILE] PATH
Overwrite the free space of the volume that holds PATH, so that files deleted
before cannot be got back from it.

  -y, --yes            wipe without asking first (needed when not on a terminal)
  -v, --verbose        say each stage of the fill as it goes
      --report FILE    write what the wipe reached to FILE as one JSON object
      --reach-ext4-margin  (root only) also fill the blocks ext4 keeps for its own
                         metadata: that margin is lowered for the end of the fill
                         and put back after (also if Dravik is killed); while it is
                         lowered, other programs' delayed writes can fail
  -h, --help           show this help and exit

The fill goes into files without a name, so a crash or Ctrl+C gives the space back
at once; while the volume is full, other programs' writes to it can fail.  Without
--yes, on a terminal, it names the volume and its free space and asks first.

Exit status: 0 when the free space was wiped, 1 when some was not reached or the
wipe was refused, answered No or failed, 2 on wrong usage, 130 when Ctrl+C ended it
early.  See dravik(1).
)");
    // Leaves the switch for the text below, which would also answer for a topic without a case of
    // its own.
    case HelpTopic::Program:
        break;
    }
    //: Option and command names stay as they are; FOLDER, FILE and PATH may be translated, keeping the layout.
    return QCoreApplication::translate("CommandLine", R"(Usage: dravik [FOLDER]
  or:  dravik --mark PATH...
  or:  dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report FILE] PATH...
  or:  dravik erase --trash [--yes] [--verbose] [--no-verify] [--report FILE]
  or:  dravik wipe-free [--yes] [--verbose] [--report FILE] PATH
  or:  dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report FILE] PATH
Destroy files and folder trees so that they cannot be got back.

With no arguments the window opens on the root folder; with a FOLDER (also written
folder=FOLDER) on that folder.  The words of FOLDER are joined by single blanks.

      --mark PATH...   open the window on the folder of the first PATH with the
                         files among the PATHs in that folder marked
  erase PATH...        erase files and folders without a window:
    -r, --recursive      erase folders and everything in them
    -y, --yes            erase without asking first (needed when not on a terminal)
    -v, --verbose        name each file and folder as it goes
        --no-verify      do not read each file back from the disk before deleting it
        --report FILE    write what became of every item to FILE, one JSON object a line
        --trash          erase everything in your trash (the home trash and each
                           volume's), with the records of where it came from;
                           the trash folders themselves are kept
  wipe-free PATH       overwrite the free space of the volume that holds PATH:
    -y, --yes            wipe without asking first (needed when not on a terminal)
    -v, --verbose        say each stage of the fill as it goes
        --report FILE    write what the wipe reached to FILE as one JSON object
        --reach-ext4-margin  (root only) also fill the blocks ext4 keeps for its own
                           metadata: that margin is lowered for the end of the fill
                           and put back after (also if Dravik is killed); while it is
                           lowered, other programs' delayed writes can fail
  -h, --help           show this help and exit (after erase or wipe-free: its own help)
      --version        show the version and exit

Each file is overwritten once, lengthened, flushed to the disk, read back past the
page cache (a file that does not read back as written is kept), renamed to a random
name and deleted.  Links, devices, FIFOs and sockets are removed as names only.
Folder walks never follow a link to a folder nor enter another mounted file system.

)") +
           //: The end of the program's help: "erase", "-", "./erase" and "--" stay as they are.
           QCoreApplication::translate(
               "CommandLine", "Exit status of erase: 0 when everything was erased, 1 when something was left,\n"
                              "2 on wrong usage, 130 when Ctrl+C ended it early.  A folder named \"erase\" or one "
                              "starting with \"-\" opens as\n"
                              "./erase, or after \"--\".  See dravik(1).\n");
}

QString versionText()
{
    // DRAVIK_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time.
    return QStringLiteral("Dravik " DRAVIK_VERSION "\n");
}

QString usageHint()
{
    // Has no line end, unlike versionText, so the caller has to add one when printing it.
    return QCoreApplication::translate("CommandLine", "Try 'dravik --help' for more information.");
}

} // namespace dravik
