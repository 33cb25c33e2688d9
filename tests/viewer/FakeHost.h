/*
 * Implements every PageHost override as an empty body, or as a fixed failing or default result
 * where one must be returned, so viewer code can run with no device or main window behind it. The
 * only state is applies, which lets a test count how many times the viewer asked its host to
 * apply.
 */
#pragma once
// A shell that only counts what the viewer asks of it, for the viewer's own tests.
#include "pages/PageHost.h"

namespace viewertest {

class FakeHost final : public PageHost {
  public:
    // Starts at 0 and only DisplayApply raises it, by one per call.
    int applies = 0;

    void setStatus(const QString&) override {}
    void setHelp(const QString&) override {}
    void setProgress(int) override {}
    void setPercentText(const QString&) override {}
    void setLamp(std::uint32_t) override {}
    void setHidError(qint64) override {}
    void stopProbe() override {}
    void startProbe() override {}
    void ResetConnect() override {}
    // The device calls never succeed: reads and the program-title write return false and
    // DeviceWrite returns Written::Failed, so a viewer path that needs the device runs its failure
    // branch.
    bool DeviceRead(qint64, qint64) override { return false; }
    devlink::Written DeviceWrite(qint64, qint64, devlink::WriteAfter) override {
        return devlink::Written::Failed;
    }
    bool DeviceWritePgTtl() override { return false; }
    bool DeviceReadAll(std::initializer_list<devlink::EntryRef>, devlink::ReadFor) override { return false; }
    void RecallPst(qint64) override {}
    // Returns a value-initialised CopyVerdict.
    CopyVerdict showCopyDialog(qint64) override { return {}; }
    void ReadTtl() override {}
    void ChangePstTtl(qint64) override {}
    void ChangeSetTtl(qint64) override {}
    void ChangeSwTtl(qint64) override {}
    void ChangePgTtl() override {}
    void ChangeSngPis(qint64) override {}
    void ChangePstOdr() override {}
    void ChangeXpdl(qint64) override {}
    void ChangeDev(qint64) override {}
    void DisplayNew() override {}
    void DisplayLoad() override {}
    void DisplayApply() override { ++applies; }
    void EnBtnRr(qint64) override {}
    void openDataViewer() override {}
    void closeMain() override {}
};

} // namespace viewertest
