// Every suite runs its Qt with a runtime folder of its own, made before main and
// removed as the suite ends: without one, Qt makes "<temp>/runtime-<user>" and leaves
// it there. The processes a suite starts inherit the folder and make none of their
// own. A session's own runtime folder, where there is one, is used as it is.
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

class RuntimeFolder {
  public:
    RuntimeFolder() {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
        // Made closed to others, as Qt wants a runtime folder.
        m_folder.emplace();
        if (m_folder->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder->path()));
    }

  private:
    std::optional<QTemporaryDir> m_folder;
};

const RuntimeFolder runtimeFolder;

} // namespace
