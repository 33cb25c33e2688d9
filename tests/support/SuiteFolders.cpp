// Every suite runs its Qt with a runtime folder and a cache folder of its own, made
// before main and removed as the suite ends, whatever the session it runs in names:
// without a runtime folder, Qt makes "<temp>/runtime-<user>" and leaves it there;
// and in the session's folders the one-editor guard would meet the user's own editor,
// or a lock another suite holds at the same time. The processes a suite starts
// (itself again, among them) inherit both folders and make none of their own: one
// that is killed would leave its own behind.
//
// A started process knows it is one by the marker, which names the runtime folder its
// suite made: it keeps the environment the row gave it, whatever runtime folder that
// names, as long as the marker names a folder of this user's alone, as the suite made
// it, that holds the suite's stamp naming it. Any other value is not one a suite set,
// but one exported in the shell or left from a suite that has ended (whose folder is
// gone with it): taken as it stands, it would run the suite in the session's folders.
// The session's runtime folder and the home are often this user's alone too, so only
// the stamp tells a suite's folder from them. The suite says it ignores such a value,
// and makes folders of its own.
//
// The folders are made in Qt's temporary folder, settled first as the program settles
// its own: a TMPDIR that is not an absolute path to a folder is dropped, so that Qt
// takes the system's. Taken as it stands, a relative one puts the folders below the
// folder the suite was started from, and one that names no folder puts them in "/".
// A suite run by hand, straight from the build, meets any TMPDIR. A suite whose
// folders cannot be made stops before its first row, saying which folder and why:
// going on would run it in the session's folders. So does one that cannot leave its
// stamp: the processes it starts would make folders of their own.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set in the suite's own process to the runtime folder it made, and so in every
// process it starts. The stamp the suite leaves in that folder bears the same name.
const char* const Made = "ZQK_SUITE_FOLDERS";

// The length of the character that starts at text[at] where it is printable UTF-8
// text; 0 where it is a control character, or where the bytes there are no UTF-8.
qsizetype printableLength(const QByteArray& text, qsizetype at) {
    const auto byte = [&text](qsizetype i) { return i < text.size() ? uchar(text[i]) : uchar(0); };
    const uchar lead = byte(at);
    if (lead >= 0x20 && lead < 0x7f) return 1;
    // The second byte's range leaves out what is no character (an overlong form, a
    // surrogate, a value past U+10FFFF) and, after 0xC2, the C1 controls, which a
    // terminal may take as commands as it takes the C0 ones.
    struct Form {
        uchar leadFrom, leadTo, secondFrom, secondTo;
        qsizetype length;
    };
    static constexpr Form Forms[] = {
        {0xc2, 0xc2, 0xa0, 0xbf, 2}, {0xc3, 0xdf, 0x80, 0xbf, 2}, {0xe0, 0xe0, 0xa0, 0xbf, 3},
        {0xe1, 0xec, 0x80, 0xbf, 3}, {0xed, 0xed, 0x80, 0x9f, 3}, {0xee, 0xef, 0x80, 0xbf, 3},
        {0xf0, 0xf0, 0x90, 0xbf, 4}, {0xf1, 0xf3, 0x80, 0xbf, 4}, {0xf4, 0xf4, 0x80, 0x8f, 4},
    };
    for (const Form& form : Forms) {
        if (lead < form.leadFrom || lead > form.leadTo) continue;
        if (byte(at + 1) < form.secondFrom || byte(at + 1) > form.secondTo) return 0;
        for (qsizetype i = 2; i < form.length; ++i)
            if ((byte(at + i) & 0xc0) != 0x80) return 0;
        return form.length;
    }
    return 0;
}

// A value of the environment as a message shows it, on one line and read back as it
// is: a newline would break the line and an escape character drive the terminal, so
// each control character is written as an escape, and each byte that is no UTF-8 text
// too; a backslash is doubled, so that no escape can be taken for text.
QByteArray shown(const QByteArray& value) {
    QByteArray line;
    for (qsizetype at = 0; at < value.size();) {
        const qsizetype length = value[at] == '\\' ? 0 : printableLength(value, at);
        if (length > 0) {
            line += value.mid(at, length);
            at += length;
            continue;
        }
        switch (const char c = value[at++]) {
        case '\\':
            line += "\\\\";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\t':
            line += "\\t";
            break;
        default:
            line += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
        }
    }
    return line;
}

