#pragma once
// The display a start shows its windows on, named so that the running editor can
// tell whether the start's user would see its window come forward.
#include <QString>

namespace startdisplay {

// As the window system names it: for X, the display this start's connection was
// opened to (Qt's "-display" option where given, else DISPLAY), in its canonical
// form.
QString ofThisStart();

// An X display name in the one form under which two names are equal only where they
// surely reach the same server: through this machine's local socket (no host, the
// host "unix" or the protocol "unix"), ":number" whatever the screen; over TCP,
// "[protocol/]host:number" with the host in lower case, so that only the very same
// name is the same display, since a name over TCP can reach any server (a forward to
// another machine's among them); a name the X library cannot read, as written.
QString canonicalX(const QString& name);

// A display as ofThisStart() names it ("xcb NAME", "wayland NAME" or the platform),
// with an X display name in its canonical form.
QString canonical(const QString& display);

} // namespace startdisplay
