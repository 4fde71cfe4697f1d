// Writes to standard output a qt.conf that names every folder of the Qt this program is built
// with, as Qt itself gives them. Built into the program as its resource :/qt/etc/qt.conf, it is the
// one Qt reads: a qt.conf beside the program, which another user may put there when the folder is
// one that others can write, would otherwise name the folders Qt loads its plug-ins from.

#include <QLibraryInfo>

#include <cstdio>
#include <utility>

int main() {
    using Path = QLibraryInfo::LibraryPath;
    const std::pair<Path, const char*> keys[] = {
        {QLibraryInfo::PrefixPath, "Prefix"},
        {QLibraryInfo::DocumentationPath, "Documentation"},
        {QLibraryInfo::HeadersPath, "Headers"},
        {QLibraryInfo::LibrariesPath, "Libraries"},
        {QLibraryInfo::LibraryExecutablesPath, "LibraryExecutables"},
        {QLibraryInfo::BinariesPath, "Binaries"},
        {QLibraryInfo::PluginsPath, "Plugins"},
        {QLibraryInfo::QmlImportsPath, "QmlImports"},
        {QLibraryInfo::ArchDataPath, "ArchData"},
        {QLibraryInfo::DataPath, "Data"},
        {QLibraryInfo::TranslationsPath, "Translations"},
        {QLibraryInfo::ExamplesPath, "Examples"},
        {QLibraryInfo::TestsPath, "Tests"},
        {QLibraryInfo::SettingsPath, "Settings"},
    };
    std::puts("[Paths]");
    for (const auto& [path, key] : keys)
        std::printf("%s=%s\n", key, QLibraryInfo::path(path).toUtf8().constData());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
