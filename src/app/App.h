#pragma once
// The application object: the program's version data and its one instance.
#include <QApplication>

class App : public QApplication {
    Q_OBJECT
  public:
    // Process-wide display settings; must run before the application object exists.
    static void prepareProcess();
    // The registered application object (null before one exists).
    static App* instance();

    App(int& argc, char** argv);
    ~App() override;

    // Version data: 1.0.5, development stage, non-release 0.
    static constexpr int MajorVersion = 1;
    static constexpr int MinorVersion = 0;
    static constexpr int BugVersion = 5;
    static constexpr int StageCode = 0;
    static constexpr int NonReleaseVersion = 0;
    static const char* const LongVersion;  // "VELQUOR LAB"
    static const char* const ShortVersion; // "1.05"
    static const char* const PackageInfo;  // empty
};