// Said in the words the program uses for a variable it drops.
void sayIgnored(const char* variable, const QByteArray& value, const char* why) {
    std::fprintf(stderr, "%s (%s) is ignored: %s.\n", variable, shown(value).constData(), why);
}

// Whether the folder the marker names holds the stamp a suite left in the runtime
// folder it made: a plain file holding the marker as the suite set it. A link to a
// suite's folder names that folder otherwise, so its stamp does not name the link. A
// link at the stamp's place is not what the suite wrote, whatever it leads to; and
// whatever else is there is opened without waiting on it, as a pipe would hold the
// suite up.
bool holdsItsStamp(const QByteArray& marker) {
    const QByteArray path = marker + '/' + Made;
    const int stamp = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (stamp < 0) return false;
    struct stat file {};
    // One byte more than the marker, so that a stamp holding more does not count.
    QByteArray held(marker.size() + 1, '\0');
    ssize_t got = -1;
    if (::fstat(stamp, &file) == 0 && S_ISREG(file.st_mode)) got = ::read(stamp, held.data(), held.size());
    ::close(stamp);
    return got == marker.size() && held.startsWith(marker);
}

// Whether the suite that started this process set its marker: then the folders its
// environment names are the suite's, or those the row gave it.
bool startedBySuite() {
    if (!qEnvironmentVariableIsSet(Made)) return false;
    const QByteArray marker = qgetenv(Made);
    const QFileInfo folder(QFile::decodeName(marker));
    constexpr QFile::Permissions Others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const char* why = !marker.startsWith('/') ? "it is not an absolute path"
                      : !folder.isDir()       ? "it names no folder"
                      : folder.ownerId() != ::geteuid() || (folder.permissions() & Others)
                          ? "it names a folder that is not this user's alone"
                      : !holdsItsStamp(marker) ? "it names no folder a suite made"
                                               : nullptr;
    if (!why) return true;
    sayIgnored(Made, marker, why);
    return false;
}

bool settleTemporaryFolder() {
    const QByteArray temp = qgetenv("TMPDIR");
    if (temp.isEmpty()) return false;
    const char* why = !temp.startsWith('/')                         ? "it is not an absolute path"
                      : !QFileInfo(QFile::decodeName(temp)).isDir() ? "it names no folder"
                                                                    : nullptr;
    if (!why) return false;
    sayIgnored("TMPDIR", temp, why);
    return qunsetenv("TMPDIR");
}

class SuiteFolder {
  public:
    // Nothing is made in a process its suite started.
    SuiteFolder(const char* variable, const char* name, bool started) {
        if (started) return;
        // Made closed to others, as Qt wants a runtime folder.
        m_folder.emplace();
        if (!m_folder->isValid()) {
            std::fprintf(stderr,
                         "The suite's %s folder (%s) cannot be made in %s: %s. The suite stops rather than "
                         "run in the session's own.\n",
                         name, variable, qPrintable(QDir::tempPath()), qPrintable(m_folder->errorString()));
            // The folders made before this one go with the objects that made them.
            std::exit(EXIT_FAILURE);
        }
        qputenv(variable, QFile::encodeName(m_folder->path()));
    }
    QString path() const { return m_folder ? m_folder->path() : QString(); }

  private:
    std::optional<QTemporaryDir> m_folder;
};

// Leaves the stamp in the runtime folder the suite made, and sets the marker. Done once
// both folders are made, so that a temporary folder with room for one folder alone
// stops the suite at the folder it cannot make.
bool marked(const QString& runtime) {
    const QByteArray marker = QFile::encodeName(runtime);
    QFile stamp(runtime + u'/' + QLatin1String(Made));
    if (!stamp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) ||
        stamp.write(marker) != marker.size()) {
        std::fprintf(stderr,
                     "The suite's stamp (%s) cannot be made in %s: %s. The suite stops rather than have the "
                     "processes it starts make folders of their own.\n",
                     Made, qPrintable(runtime), qPrintable(stamp.errorString()));
        // The stamp, if begun, goes with the runtime folder.
        std::exit(EXIT_FAILURE);
    }
    return qputenv(Made, marker);
}

const bool started = startedBySuite();
const bool settled = started || settleTemporaryFolder();
const SuiteFolder runtimeFolder("XDG_RUNTIME_DIR", "runtime", started);
const SuiteFolder cacheFolder("XDG_CACHE_HOME", "cache", started);
const bool made = started || marked(runtimeFolder.path());

} // namespace
