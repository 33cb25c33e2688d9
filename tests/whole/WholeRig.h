#pragma once
// The whole editor as a user meets it, for the suites of this folder: a fresh main
// window for every row, with the simulated unit found by a probe tick and a dialog
// script; and the administrator's service code kept in a settings file of the
// suite's own, never the user's.
#include "app/Fixture.h"
#include "app/Main.h"
#include "file/DataFile.h"
#include "model/DataImage.h"
#include "model/Module1.h"
#include "pages/transfer/AdminCodes.h"
#include "support/SimDevice.h"
#include "ui/Dialogs.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace whole {

inline const QString ServiceCode = QStringLiteral("2468");

struct Rig {
    Main* main = nullptr;
    std::shared_ptr<sim::SimDevice> unit;
    std::unique_ptr<ui::DialogScript> script;
    QTemporaryDir dir;

    // Once, before the first row.
    void keepSettings() {
        QVERIFY(dir.isValid());
        transfer::setAdminSettingsFile(dir.filePath(QStringLiteral("admin.ini")));
        transfer::storeAdminCode(transfer::AdminCode::Service, ServiceCode);
    }
    void open() {
        Module1::ForceQuit = 0;
        unit = sim::SimDevice::install();
        main = &apptest::freshMain();
        apptest::finishOpening(*main);
        script = std::make_unique<ui::DialogScript>();
        main->Tmr_Connect_Action(); // the unit is found: LOAD and DUMP become possible
        main->Tmr_Connect()->stop();
    }
    void close() {
        if (script) QCOMPARE(script->unusedAnswers(), 0);
        script.reset();
        Main::destroyInstance();
        sim::SimDevice::uninstall();
        unit.reset();
    }
};

// The data file of an image, as SAVE writes it.
inline QByteArray fileOf(const Module1::DataImage& image) {
    auto copy = std::make_unique<Module1::DataImage>(image);
    QByteArray bytes(qsizetype(file::FileSize), '\0');
    file::FileMake(*copy, Module1::Version,
                   std::span<std::uint8_t, file::FileSize>(reinterpret_cast<std::uint8_t*>(bytes.data()),
                                                           file::FileSize));
    return bytes;
}

} // namespace whole
