/*
 * Declares the picture accessors from one X-macro list, ZQK_PICTURES, which the implementation
 * expands twice more: once to define each accessor as a call to byName with its own spelling, and
 * once to build names(). The list holds sixty-eight names: Unit and Velquor; four groups of
 * fifteen with the prefixes c, n, sc and sn, each holding IN, L01..L10, OL, OR, Dash and Bnk; and
 * nSg01..nSg06. Every accessor shares one process-wide store keyed by name. A successful load is
 * kept until setFolder and a failed one is not, while readCount counts every file read, failed
 * ones included.
 */
#pragma once
// The editor's pictures, each loaded once from the PNG file named after it.
// A picture that is missing or unreadable is a null QPixmap: the canvas that
// gets it simply shows nothing, and the next call tries the file again.
#include <QPixmap>
#include <QString>
#include <QStringList>

// Every picture of the program, in no particular order.
#define ZQK_PICTURES(X)                                                                                      \
    X(Unit)                                                                                                  \
    X(Velquor)                                                                                               \
    X(cBnk)                                                                                                  \
    X(cDash)                                                                                                 \
    X(cIN)                                                                                                   \
    X(cL01)                                                                                                  \
    X(cL02)                                                                                                  \
    X(cL03)                                                                                                  \
    X(cL04)                                                                                                  \
    X(cL05)                                                                                                  \
    X(cL06)                                                                                                  \
    X(cL07)                                                                                                  \
    X(cL08)                                                                                                  \
    X(cL09)                                                                                                  \
    X(cL10)                                                                                                  \
    X(cOL)                                                                                                   \
    X(cOR)                                                                                                   \
    X(nBnk)                                                                                                  \
    X(nDash)                                                                                                 \
    X(nIN)                                                                                                   \
    X(nL01)                                                                                                  \
    X(nL02)                                                                                                  \
    X(nL03)                                                                                                  \
    X(nL04)                                                                                                  \
    X(nL05)                                                                                                  \
    X(nL06)                                                                                                  \
    X(nL07)                                                                                                  \
    X(nL08)                                                                                                  \
    X(nL09)                                                                                                  \
    X(nL10)                                                                                                  \
    X(nOL)                                                                                                   \
    X(nOR)                                                                                                   \
    X(nSg01)                                                                                                 \
    X(nSg02)                                                                                                 \
    X(nSg03)                                                                                                 \
    X(nSg04)                                                                                                 \
    X(nSg05)                                                                                                 \
    X(nSg06)                                                                                                 \
    X(scBnk)                                                                                                 \
    X(scDash)                                                                                                \
    X(scIN)                                                                                                  \
    X(scL01)                                                                                                 \
    X(scL02)                                                                                                 \
    X(scL03)                                                                                                 \
    X(scL04)                                                                                                 \
    X(scL05)                                                                                                 \
    X(scL06)                                                                                                 \
    X(scL07)                                                                                                 \
    X(scL08)                                                                                                 \
    X(scL09)                                                                                                 \
    X(scL10)                                                                                                 \
    X(scOL)                                                                                                  \
    X(scOR)                                                                                                  \
    X(snBnk)                                                                                                 \
    X(snDash)                                                                                                \
    X(snIN)                                                                                                  \
    X(snL01)                                                                                                 \
    X(snL02)                                                                                                 \
    X(snL03)                                                                                                 \
    X(snL04)                                                                                                 \
    X(snL05)                                                                                                 \
    X(snL06)                                                                                                 \
    X(snL07)                                                                                                 \
    X(snL08)                                                                                                 \
    X(snL09)                                                                                                 \
    X(snL10)                                                                                                 \
    X(snOL)                                                                                                  \
    X(snOR)

namespace Pictures {

// The accessor behind every named one: the kept picture, or a fresh load of
// name + ".png" from folder().
QPixmap byName(const QString& name);

// Turns each X(n) of the list into the declaration QPixmap n(); in namespace Pictures, so X(cL01)
// gives Pictures::cL01(). Its definition returns byName("cL01") and so loads cL01.png from
// folder(). The macro's argument serves both as the function's identifier and, stringised, as the
// file's base name. A picture name must therefore be a valid identifier that clashes with no other
// function here (byName, names, setFolder, folder, readCount). A file whose base name is not a
// valid identifier can be reached only through byName.
#define ZQK_DECLARE_PICTURE(n) QPixmap n();
// Adding or removing an X(...) entry in ZQK_PICTURES changes this declaration, the matching
// definition and the contents of names() together, so the three cannot drift apart. The .png file
// for a new name must still be placed in the folder, or in the compiled resource when the default
// is used, or its accessor returns a null QPixmap. A name listed twice would define the same
// function twice, and the program would not build.
ZQK_PICTURES(ZQK_DECLARE_PICTURE)
#undef ZQK_DECLARE_PICTURE

// All picture names.
const QStringList& names();

// Where the files are looked up; defaults to the resource compiled into the program.
// Changing it forgets every kept picture (tests point it at a folder of their own).
void setFolder(const QString& folder);
// Returns the folder last given to setFolder, exactly as it was given, or the resource path
// ":/pictures" before any call. It reads nothing from disk and does not check that the folder
// exists. Each load joins the folder with the picture's name and ".png" through QDir::filePath.
// After setFolder("pics"), for example, Unit() reads pics/Unit.png on its next call that finds
// nothing kept.
QString folder();

// How often the file of a picture has been read in this run.
int readCount(const QString& name);

} // namespace Pictures
