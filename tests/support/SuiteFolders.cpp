// Every suite runs its Qt with a runtime folder and a cache folder of its own, made
// before main and removed as the suite ends, whatever the session it runs in names:
// without a runtime folder, Qt makes "<temp>/runtime-<user>" and leaves it there;
// and in the session's folders the one-editor guard would meet the user's own editor,
// or a lock another suite holds at the same time. The processes a suite starts
// (itself again, among them) inherit both folders and make none of their own: one
// that is killed would leave its own behind.
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

// Set in the suite's own process, and so in every process it starts.
const char* const Made = "ZQK_SUITE_FOLDERS";

class SuiteFolder {
  public:
    explicit SuiteFolder(const char* variable) {
        if (qEnvironmentVariableIsSet(Made)) return;
        // Made closed to others, as Qt wants a runtime folder.
        m_folder.emplace();
        if (m_folder->isValid()) qputenv(variable, QFile::encodeName(m_folder->path()));
    }

  private:
    std::optional<QTemporaryDir> m_folder;
};

const SuiteFolder runtimeFolder("XDG_RUNTIME_DIR");
const SuiteFolder cacheFolder("XDG_CACHE_HOME");
const bool made = qputenv(Made, "1");

} // namespace
