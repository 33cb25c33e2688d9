#pragma once
// One suite for the data image; its cases live in one file per concern.
#include <QObject>

class TestModel : public QObject {
    Q_OBJECT
  private slots:
    // area table
    void totals();
    void entryAddress_data();
    void entryAddress();
    void entryAddressOfGlobalPreset();
    void partsMapOntoTableCells();
    void outOfRangeGivesNothing_data();
    void outOfRangeGivesNothing();
    void slotIndexOutsideTableStaysInside();

    // factory defaults
    void factoryImage_data();
    void factoryImage();
    void defaultsOverwriteEveryByte();
    void defaultTouchesOnlyItsRecord_data();
    void defaultTouchesOnlyItsRecord();
    void defaultOutsideTableChangesNothing_data();
    void defaultOutsideTableChangesNothing();
    void globalFormsWriteTheProgramImage();
    void defaultLoopOrderWritesOnlyTheOrderArea();

    // bit, digit and title helpers
    void bits_data();
    void bits();
    void nibCapL_data();
    void nibCapL();
    void bcdConv_data();
    void bcdConv();
    void slotTitles_data();
    void slotTitles();
    void titleRule_data();
    void titleRule();
    void titleRuleFromUtf32();
    void titleShown_data();
    void titleShown();
};
