#pragma once

// What the program says about itself, in the About box and on its command line: its name and
// version, what it does, its licence, and where its source and issue tracker are. The version is
// the project's, and the addresses are those of its AppStream metainfo, as the build gives them.

#include <QString>

// The version, as "1.0.0".
QString programVersion();

// The About box's title and text, in the user's language.
QString aboutTitle();
QString aboutText();
