#pragma once

#include <QString>

// The reasons the system gives for a failed read or write, in the language
// in force (context "sistem"). The common ones (no such file, permission
// denied, is a directory, no space left, read-only file system, file too
// large) are the program's own texts; any other stays as the system words
// it, so that no reason is lost.
namespace prevodi {

// The reason for the error number (errno).
[[nodiscard]] QString RazlogSistema(int broj);

// A reason as Qt's files give it (QFileDevice::errorString): the system's
// text for one of the common numbers, or Qt's English words for it, is
// translated; any other text stays.
[[nodiscard]] QString PrevediRazlog(const QString& razlog);

}  // namespace prevodi
