#pragma once
// The two administrator access codes. They live in the program's settings file
// only as a salt and the SHA-256 of salt + code (hex), so the file never holds a
// code and nothing here ever returns or prints one.
//
// Keys, in the [admin] group of the INI file at QSettings' user location for the
// application's organisation and application names
// (~/.config/<organisation>/zqk35m-editor.ini on Linux):
//   dumpCodeSalt, dumpCodeHash        unlock the "Admin" dump row
//   serviceCodeSalt, serviceCodeHash  unlock the dump row and the service controls
// hash = lower-case hex SHA-256 of the UTF-8 bytes of (salt text followed by code).
#include <QString>

namespace transfer {

enum class AdminCode { Dump, Service };

// Where the codes are kept. Tests point it at a file of their own.
void setAdminSettingsFile(const QString& path);
QString adminSettingsFile();

// True only when the code is set and `text`, exactly as typed, is that code.
bool adminCodeMatches(AdminCode which, const QString& text);

// Stores a code as a fresh salt and its hash (for the helper tool and tests).
void storeAdminCode(AdminCode which, const QString& code);
void clearAdminCode(AdminCode which);

} // namespace transfer
