#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Files written whole or not at all. Each file's bytes go to a new file
// beside it (in the same folder, so that a rename can put it in place); every
// write, the sync to the disk and the close are checked, and only when all of
// them succeeded for every file does a rename replace each target. On any
// failure the temporary files are removed and every target stays exactly as
// it was. An existing target that is not a regular file (a device, a FIFO, a
// socket, a folder) is never replaced. A symbolic link to a file keeps
// pointing at it: the file it names is the one replaced.
namespace upis {

// One file to write: its path (as the system takes it) and its whole content.
struct Fajl {
    std::string ime;
    std::string_view sadrzaj;
};

// Why the files were not written, and which file failed.
struct Neuspeh {
    enum class Vrsta {
        // The system refused (broj is errno).
        Sistem,
        // The target exists and is no regular file.
        NijeObican,
    };
    Vrsta vrsta = Vrsta::Sistem;
    int broj = 0;
    std::string ime;
};

// Whether ime names something that exists and is no regular file (a link
// followed): such a path is never written.
[[nodiscard]] bool PostojiANijeObican(const std::string& ime);

// Writes every file, all of them new or none (as far as a rename can be
// undone: a target replaced before a later rename failed is put back).
// Nothing when every file was written.
[[nodiscard]] std::optional<Neuspeh> UpisiCele(std::span<const Fajl> fajlovi);

}  // namespace upis
