#pragma once
// A page host that passes the device exchanges and the status line on to the main
// window and records the refreshes of other pages that a page asks for, so a test
// sees exactly which pages a change reaches, also those not built yet.
#include "pages/PageHost.h"

#include <vector>

namespace glbtest {

struct RecordingHost : PageHost {
    explicit RecordingHost(PageHost& shell) : shell(shell) {}
    PageHost& shell;
    int pstOdr = 0;
    std::vector<qint64> sngPis;

    void setStatus(const QString& text) override { shell.setStatus(text); }
    void setHelp(const QString& text) override { shell.setHelp(text); }
    void setProgress(int value) override { shell.setProgress(value); }
    void setPercentText(const QString& text) override { shell.setPercentText(text); }
    void setLamp(std::uint32_t rgb) override { shell.setLamp(rgb); }
    void setHidError(qint64 value) override { shell.setHidError(value); }
    void stopProbe() override { shell.stopProbe(); }
    void startProbe() override { shell.startProbe(); }
    void ResetConnect() override { shell.ResetConnect(); }
    bool DeviceRead(qint64 area, qint64 index) override { return shell.DeviceRead(area, index); }
    devlink::Written DeviceWrite(qint64 area, qint64 index, devlink::WriteAfter after) override {
        return shell.DeviceWrite(area, index, after);
    }
    bool DeviceWritePgTtl() override { return shell.DeviceWritePgTtl(); }
    bool DeviceReadAll(std::initializer_list<devlink::EntryRef> entries, devlink::ReadFor purpose) override {
        return shell.DeviceReadAll(entries, purpose);
    }
    void RecallPst(qint64 preset) override { shell.RecallPst(preset); }
    CopyVerdict showCopyDialog(qint64) override { return {}; }
    void ReadTtl() override { shell.ReadTtl(); }
    void ChangePstTtl(qint64) override {}
    void ChangeSetTtl(qint64) override {}
    void ChangeSwTtl(qint64) override {}
    void ChangePgTtl() override {}
    void ChangeSngPis(qint64 slot) override { sngPis.push_back(slot); }
    void ChangePstOdr() override { ++pstOdr; }
    void ChangeXpdl(qint64) override {}
    void ChangeDev(qint64) override {}
    void DisplayNew() override {}
    void DisplayLoad() override {}
    void DisplayApply() override {}
    void EnBtnRr(qint64) override {}
    void openDataViewer() override {}
    void closeMain() override {}
};

} // namespace glbtest
