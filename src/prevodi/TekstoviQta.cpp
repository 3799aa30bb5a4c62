/*
 * Keeps a constant table of texts that Qt itself looks up under its own contexts, so that lupdate
 * collects them into the program's catalogues. Nothing is translated here: one function hands out
 * the table and the other tells whether a context occurs in it. The macros leave only the source
 * text in the program, so the context in front of each is the one seen at run time and must equal
 * the one inside the macro. QT_TRANSLATE_NOOP3 already expands to a braced pair of text and
 * disambiguation, which is why those rows have no braces of their own.
 */
#include "prevodi/TekstoviQta.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstring>

namespace prevodi {

namespace {

using T = TekstQta;

// Each text exactly as Qt 6 asks for it, its context named twice: once for
// the program, once for lupdate.
constexpr std::array Tekstovi{
    T{"QPlatformTheme", {QT_TRANSLATE_NOOP("QPlatformTheme", "OK"), nullptr}},
    T{"QPlatformTheme", {QT_TRANSLATE_NOOP("QPlatformTheme", "Save"), nullptr}},
    T{"QPlatformTheme", {QT_TRANSLATE_NOOP("QPlatformTheme", "Open"), nullptr}},
    T{"QPlatformTheme", {QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"), nullptr}},
    T{"QPlatformTheme", {QT_TRANSLATE_NOOP("QPlatformTheme", "Close"), nullptr}},
    T{"QPlatformTheme", {QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"), nullptr}},
    T{"QPlatformTheme", {QT_TRANSLATE_NOOP("QPlatformTheme", "&No"), nullptr}},

    T{"QLineEdit", {QT_TRANSLATE_NOOP("QLineEdit", "&Undo"), nullptr}},
    T{"QLineEdit", {QT_TRANSLATE_NOOP("QLineEdit", "&Redo"), nullptr}},
    T{"QLineEdit", {QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"), nullptr}},
    T{"QLineEdit", {QT_TRANSLATE_NOOP("QLineEdit", "&Copy"), nullptr}},
    T{"QLineEdit", {QT_TRANSLATE_NOOP("QLineEdit", "&Paste"), nullptr}},
    T{"QLineEdit", {QT_TRANSLATE_NOOP("QLineEdit", "Delete"), nullptr}},
    T{"QLineEdit", {QT_TRANSLATE_NOOP("QLineEdit", "Select All"), nullptr}},

    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Look in:"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Back"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Go back"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Forward"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Go forward"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "List View"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Detail View"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Sidebar"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "List of places and bookmarks"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Files"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "File &name:"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "&Save"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "&Open"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "All Files (*)"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "&Rename"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "&Delete"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "New Folder"), nullptr}},
    T{"QFileDialog",
      {QT_TRANSLATE_NOOP("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
       nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Save As"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Find Directory"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "&Choose"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Directory:"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Directories"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "All files (*)"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Show "), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Remove"), nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Recent Places"), nullptr}},
    T{"QFileDialog",
      {QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?"), nullptr}},
    T{"QFileDialog",
      {QT_TRANSLATE_NOOP("QFileDialog",
                         "'%1' is write protected.\nDo you want to delete it anyway?"),
       nullptr}},
    T{"QFileDialog", {QT_TRANSLATE_NOOP("QFileDialog", "Could not delete directory."), nullptr}},
    T{"QFileDialog",
      {QT_TRANSLATE_NOOP(
           "QFileDialog",
           "%1\nDirectory not found.\nPlease verify the correct directory name was given."),
       nullptr}},
    T{"QFileDialog",
      {QT_TRANSLATE_NOOP("QFileDialog",
                         "%1\nFile not found.\nPlease verify the correct file name was given."),
       nullptr}},
    T{"QFileSystemModel", {QT_TRANSLATE_NOOP("QFileSystemModel", "Computer"), nullptr}},
    T{"QFileSystemModel", {QT_TRANSLATE_NOOP("QFileSystemModel", "Name"), nullptr}},
    T{"QFileSystemModel", {QT_TRANSLATE_NOOP("QFileSystemModel", "Size"), nullptr}},
    T{"QFileSystemModel", QT_TRANSLATE_NOOP3("QFileSystemModel", "Type", "All other platforms")},
    T{"QFileSystemModel", {QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"), nullptr}},
    T{"QAbstractFileIconProvider",
      {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"), nullptr}},
    T{"QAbstractFileIconProvider",
      QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms")},
    T{"QAbstractFileIconProvider",
      {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"), nullptr}},

    T{"QSaveFile", {QT_TRANSLATE_NOOP("QSaveFile", "Filename refers to a directory"), nullptr}},
    T{"QSaveFile", {QT_TRANSLATE_NOOP("QSaveFile", "Existing file %1 is not writable"), nullptr}},

    T{"QCommandLineParser", {QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"), nullptr}},
    T{"QCommandLineParser", {QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"), nullptr}},
    T{"QCommandLineParser", {QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"), nullptr}},
    T{"QCommandLineParser", {QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"), nullptr}},
    T{"QCommandLineParser",
      {QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."), nullptr}},
    T{"QCommandLineParser",
      {QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
       nullptr}},
    T{"QCommandLineParser",
      {QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."), nullptr}},
    T{"QCommandLineParser",
      {QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."), nullptr}},
    T{"QCommandLineParser",
      {QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."), nullptr}},
    T{"QCommandLineParser",
      {QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."), nullptr}},
    T{"QCommandLineParser",
      {QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."), nullptr}},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run and its holder owns
// nothing. The table's size is deduced from its rows, so a new row needs no count changed. A
// context comes back once per row, seven times for "QPlatformTheme", so a caller that wants
// distinct contexts has to drop the repeats. To look a row up as Qt does, pass its razjasnjenje
// along: "Type" and "Folder" are filed under "All other platforms", and the other rows have
// nullptr.
std::span<const TekstQta> TekstoviQta() { return Tekstovi; }

// Goes through the table from the start and stops at the first row with the same context.
// "QLineEdit" is found at the eighth row, after the seven of "QPlatformTheme"; "jezgro" is in no
// row, so the whole table is read and the answer is false. The comparison is of the whole name and
// heeds case, so "QFile" does not match "QFileDialog" or "QFileSystemModel". The answer follows
// the table by itself: the first row of a new context makes it true, and removing the last one
// makes it false.
bool JeKontekstQta(const char* kontekst) {
    // The null test has to come first: && then skips the search, and a null context gives false
    // instead of reaching strcmp, for which a null pointer is undefined behaviour. The rows need
    // no such test, since each names its context with a literal.
    return kontekst != nullptr && std::ranges::any_of(Tekstovi, [kontekst](const TekstQta& tekst) {
               // The characters are compared, not the pointers. Two equal literals from different
               // source files may have different addresses, so == on the pointers could miss a
               // context that is in the table.
               return std::strcmp(tekst.kontekst, kontekst) == 0;
           });
}

}  // namespace prevodi
