#pragma once
// A shell that only counts what the viewer asks of it, for the viewer's own tests.
#include "pages/PageHost.h"

namespace viewertest {

class FakeHost final : public PageHost {
  public:
    int applies = 0;

    void setStatus(const QString&) override {}
    void setHelp(const QString&) override {}
    void setProgress(int) override {}
    void setPercentText(const QString&) override {}
    void setLamp(std::uint32_t) override {}
    void setHidError(std::int64_t) override {}
    void stopProbe() override {}
    void startProbe() override {}
    void ResetConnect() override {}
    bool DeviceRead(std::int64_t, std::int64_t) override { return false; }
    bool DeviceWrite(std::int64_t, std::int64_t) override { return false; }
    void RecallPst(std::int64_t) override {}
    void showCopyDialog(std::int64_t) override {}
    void ReadTtl() override {}
    void ChangePstTtl(std::int64_t) override {}
    void ChangeSetTtl(std::int64_t) override {}
    void ChangeSwTtl(std::int64_t) override {}
    void ChangeSngPis(std::int64_t) override {}
    void ChangePstOdr() override {}
    void ChangeXpdl(std::int64_t) override {}
    void ChangeDev(std::int64_t) override {}
    void DisplayNew() override {}
    void DisplayLoad() override {}
    void DisplayApply() override { ++applies; }
    void EnBtnRr(std::int64_t) override {}
    void openDataViewer() override {}
    void closeMain() override {}
};

} // namespace viewertest
