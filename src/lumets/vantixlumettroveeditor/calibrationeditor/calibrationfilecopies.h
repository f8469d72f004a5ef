#pragma once

#include <QString>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Copies of compiled-in plate files and their documents, for the readers that need a path: the tool,
// which keeps the path of its plate and reads the file at every training (also in a later process),
// and the desktop's document viewer. A plate and its document lie side by side in
// "<generic data location>/Corvane/VantixLumetTrove/CalibrationFiles/<digest of their content>/", a
// folder of this user's alone (0700; on a read-only file system, one that no one else may write), and
// are never deleted: a tool may keep the path for good. Equal content gives the same path, so editors
// share a copy; a copy is written once, beside and renamed into place, and never rewritten while its
// content is right, so that no reader ever sees it change. What a copy killed while writing leaves
// beside is removed by a later copy once it has been left for hours. The folders above it may be
// writable by the user's group (as with a private group and umask 002), never by others; nothing is
// written through a link.
namespace CalibrationFileCopies {

// Why a copy could not be made.
enum class Problem
{
    None,
    SourceUnreadable, // the compiled-in file cannot be read
    NoDataFolder, // this user has no data folder
    CannotMakeFolder, // a folder cannot be made or opened (systemError)
    FolderOfAnotherUser, // a folder belongs to another user
    FolderOthersMayWrite, // a folder is writable by users outside the owner's group
    FolderIsLink, // a folder is a symbolic link
    DirectoryInTheWay, // a folder stands where the copy goes (fileName)
    CannotWrite, // writing the copy failed (systemError), as on a full disk
    CopyDiffers // what landed on disk is not the file
};

struct Copy
{
    // The copy of the plate; empty when it could not be made.
    QString plate;
    // The copy of the plate's document beside it; empty when the plate has none.
    QString document;
    Problem problem = Problem::None;
    // Where the problem lies: a folder, or for SourceUnreadable the file that cannot be read.
    QString folder;
    QString fileName;
    int systemError = 0;
};

// The copies of `platePath` (a resource file such as ":/plates/plate_30mm.vcal") and of the document
// beside it (the same name with ".pdf" for its last extension), made when missing or damaged. Either
// both are there and checked, or `plate` is empty and `problem` says why.
Copy copyOf(const QString& platePath);

// What the user is told of the problem of `copy`, made of `platePath`, as rich text; empty for none.
QString problemText(const QString& platePath, const Copy& copy);

} // namespace CalibrationFileCopies
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
