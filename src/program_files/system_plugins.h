#pragma once

// Qt's plug-ins taken only from the system's plug-in folder and from QT_PLUGIN_PATH, the user's own
// choice; never from the program's folder, which Qt searches too, and which may be one that
// others can write, as /tmp is.

// Call before the application object is built: the platform's plug-ins are loaded as it is.
void KeepPluginsToTheSystem();
