// Every suite runs its Qt with a runtime folder and a cache folder of its own, made
// before main and removed as the suite ends, whatever the session it runs in names:
// without a runtime folder, Qt makes "<temp>/runtime-<user>" and leaves it there;
// and in the session's folders the one-editor guard would meet the user's own editor,
// or a lock another suite holds at the same time. The processes a suite starts
// (itself again, among them) inherit both folders and make none of their own: one
// that is killed would leave its own behind.
//
// The folders are made in Qt's temporary folder, settled first as the program settles
// its own: a TMPDIR that is not an absolute path to a folder is dropped, so that Qt
// takes the system's. Taken as it stands, a relative one puts the folders below the
// folder the suite was started from, and one that names no folder puts them in "/".
// A suite run by hand, straight from the build, meets any TMPDIR. A suite whose
// folders cannot be made stops before its first row, saying which folder and why:
// going on would run it in the session's folders.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Set in the suite's own process, and so in every process it starts.
const char* const Made = "ZQK_SUITE_FOLDERS";

bool settleTemporaryFolder() {
    if (qEnvironmentVariableIsSet(Made)) return false;
    const QByteArray temp = qgetenv("TMPDIR");
    if (temp.isEmpty()) return false;
    const char* why = !temp.startsWith('/')                         ? "it is not an absolute path"
                      : !QFileInfo(QFile::decodeName(temp)).isDir() ? "it names no folder"
                                                                    : nullptr;
    if (!why) return false;
    std::fprintf(stderr, "TMPDIR (%s) is ignored: %s.\n", temp.constData(), why);
    return qunsetenv("TMPDIR");
}

class SuiteFolder {
  public:
    SuiteFolder(const char* variable, const char* name) {
        if (qEnvironmentVariableIsSet(Made)) return;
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

  private:
    std::optional<QTemporaryDir> m_folder;
};

const bool settled = settleTemporaryFolder();
const SuiteFolder runtimeFolder("XDG_RUNTIME_DIR", "runtime");
const SuiteFolder cacheFolder("XDG_CACHE_HOME", "cache");
const bool made = qputenv(Made, "1");

} // namespace
